#pragma once
// The biography pane of the override windows: a player's biography from the
// league server's `bios` table, asked on a worker so that the window never
// waits for the server, and the rule for the links in it (only web addresses
// open, and only after the owner has seen the address and agreed).
#include <string>

// Grave-accent quoting of the biographies: each pair of grave accents is a
// double quote, each remaining one an apostrophe.
std::string biographyQuotes(const std::string& text);
// A biography as the league server stores it, as the pane shows it:
// unescaped, quotes restored.
std::string biographyShown(const std::string& stored);
// Fills the pane (control of form) with the biography of a league player
// number: empty at once, the biography once the server answered on a worker
// ("" when there is none or the server cannot be asked). Of two asks for one
// pane only the later one's answer is shown.
void showPlayerBiography(const std::string& form, int control, int playerNumber);

// True for an address the pane may open: http or https with a host.
bool biographyLinkAllowed(const std::string& link);
// A click on a biography link: an allowed address is named to the owner in
// a Yes/No box over the window and opened on "Yes". True when it was opened.
bool openBiographyLink(const std::string& form, const std::string& link);
// The link notification of the pane (kit event 70): a click goes to
// openBiographyLink, the other notifications are refused.
void biographyLinkEvent(const std::string& form, int value, int& cancel);
