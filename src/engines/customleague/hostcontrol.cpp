// The custom league control windows' pure steps: the request row's reading,
// the progress dots, the host panel's choices and the challenge mode text.
#include "engines/customleague/hostcontrol.h"


#include "platform/strings.h"

const char* const kRequestWaitingStatus = "Waiting for processing ... ";
const char* const kRequestWaitingMessage = "Waiting for sim engine to queue the request ... give it a few minutes, please.";
const char* const kRplLimits[9] = {"105", "110", "115", "120", "125", "130", "140", "150", "200"};
const char* const kThroughPrompt = "Please Select...";

// ---- The build request's status ------------------------------------------------

RequestStatusView requestWaitingView()
{
    RequestStatusView v;
    v.status = kRequestWaitingStatus;
    v.message = kRequestWaitingMessage;
    return v;
}

RequestStatusView requestNotFiledView()
{
    RequestStatusView v;
    v.stage = RequestStage::NotFiled;
    v.status = "Not filed";
    v.message = "The league server holds no request of yours by this name: it was not filed. Close this window and "
                "click BUILD LEAGUE again.";
    v.stopPolling = true;
    return v;
}

RequestStatusView requestStatusView(const RequestStatusRow& row)
{
    RequestStatusView v;
    // the row's action is the request's state; the alias is only a name
    if (row.action == "Completed") {
        v.stage = RequestStage::Completed;
        v.status = "Completed";
        v.message = "Your " + replaceAll(row.alias, "\r\n", "") +
                    " League is created. If installer does not begin in about 30 seconds, close this window and use "
                    "the < RESTORE > button from the portal to install the league.";
        v.designerStatus = "Automated setup of the " + row.league + " should begin in a few seconds ...";
        v.stopPolling = true;
    } else if (row.action == "Problem") {
        v.stage = RequestStage::Problem;
        v.status = "Problem";
        v.message = row.message;
        v.stopPolling = true;
    } else if (row.action == "Processing") {
        v.stage = RequestStage::Processing;
        v.status = "Processing";
        v.message = row.message;
    } else {
        v = requestWaitingView();
    }
    return v;
}

std::string requestProgressDots(int& counter)
{
    counter += 10;
    std::string dots(static_cast<size_t>(counter / 10), '.');
    if (dots.size() == 40)
        counter = 0;
    return dots;
}

// ---- The simulation host control panel -------------------------------------------

namespace {

constexpr int kLastRegularDay = 183;
constexpr int kThroughDays = 45; // today and the 44 days after it

} // namespace

std::string throughDayItem(int day)
{
    struct Month {
        const char* name;
        int first, last;
    };
    static const Month months[] = {{"Apr", 1, 30},    {"May", 31, 61},   {"Jun", 62, 91},
                                   {"Jul", 92, 122},  {"Aug", 123, 153}, {"Sep", 154, 183}};
    for (const Month& m : months)
        if (day >= m.first && day <= m.last)
            return std::string(m.name) + " " + std::to_string(day - m.first + 1);
    return "";
}

std::string playoffRoundItem(int day)
{
    switch (day) {
    case 185: return "Round 1";
    case 194: return "Round 2";
    case 203: return "Round 3";
    default: return "";
    }
}

std::string aiLevelName(int level)
{
    static const char* const names[] = {"Traditional", "Competitive", "Ambitious", "Expert"};
    return level >= 0 && level <= 3 ? names[level] : "Unknown";
}

HostPanelChoices hostPanelChoices(const HostPanelLeague& league)
{
    HostPanelChoices c;
    c.environment = "Sim Environment: " + league.leagueCode + " " + std::to_string(league.seasonYear) + "\r\n" +
                    "Challenge Mode: " + (league.challengeMode ? "On" : "Off") + "\r\n" +
                    "AI Level: " + aiLevelName(league.aiLevel) + "\r\n" +
                    "DH: " + (league.designatedHitter ? "On" : "Off");

    int r = 0;
    for (int k = 0; k < 9; ++k) {
        c.rpl.emplace_back(kRplLimits[k]);
        if (c.rpl.back() == std::to_string(league.rplLimit))
            r = k;
    }

    c.through.emplace_back(kThroughPrompt);
    for (int day = league.today; day <= league.today + kThroughDays - 1 && day <= kLastRegularDay; ++day)
        if (day >= 1)
            c.through.push_back(throughDayItem(day));
    if (c.through.size() == 1) {
        const std::string round = playoffRoundItem(league.today);
        if (!round.empty()) {
            c.through = {round};
            // the playoffs are played with a little more room than the season's limit
            const int below = league.today == 185 ? 3 : (league.today == 194 ? 4 : 5);
            if (r < below)
                r += 1;
        }
    }
    c.rplSelected = r;

    c.from = league.today <= kLastRegularDay ? " " + league.todayDate : " Playoffs";
    if (league.gamesPlayed >= league.seasonGames && league.today == 1) {
        c.from = " Season Over";
        c.rpl.clear();
        c.through.clear();
        c.rplSelected = -1;
        c.seasonOver = true;
    }
    return c;
}

std::string simulateFromText(const std::string& fromLabel)
{
    size_t start = fromLabel.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : fromLabel.substr(start);
}

bool throughChosen(const std::string& through) { return through.rfind("Please Select", 0) != 0; }

// ---- The challenge mode explanation ---------------------------------------------

std::string challengeModeText()
{
    const std::string p = "\r\n\r\n";       // between paragraphs
    const std::string s = "\r\n\r\n\r\n";   // between sections
    const std::string l = "\r\n";           // after a heading line
    std::string t;
    t += "AI MANAGEMENT LEVELS (Updated 10-10-2026)" + l;
    t += "HLX offers four AI levels: Traditional, Competitive, Ambitious, and Expert. "
         "Each higher level expands the computer's decision-making responsibilities. "
         "These levels affect management decisions, not player ratings or the rules governing game outcomes." + s;

    t += "CUSTOM LEAGUES AND CHALLENGE MODE" + l;
    t += "Challenge Mode lets you select one team to manage while the computer manages all other teams at your "
         "chosen AI level. Only your selected team is available for editing." + p;
    t += "Challenge Mode and AI level are separate choices. You can use any level, including Traditional. "
         "The level determines the computer's management approach; Challenge Mode determines which team you "
         "control." + p;
    t += "When Challenge Mode is off, custom leagues retain the traditional freedom to switch between teams and edit "
         "every team as the season progresses." + s;

    t += "LEVEL 0 - TRADITIONAL" + l + "Established HLX computer management" + l;
    t += "Traditional uses the established HLX routines for drafting, roster moves, lineups, pitching rotations and "
         "managerial decisions. It is the computer management of earlier versions of HLX, and it remains the "
         "fallback when an advanced routine cannot complete a decision." + s;

    t += "LEVEL 1 - COMPETITIVE" + l + "Personnel decisions guided by team needs" + l;
    t += "Competitive gives the computer a fuller review of each roster. Reserve promotions, waiver candidates and "
         "potential releases are judged by positional coverage, available pitching workload, player quality and "
         "roster space." + p;
    t += "Reserve decisions answer immediate needs, such as injury coverage, as well as longer-term improvement. "
         "Waiver candidates are compared with the current roster and the reserve options before a claim is made." + p;
    t += "Draft selections are better informed, and trade screening protects valuable players and roster coverage "
         "while allowing mutually beneficial deals, with a more generous exchange than the higher levels when the "
         "team still benefits." + p;
    t += "Lineups, rotations, and game management continue to use the established HLX routines." + s;

    t += "LEVEL 2 - AMBITIOUS" + l + "Greater emphasis on talent and value" + l;
    t += "Ambitious applies stricter trade standards. It places more weight on acquiring superior talent and "
         "quality upgrades while protecting the team's assets." + p;
    t += "Draft selections emphasize the best available players. Exceptional waiver talent may justify an "
         "acquisition even when the team has no immediate shortage at that position." + p;
    t += "Team needs still count: positional coverage, pitching workload, roster flexibility and the cost of losing "
         "an outgoing player all remain part of each decision." + p;
    t += "Like Competitive, Ambitious makes personnel decisions only. Lineups, rotations, and game management "
         "continue to use the established HLX routines." + s;

    t += "LEVEL 3 - EXPERT" + l + "Personnel management plus field management" + l;
    t += "Expert adds to the personnel policies of Ambitious control over rotations, starting-pitcher selection, "
         "daily lineups, batting order and player-management settings for League Owned and Computer Manager teams, "
         "including the computer-managed teams in custom Challenge leagues." + p;
    t += "Rotations continue across simulation events and consider pitcher quality, recovery, workload pace and the "
         "upcoming schedule rather than the length of the current event." + p;
    t += "Daily lineups are built from offense, defense, handedness, park context, availability and playing-time "
         "needs." + p;
    t += "Expert sets preferences for pinch hitting, defensive substitutions, pitching changes, workload limits, "
         "bullpen roles, baserunning and bunting, which the simulator uses for its game-situation decisions." + p;
    t += "Safeguards keep every position defensively covered, and the established lineup routine remains the "
         "fallback." + s;

    t += "PERSONNEL MANAGEMENT AT LEVELS 1-3" + l;
    t += "Reserves" + l +
         "Reserves are used for injury replacements and for strategic upgrades. Promotions follow the league's "
         "terms, and every request goes through the normal reserve system." + p;
    t += "Waivers" + l +
         "Claims go through the normal waiver process. Potential releases are evaluated, but standalone AI waiver "
         "releases are not currently executed." + p;
    t += "Trades" + l +
         "Trades weigh incoming and outgoing talent, positional coverage, pitching workload, player quality and "
         "value. The goal is to improve the team while allowing trades that benefit both clubs." + p;
    t += "Draft" + l +
         "The computer makes better initial selections while keeping its cards usable in later draft iterations. "
         "Post-draft surplus trimming is subject to roster safeguards." + s;

    t += "HOW THE LEVELS WORK" + l;
    t += "The levels are cumulative. Competitive adds personnel evaluation to Traditional. "
         "Ambitious strengthens the talent and value policies of Competitive. "
         "Expert adds field management to the personnel policies of Ambitious." + p;
    t += "All levels remain subject to league transaction windows, roster restrictions, and existing execution "
         "rules." + p;
    t += "Higher levels provide more extensive decision-making, not player-rating bonuses or a guarantee of winning.";
    return t;
}
