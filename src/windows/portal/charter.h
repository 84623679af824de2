#pragma once
// The League Charter page of the dashboard (FORM23 page 4): the rules under
// which the loaded league is played, one category and setting a row, the
// configuration-vote text and the Vote button; and the owner-drawn rows
// shared by the dashboard's three list views.
#include <string>
#include <vector>

struct LeagueData;

// The charter rows ("Category|Setting") of a league: 21 rows for a custom
// league, 25 otherwise. A row whose setting has none of the listed values
// keeps the text of the row before (the first row starts from empty).
std::vector<std::string> charterRows(const LeagueData& d);
// Label 265: the configuration-vote text for the league alias.
std::string charterVoteText(const std::string& configVote, const std::string& alias);

// Fills list view 255 of FORM23 from the loaded league.
void charterFill();
// List view 255's events (loading, start, posted refill, owner draw and measure).
void charterEvents(int& cid, int& cmsg, int& cval, int& cancel);
// Button 270 "Vote" where the league takes no vote (its tooltip, and the
// box that says so); the dashboard opens the vote window FORM47 itself.
void configVoteClick(int& cid, int& cmsg, int& cval, int& cancel);

// Owner-drawn rows of the dashboard's list views (255 slot 90, 290 slot 91, 300 slot 92).
// Row height: the whole part of 1.4 x the height of "XXX" in the font (a
// row of `lines` lines: one more such height for each line past the first).
// The cells of column `wrapColumn` (-1: none) wrap within their column.
int listRowHeightFor(int textHeight, int lines = 1);
void listRowMeasure(const std::string& form, int control, int lines = 1);
void listRowDraw(const std::string& form, int control, int slot, int wrapColumn = -1);
