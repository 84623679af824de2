#pragma once
// The printable reports of a result set, written as text files into the
// league's "Printables\" folder, one file a report named after its kind and
// the result-set id ("Standings_7.3.txt"). This is the least the result road
// needs: each report holds its heading and one line a team. The full reports
// (batting, pitching and defense columns, the franchise pages) and their
// printing belong to the printable reports window and are written there; they
// replace the bodies below without changing these calls.
//
// The program lends these writers to the post-processing of new results
// (app/result_road.h).
#include <string>

#include "leaguedata/leaguearrays.h"

// league: the league folder name in capitals; printFlag 0 writes the file
// only; phase 1 (regular season); window: the caller's window handle (unused
// without a printer). Return 1 when written, 0 otherwise.
int TeamBattingPrint(const std::string& league, const std::string& packetId, int printFlag, int phase, long window);
int TeamPitchingPrint(const std::string& league, const std::string& packetId, int printFlag, int phase, long window);
int teamDefensePrint(const std::string& league, const std::string& packetId, int printFlag, int phase, long window);
int standingsPrint(const std::string& league, const std::string& packetId, int printFlag, int phase, long window);
int franchiseReportPrint(const std::string& league, const std::string& packetId, int team, int printFlag, int phase,
                         long window);

// The same over a given league (the result getter's staged copy).
int writePrintable(const LeagueData& d, const std::string& kind, const std::string& packetId, int team);

// The file name of a report: kind + "_" + id + ".txt"; "" when the id would
// leave the folder.
std::string printableFileName(const std::string& kind, const std::string& packetId, int team);
