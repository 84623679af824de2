#pragma once
// The printable reports of a league, written as escape-coded text files
// (report_text.h) into the league's "Printables\" folder, one file a report
// named after its kind and the result-set id ("Standings_7.3.txt"), and
// handed to the report printer when asked.
//
// A report file is written whole (a temporary file renamed over the old
// one): a failure leaves the previous file, or none, prints nothing and is
// told in one box "Error <n> in <writer>()." (n with its sign place, as
// " 70").
//
// The program lends these writers to the post-processing of new results
// (app/result_road.h) and to the windows that print reports.
#include <ctime>
#include <functional>
#include <string>

#include "leaguedata/leaguearrays.h"

// ---- The report printer ------------------------------------------------------
// Prints a written report file over the owner window (a form name). The
// program fills it at start-up; until then a report is written only.
using ReportPrinter = std::function<void(const std::string& file, const std::string& ownerForm)>;
void setReportPrinter(ReportPrinter printer);
bool reportPrinterReady();
// Hands a report file already written (an archived one) to the report
// printer; nothing until the program fills it.
void printReport(const std::string& file, const std::string& ownerForm);

// The clock of the draft card's date (the local time unless a test sets one;
// nullptr brings the local time back).
void setReportClock(std::function<std::tm()> now);

// ---- The league reports --------------------------------------------------------
enum class LeagueReport { TeamBatting, TeamPitching, TeamDefense, Standings };

// One league report of the period (0 previous season, 1 season, 2 playoffs)
// over the league given, into the loaded league's "Printables\": league is
// the title's league name, printFlag 1 prints the file written. Returns 1
// when written, 0 otherwise.
int leagueReportPrint(const LeagueData& d, LeagueReport report, const std::string& league,
                      const std::string& packetId, int printFlag, int period, const std::string& ownerForm);

// The same over the program's league.
int TeamBattingPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                     const std::string& ownerForm);
int TeamPitchingPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                      const std::string& ownerForm);
int teamDefensePrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                     const std::string& ownerForm);
int standingsPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                   const std::string& ownerForm);

// The owner's draft card of the program's league into "LastDraftCard.txt",
// always printed. Returns 1 when written, 0 otherwise.
int draftCardPrint(const std::string& league, const std::string& ownerForm);

// ---- The franchise report ------------------------------------------------------
// The book of one team (franchise_report.h) for part 1 (regular season) or 2
// (post season), into "Printables\" + franchiseFileName: written whole, a
// failure told as "Error <n> in franchiseReportPrint()." and nothing printed.
// Returns 1 when written, 0 otherwise.
int franchiseReportPrint(const LeagueData& d, const std::string& league, const std::string& packetId, int team,
                         int printFlag, int part, const std::string& ownerForm);
// The same over the program's league.
int franchiseReportPrint(const std::string& league, const std::string& packetId, int team, int printFlag, int part,
                         const std::string& ownerForm);

// The file name of a league report: kind + "_" + id + ".txt"; "" when the id
// would leave the folder.
std::string printableFileName(const std::string& kind, const std::string& packetId);
// The franchise report's: the team name without its blanks, "_", "Reg" or
// "Post", "_", the id, ".txt", as one safe file-name component (a name with
// "/", "\" or ".." stays inside the folder); "" when the id would leave it.
std::string franchiseFileName(const std::string& teamName, int part, const std::string& packetId);
