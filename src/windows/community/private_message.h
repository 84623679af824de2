#pragma once
// The private message window FORM1M ("Private Message"): the league office's
// one message for the account (`member`.`message`). Closing it with "Don't
// show this message again" ticked marks the message read ("R") on the server.
#include <string>

// The message as the window shows it: line breaks as CR LF, trailing blanks
// and then trailing line breaks removed.
std::string privateMessageText(const std::string& stored);

// The launcher's step: when the registry value firstrun is 3 or more, asks
// the server for the account's message; an unread one opens the window over
// the launcher when the answer comes.
void privateMessageShow(long userId);
// Asks the server for the account's message, whatever the run count; the
// window opens under `parent` when an unread one comes (nothing when there is
// none or it cannot be read).
void privateMessageOpen(long userId, const std::string& parent);
