#pragma once
// The biography pane of the override windows: a player's biography from the
// league server's `bios` table, and the rule for the links in it (only web
// addresses open, and only after the owner has seen the address and agreed).
#include <string>

// Grave-accent quoting of the biographies: each pair of grave accents is a
// double quote, each remaining one an apostrophe.
std::string biographyQuotes(const std::string& text);
// The biography of a league player number as the pane shows it: unescaped,
// quotes restored; "" when there is none or the server cannot be asked.
std::string playerBiography(int playerNumber);

// True for an address the pane may open: http or https with a host.
bool biographyLinkAllowed(const std::string& link);
// A click on a biography link: an allowed address is named to the owner in
// a Yes/No box over the window and opened on "Yes". True when it was opened.
bool openBiographyLink(const std::string& form, const std::string& link);
// The link notification of the pane (kit event 70): a click goes to
// openBiographyLink, the other notifications are refused.
void biographyLinkEvent(const std::string& form, int value, int& cancel);
