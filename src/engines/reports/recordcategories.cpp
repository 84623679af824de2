// The record categories: names, lists, value scales and the record lists' rows.
#include "engines/reports/recordcategories.h"

#include "platform/textvalue.h"

namespace {

// 1 to 65 and 74 to 100; 66 to 73 come from the name sets below.
const char* const kNames[kRecordCategories + 1] = {
    "",
    // pitching, 1 to 30
    "Earned Run Avg (175 IP)", "Earned Run Avg Home (175 IP)", "Earned Run Avg Away (175 IP)",
    "Earned Run Avg Relief (50 IP)", "Opponent Avg (175 IP)", "Opponent Avg vs. LHB (175 IP)",
    "Opponent Avg vs. RHB (175 IP)", "Opponent Avg Home (425 OAB)", "Opponent Avg Away (425 OAB)", "Wins", "Losses",
    "Saves", "Blown Saves", "Holds", "Games Started", "Complete Games", "Shut Outs", "Games Relieved",
    "Games Finished", "Total Innings Pitched", "Innings in Relief", "Hits Allowed", "Home Runs Allowed",
    "Home Runs Allowed at Home", "Home Runs Allowed on the Road", "Strike Outs", "Walks", "Intentional Walks",
    "Wild Pitches", "Pitching Hit Batters",
    // offense, 31 to 65
    "Batting Average", "Batting Average At Home", "Batting Average On the Road", "Batting Avg. vs. Lefties",
    "Batting Avg. vs. Righties", "In the Pinch (25 AB)", "On Base Average", "Slugging Average", "At Bats", "Hits",
    "Runs", "Runs Batted In", "Doubles", "Triples", "Home Runs", "Home Runs at Home", "Home Runs on the Road",
    "Pinch Home Runs", "Grand Slams", "Strike Outs", "Walks", "Intentional Walks", "Stolen Bases", "Caught Stealing",
    "Steals of Third", "Caught at Third", "Sacrifice Hits", "Sacrifice Flies", "Hit by Pitch",
    "Ground into Double Plays", "Infield Hits", "Hitting Streak", "Runs Created", "Plate Appearances", "Total Bases",
    // defence, 66 to 73 by name set
    "", "", "", "", "", "", "", "",
    // defence, 74 to 100
    "Hits Saved @ Catcher", "Hits Saved @ First", "Hits Saved @ Second", "Hits Saved @ Third", "Hits Saved @ Short",
    "Hits Saved @ Left", "Hits Saved @ Center", "Hits Saved @ Right", "Passed Balls", "Runners Thrown Out by Catcher",
    "Steal Attempts on Catcher", "Assists @ Catcher", "Assists @ First", "Assists @ Second", "Assists @ Third",
    "Assists @ Short", "Assists @ Left", "Assists @ Center", "Assists @ Right", "Putouts @ Catcher",
    "Putouts @ First", "Putouts @ Second", "Putouts @ Third", "Putouts @ Short", "Putouts @ Left",
    "Putouts @ Center", "Putouts @ Right"};

constexpr int kFirstRating = 66, kLastRating = 73;
const char* const kRatingPlaces[] = {"Catcher", "First", "Second", "Third", "Short", "Left", "Center", "Right"};

bool between(int v, int low, int high) { return v >= low && v <= high; }

} // namespace

void recordCategoryNames(RecordCategoryNames& names, int kind)
{
    if (names.size() < static_cast<size_t>(kRecordCategories + 1))
        names.resize(kRecordCategories + 1);
    for (int c = 1; c <= kRecordCategories; ++c)
        if (!between(c, kFirstRating, kLastRating))
            names[static_cast<size_t>(c)] = kNames[c];
    if (kind != kRecordNamesIndividual && kind != kRecordNamesTeam)
        return;
    const std::string stem = kind == kRecordNamesIndividual ? "Defensive Rating @ " : "Fielding @ ";
    for (int c = kFirstRating; c <= kLastRating; ++c)
        names[static_cast<size_t>(c)] = stem + kRatingPlaces[c - kFirstRating];
}

const std::vector<std::string>& teamOnlyCategoryNames()
{
    static const std::vector<std::string> names = {
        "Defensive Efficiency Rating", "Home Winning Percentage", "Road Winning Percentage", "Wins (April)",
        "Wins (May)", "Wins (June)", "Wins (July)", "Wins (August)", "Wins (September)", "Longest Winning Streak",
        "Double Plays Turned", "Bunt Hits", "Ball Park: Most Runs", "Ball Park: Most Home Runs",
        "Ball Park: Fewest Runs", "Ball Park: Fewest Home Runs"};
    return names;
}

int recordListFirstCategory(RecordCategoryList list)
{
    switch (list) {
    case RecordCategoryList::Pitching: return 1;
    case RecordCategoryList::Offense: return 31;
    case RecordCategoryList::Defense: return kFirstRating;
    case RecordCategoryList::TeamMiscellaneous: return kFirstTeamOnlyCategory;
    }
    return 0;
}

int recordListLastCategory(RecordCategoryList list, int tab)
{
    switch (list) {
    case RecordCategoryList::Pitching: return 30;
    case RecordCategoryList::Offense: return 65;
    case RecordCategoryList::Defense: return tab == 2 ? kFirstTeamOnlyCategory - 1 : kRecordCategories;
    case RecordCategoryList::TeamMiscellaneous: return kRecordCategories;
    }
    return 0;
}

int recordCategoryAt(RecordCategoryList list, int tab, int position)
{
    const int c = recordListFirstCategory(list) + position;
    return position >= 0 && c <= recordListLastCategory(list, tab) ? c : 0;
}

std::vector<std::string> recordListEntries(RecordCategoryList list, int tab, const RecordCategoryNames& names)
{
    std::vector<std::string> out;
    const int first = recordListFirstCategory(list);
    for (int c = first; c <= recordListLastCategory(list, tab); ++c) {
        if (list == RecordCategoryList::TeamMiscellaneous)
            out.push_back(teamOnlyCategoryNames()[static_cast<size_t>(c - first)]);
        else
            out.push_back(static_cast<size_t>(c) < names.size() ? names[static_cast<size_t>(c)] : std::string());
    }
    return out;
}

std::string recordValueText(std::string_view field, int category, int rules)
{
    if ((rules != kRecordRulesIndividual && rules != kRecordRulesTeamOnly) || !between(category, 1, kRecordCategories))
        return "";
    const double v = valText(field);
    if (rules == kRecordRulesTeamOnly && between(category, 85, 87))
        return maskText(v / 1000, "* #.000");
    if (between(category, 1, 4))
        return maskText(v, "* #.00");
    if (category == 20 || category == 21)
        return maskText(v / 100, "* ##.00");
    if (between(category, 5, 9) || between(category, 31, 38) || between(category, kFirstRating, kLastRating))
        return maskText(v / 1000, "* #.000");
    return maskText(v, "* ###");
}

std::vector<std::vector<std::string>> recordListRows(const RecordTable& table, RecordListKind kind, int category,
                                                     int rules)
{
    std::vector<std::vector<std::string>> rows;
    if (!between(category, 1, kRecordCategories))
        return rows;
    if (kind != RecordListKind::Team)
        rules = kRecordRulesIndividual;
    for (int rank = 1; rank <= kRecordRanks; ++rank) {
        const std::vector<std::string> f = recordLineFields(table.entry(rank, category));
        auto field = [&f](size_t n) { return n <= f.size() ? f[n - 1] : std::string(); };
        if (field(2).empty())
            continue;
        std::vector<std::string> cells = {maskText(static_cast<double>(rows.size() + 1), "* "),
                                          recordValueText(field(1), category, rules), field(2)};
        switch (kind) {
        case RecordListKind::LeagueIndividual: cells.insert(cells.end(), {field(3), field(5)}); break;
        case RecordListKind::AllLeaguesIndividual: cells.insert(cells.end(), {field(3), field(4), field(5)}); break;
        case RecordListKind::Team: cells.insert(cells.end(), {field(3) + ", " + field(4), field(5), field(6)}); break;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}
