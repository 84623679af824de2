#pragma once
// The historical team table: the team seasons of `Teams.csv` (the table the
// league server keeps), one `historicalTeamRow` each, read by the custom
// league designer's library, filters and random build. The download fills it
// on the GUI thread; a reader waits for the designer's notice that it is ready.
#include <string>
#include <vector>

// Index 1 stays empty and the team seasons follow from index 2 in file order
// (index 0 is unused): twelve fields joined by "|": season, league code, team
// code, winning percentage (".000"), division title, pennant and championship
// flags, games, wins, losses, rank, team name.
extern std::vector<std::string> gHistoricalTeams;

// One line of Teams.csv (fields separated by ","; counted from 1: 1 season,
// 2 league, 6 rank, 7 games, 9 wins, 10 losses, 11, 13 and 14 the flags, 41
// team name, 48 team code) as a table row; "" for a season before 1871 (a
// first field that is no number counts as 0). No games won or lost: ".000".
std::string historicalTeamRow(const std::string& csvLine);

// The table of a whole Teams.csv text: its first line dropped, every other
// line that makes a row kept (CR LF or LF line ends).
std::vector<std::string> historicalTeamsFromCsv(const std::string& csvText);
