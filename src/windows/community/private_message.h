#pragma once
// The private message window FORM1M ("Private Message"): the league office's
// one message for the account (`member`.`message`). Closing it with "Don't
// show this message again" ticked marks the message read ("R") on the server.
#include <string>

// The message as the window shows it: line breaks as CR LF, trailing blanks
// and then trailing line breaks removed.
std::string privateMessageText(const std::string& stored);

// The launcher's step: when the registry value firstrun is 3 or more and the
// account has an unread message, shows it over the launcher. True when the
// window was opened.
bool privateMessageShow(long userId);
// Opens the window under `parent` with the account's unread message, whatever
// the run count; false when there is none (or it cannot be read).
bool privateMessageOpen(long userId, const std::string& parent);
