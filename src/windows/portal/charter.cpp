#include "windows/portal/charter.h"

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "ui/listview.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "windows/portal/dashboard_controls.h"

namespace charter_cpp {
namespace {

const char* const kForm = kDashboard.formName();

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

long numberOf(const std::string& text) { return textToInt(text); }

} // namespace
} // namespace charter_cpp

std::vector<std::string> charterRows(const LeagueData& d)
{
    using namespace charter_cpp;
    const auto cell = [&](int r, int c) { return static_cast<int>(d.gLeagueStructure.value(r, c)); };
    std::vector<std::string> rows;
    std::string row;

    const std::string histName = fieldOfText(gHistLeague.value(cell(0, 0)), 2, '|');
    rows.push_back("Sim Environment|" + std::to_string(cell(0, 1)) + " " + histName);

    row.clear();
    if (startsWith(d.gDraftEra, "Standard"))
        row = "Player Draft|Traditional Halcyra Eras (See User's Guide)";
    else if (startsWith(d.gDraftEra, "Random"))
        row = "Player Draft|Random Player Sets";
    else if (startsWith(d.gDraftEra, "Sequential"))
        row = "Player Draft|Sequential (" + replaceAll(d.gSequentialEras, "|", "*, ") + "*" + ")";
    else if (startsWith(d.gDraftEra, "Custom"))
        row = "Player Draft|Custom (Using Historical Teams)";
    rows.push_back(row);

    if (d.gUseSupplementalDraft == "Y")
        row = "Using Supplemental Draft|Yes";
    else if (d.gUseSupplementalDraft == "N")
        row = "Using Supplemental Draft|No";
    rows.push_back(row);

    if (d.gReserveRoster == "Traditional" || d.gReserveRoster == "Negro")
        row = "Reserve Roster|Yes (a.k.a. " + d.gReserveAlias + ")";
    else if (d.gReserveRoster == "Off")
        row = "Reserve Roster|No";
    rows.push_back(row);

    if (d.gExtraPlayerAccess == "Y")
        row = "Additional Player Access|Yes (Using " + gEraRange.value(19) + " Era)";
    else if (d.gExtraPlayerAccess == "N")
        row = "Additional Player Access|No";
    rows.push_back(row);

    if (d.gDraftPickTrading == "Y")
        row = "Draft Pick Trading|Yes (Rounds 1 - 4)";
    else if (d.gDraftPickTrading == "N")
        row = "Draft Pick Trading|No";
    rows.push_back(row);

    rows.push_back("Active Roster Limit|" + zeroPadded(static_cast<int>(numberOf(d.gActiveRosterLimit)), 2) +
                   " Players");
    rows.push_back("Reveal Players' Seasons|Yes");
    // the rule is kept as "Y" or "N"; it reads as the other yes/no rows do
    if (d.gDesignatedHitter == "Y")
        rows.push_back("Designated Hitter|Yes");
    else if (d.gDesignatedHitter == "N")
        rows.push_back("Designated Hitter|No");
    else
        rows.push_back("Designated Hitter|" + d.gDesignatedHitter);

    if (d.gLgDuration == 0)
        row = "League Duration|Continuous";
    else if (d.gLgDuration == 1)
        row = "League Duration|" + std::to_string(1) + " Season Only";
    else if (d.gLgDuration > 1)
        row = "League Duration|" + std::to_string(d.gLgDuration) + " Seasons";
    rows.push_back(row);

    static const char* const kShortened[] = {"No", "Yes, on account of rain", "Yes, on account of darkness",
                                             "Yes, on account of rain and darkness"};
    const int shortened = cell(1, 5);
    rows.push_back(std::string("Allow Shortened Games|") + (shortened >= 0 && shortened <= 3 ? kShortened[shortened] : ""));

    static const char* const kConceded = "Ties conceded only at mutually-agreed inning (Set on Hitting/Defense Tab)";
    static const char* const kTies[] = {kConceded, "Ties possible in rain-shortened games",
                                        "Ties possible in games abbreviated by darkness",
                                        "Ties possible in rain-shortened games and games abbreviated by darkness"};
    std::string tie;
    if (cell(1, 1) == 0)
        tie = kConceded;
    else if (cell(1, 1) == 1 && shortened >= 0 && shortened <= 3)
        tie = kTies[shortened];
    rows.push_back("Tie Game Policy|" + tie);

    const std::string prefixes = fieldOfText(fieldOfText(d.gLgTeamCities, 1, '|'), 3, '-');
    rows.push_back(prefixes.empty() ? "Stationary City Prefixes|No" : "Stationary City Prefixes|Yes (Includes Ball Park)");
    rows.push_back("Number of Teams|" + zeroPadded(static_cast<int>(d.gNumTeams), 2));
    rows.push_back("Reserve Player Range|" + d.gReserveRange + "*");
    rows.push_back("Regular Player Range|" + d.gRegularRange + "*");

    const double boundary = valText(d.gSeasonBoundary);
    std::string boundaryText;
    if (boundary > 0)
        boundaryText = d.gSeasonBoundary + " (Any player records beyond this season are disqualified)";
    else if (boundary == 0)
        boundaryText = "Boundary not set";
    rows.push_back("Absolute Season Boundary|" + boundaryText);
    rows.push_back("Schedule|" + d.gLgSchedule);

    std::string playoffs;
    if (cell(7, 0) == 2) {
        if (cell(7, 1) == 4)
            playoffs = "Three Rounds - 2 Byes and 2 Wild Card Teams ";
        else if (cell(7, 1) == 8)
            playoffs = "Single Round - Top 2 Finishers  ";
    } else if (cell(7, 0) == 4) {
        playoffs = "Three Rounds - 2 Byes and 2 Wild Card Teams ";
    }
    if (cell(7, 2) == 0)
        playoffs += "(Plays one series at a time)";
    else if (cell(7, 2) == 1)
        playoffs += "(Plays one game at a time)";
    rows.push_back("Playoff Structure|" + playoffs);
    rows.push_back("Batting Roster Limit|" + zeroPadded(static_cast<int>(d.brLimit + 1), 2));
    rows.push_back("Pitching Roster Limit|" + zeroPadded(static_cast<int>(d.prLimit + 1), 2));

    if (d.gCustomLeague != 1) {
        const int longest = cell(4, 9);
        rows.push_back("Longest Possible Contract|" + std::to_string(longest) + " seasons" +
                       (longest < 6 ? " (Reserve Roster not bound by this limit)" : ""));
        rows.push_back("Type 1 Contract Discount|" + std::to_string(cell(4, 1)) + "% per season beyond 1st season");
        rows.push_back("Type 2 Contract Discount|" + std::to_string(cell(4, 3)) + "% per season beyond 1st season");
        rows.push_back("Type 3 Contract Discount|" + std::to_string(cell(4, 5)) + "% per season beyond 1st season");
    }
    return rows;
}

std::string charterVoteText(const std::string& configVote, const std::string& alias)
{
    if (configVote == "N")
        return "For this league, the commissioner does not allow changes to the configuration.";
    return "The " + alias + " league permits and encourages member voting to change some definitions in this "
                            "configuration. " +
           "Votes are tallied at the trading deadline.";
}

void charterFill()
{
    const DashboardControl list = DashboardControl::CharterList;
    kDashboard.call(kit::lvSetRedraw, list, false);
    kDashboard.call(kit::lvClear, list);
    kDashboard.call(kit::lvReserve, list, 7);
    for (const std::string& r : charterRows(gLeague)) {
        const size_t bar = r.find('|');
        kDashboard.call(kit::lvAddRow, list, std::vector<std::string>{r.substr(0, bar), bar == std::string::npos ? std::string() : r.substr(bar + 1)});
    }
    kDashboard.call(kit::lvSetRedraw, list, true);
}

void charterEvents(int& cid, int& cmsg, int&, int&)
{
    using namespace charter_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("P", "C");
        setColumnAlignment(90, "Category{28}{L}|Setting{67}{L}");
        break;
    case kit::EvShown:
        kit::setColors(kForm, cid, 600, 617);
        listViewHeaderSubclass(kForm, cid, 90);
        listViewHeaderRedraw(kForm, cid);
        break;
    case kit::EvPosted: charterFill(); break;
    case kit::EvMeasureItem: listRowMeasure(kForm, cid); break;
    case kit::EvOwnerDraw: listRowDraw(kForm, cid, 90); break;
    default: break;
    }
}

void configVoteClick(int&, int& cmsg, int&, int&)
{
    using namespace charter_cpp;
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Vote to change this league's configuration.");
        return;
    }
    if (cmsg != kit::EvClick)
        return;
    if (gLeague.gLgConfigVote != "Y")
        kit::msgBox(kForm, "Configuration Changes",
                    "This league does not allow owners to vote for configuration changes.{S}", "{OK}");
}

int listRowHeightFor(int textHeight, int lines)
{
    return static_cast<int>(std::floor(1.4 * textHeight)) + std::max(0, lines - 1) * textHeight;
}

void listRowMeasure(const std::string& form, int control, int lines)
{
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(form, control), w, h);
    // a row of several lines holds them in the font the rows are drawn in,
    // with a quarter of a line to spare for their spacing
    int lineW = 0, line = 0;
    kit::textSize("XXX", gListFont, lineW, line);
    kit::ownerMeasureAnswer(lines > 1 ? std::max(listRowHeightFor(h), (5 * lines * line + 3) / 4)
                                      : listRowHeightFor(h));
}

void listRowDraw(const std::string& form, int control, int slot, int wrapColumn)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    s.save();
    const int columns = kit::lvColumnCount(form, control);
    int sum = 0;
    for (int p = 0; p < columns; ++p)
        sum += kit::lvColumnWidth(form, control, p);
    if (sum < 0)
        sum = 0;
    const int row = item->item;
    const kit::Colour text = kit::colorValue(item->selected ? 603 : 600);
    const kit::Colour back = kit::colorValue(item->selected ? 604 : (row % 2 == 0 ? 601 : 602));
    s.fill(-2, -2, sum + 4, item->height + 4, back);
    if (!item->selected && row % 5 == 4)
        s.line(0, item->height - 1, sum, item->height - 1, kit::colorValue(608));
    const std::vector<int> order = kit::lvColumnOrder(form, control);
    const int images = kit::lvImageList(form, control);
    int x = 0;
    for (int column : order) {
        int p = 0;
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == column)
                p = static_cast<int>(k);
        const int w = kit::lvColumnWidth(form, control, p);
        const std::string cell = kit::lvCell(form, control, row, column);
        auto [box, left, right] = headerAlignedPlace(slot, column, x, x + w);
        box.ellipsis = true;
        if (column == wrapColumn) {
            box.ellipsis = false;
            box.singleLine = false;
            box.wrap = true;
            box.valign = kit::VAlign::Middle;
        }
        // a cell with a picture of the list's image list shows the picture in
        // place of its text (the text only holds the picture's place)
        const int image = images >= 0 ? kit::lvCellImage(form, control, row, column) : -1;
        const std::string picture = image >= 0 ? kit::imageListPicture(images, image) : std::string();
        if (!picture.empty()) {
            int pw = 0, ph = 0;
            kit::pictureSize(picture, pw, ph);
            const int at = box.align == kit::Align::Centre  ? x + (w - pw) / 2
                           : box.align == kit::Align::Right ? right - pw
                                                            : left;
            s.picture(picture, at, (item->height - ph) / 2);
            kit::pictureFree(picture);
        } else {
            s.text(left, 0, right, item->height, cell, text, gListFont, box);
        }
        x += w + 1;
    }
    s.restore();
}
