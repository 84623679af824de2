#pragma once
// After a result set was imported (or the owner's team file read back), the
// league folder is put in order: the set's box scores, replays and draft
// results are filed in the league's "Archive\", the box score archive keeps
// its newest 184 files, the printable reports of the set are written when the
// league asks for them, the roster diagnostics go off when no game is ahead,
// the award contenders are filled, the owner's draft card comes from the
// draft results (or is read back, or made anew), and the sim-event calendar
// and news items are rebuilt. The result is a text of markers that says what
// was done.
//
// Everything runs on the loader's thread over a staged copy of the league
// arrays. What the windows read besides those arrays (calendar, news, box
// score archive list, calendar rows) is handed back as one commit that the
// loader runs on the GUI thread together with the swap of the arrays.
//
// The steps of the statistics engine, the team rules and the printable report
// writers reach this routine through the services below, which start-up
// installs (app/result_road.h). They are links, not modules waiting to be
// built: a service left empty skips its step, so that the server layer's
// tests run the result road with only the steps they look at.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kBoxArchiveKeep = 184; // box score files the archive keeps

// Markers of the result, in the order the steps append them.
inline constexpr const char* kMarkBoxArch = "{BOXARCH}";
inline constexpr const char* kMarkTeamArch = "{TEAMARCH}";
inline constexpr const char* kMarkFranchArch1 = "{FRANCHARCH-1}";
inline constexpr const char* kMarkFranchArchAll = "{FRANCHARCH-24}";
inline constexpr const char* kMarkReplayArch = "{REPLAYARCH}";
inline constexpr const char* kMarkDiagnosticOff = "{DIAGNOSTIC-OFF}";
inline constexpr const char* kMarkAwardList = "{AWARDLIST}";
inline constexpr const char* kMarkDraftCardRemnant = "{DRAFTCARDREMNANT}";
inline constexpr const char* kMarkDraftResultArch = "{DRAFTRESULTARCH}";
inline constexpr const char* kMarkDraftCardLoaded = "{DRAFTCARDLOADED}";
inline constexpr const char* kMarkDraftCardRemake = "{DRAFTCARDREMAKE}";

// What the layer above lends to the post-processing.
struct PostProcessServices {
    // The calendar and news of the staged league for today's date: returns
    // today's calendar row, the birthday text of today as the dashboard shows
    // it, and the commit that puts calendar and news into effect (GUI thread).
    struct CalendarAndNews {
        int todayRow = 0;
        std::string birthdaysToday = "None";
        std::function<void()> commit;
    };
    std::function<CalendarAndNews(const LeagueData& d, const std::string& dataFolder, const std::string& leagueDir,
                                  int year, int month, int day)>
        calendarAndNews;
    // The owner's upcoming schedule entries (gGameCheckList), from today on.
    std::function<std::vector<std::string>(const LeagueData& d)> upcomingGames;
    // Fills the award contenders of the staged league; true when filled.
    // `commit` receives what must reach the windows' own arrays (the ballot
    // names); it runs on the GUI thread with the swap of the arrays.
    std::function<bool(LeagueData& d, std::function<void()>& commit)> awardContenders;
    // The league printables of the set: team batting, team pitching, team
    // defense and standings, written into the league's "Printables\".
    // `league` is the league folder name in capitals.
    std::function<void(const std::string& league, const std::string& packetId, const LeagueData& d)> leagueReports;
    // One team's franchise report of the regular season into "Printables\".
    std::function<void(const std::string& league, const std::string& packetId, int team, const LeagueData& d)>
        franchiseReport;
};
void setPostProcessServices(PostProcessServices services);
PostProcessServices postProcessServices();

struct PostProcessSetup {
    // The league's settings value of a key ("[PRINTABLES]").
    std::function<std::string(const std::string&)> leagueSetting;
    // Today's local date (tm_year, tm_mon, tm_mday); the calendar and the
    // birthdays are taken for it.
    std::tm today{};
};

struct PostProcessResult {
    std::string markers;
    int calTodayRow = 0;
    std::string birthdaysToday = "None";
    // The archived box score files, newest first (at most 184), and the
    // archive folder, for gBoxArchiveFiles and gBoxArchiveDir.
    std::vector<std::string> boxArchiveFiles;
    std::string boxArchiveDir;
    // Puts calendar, news, calendar rows and the archive list into effect;
    // run on the GUI thread.
    std::function<void()> commit;
};

// The post-processing of the league folder of this thread's session
// (dataFolderHere() + leagueDirHere(), frame/session.h) over the staged
// league d.
PostProcessResult postProcessOn(LeagueData& d, const PostProcessSetup& setup);

// postProcessPacket(): the same over the program's arrays on the GUI thread,
// with the loaded league's settings and today's date; returns the markers.
std::string postProcessPacket();

// The calendar rows of the loaded league: today's, the first and the last
// shown (today + 7).
extern int gCalTodayRow;
extern int gCalFirstRow;
extern int gCalLastRow;

// ---- Steps, open to tests ----------------------------------------------------

// True when the result set's box scores are archived: the second "_"-field of
// the id (its "." made "_") holds no letter, and either the league is in
// career mode, or the number of the id's last two characters is at least 8.
bool archivesBoxScores(const std::string& packetId, int careerMode);

// Keeps the `keep` box score files of the archive folder with the highest
// sort keys and deletes the others; returns the kept names, highest first.
// Only files named "Box_*.csv" take part.
std::vector<std::string> pruneBoxArchive(const std::string& archiveFolder, int keep);

// The league folder name in capitals ("Leagues\Alpha\" -> "ALPHA").
std::string printablesLeagueName(const std::string& leagueDir);
