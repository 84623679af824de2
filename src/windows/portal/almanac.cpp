#include "windows/portal/almanac.h"

#include "frame/glossary.h"
#include "platform/strings.h"
#include "ui/listview.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "windows/portal/charter.h"
#include "windows/portal/dashboard_controls.h"

namespace almanac_cpp {
namespace {

const char* const kForm = kDashboard.formName();
constexpr int kSymbolSlot = 92;
constexpr int kGlossarySlot = 91;
constexpr int kStatusImages = 1;
constexpr int kGlossaryMax = 400;

const char* const kSymbolColumns = "Abbrev{12}|Explanation{80}{L}|Alternate Explanation{80}{L}|{400}{L}";
const char* const kGlossaryColumns = "Symbol{12}{L}|Decode{80}{L}|{400}{L}";

const char* const kExplanations[58] = {
    "Player's current pace of play (RPL) is within range",
    "Player's pace of play (RPL) is within the caution zone",
    "Player is on pace to exceed Real Play (RPL) or has already done so!",
    "Player is currently 'Inactive' and therefore not allowed to play",
    "Player is 'Active' and able to play",
    "Player is injured",
    "Player can be waived if the waiver wire is open",
    "Player has been released on waivers",
    "Player has been traded to another team",
    "Player is unsigned and awaiting a contract",
    "Click this image to link to the player database",
    "Player is a new addition to the team's Reserve Roster",
    "Player can be dragged leftward",
    "",
    "Player was tagged during a draft research session",
    "Game falls within range of the next sim game event",
    "Game falls outside the range of the next sim game event",
    "Either marks a player on your team or denotes the season you currently have for a player",
    "Click to set up a draft contingency",
    "Click to bid on a player (applies only in a bid-type draft event)",
    "Trade offer sent to the target owner",
    "Trade offer received by the target owner",
    "Trade offer accepted",
    "Trade offer refused",
    "Trade offer withdrawn",
    "", "", "", "", "", "", "", "", "", "", // 25 to 34
    "Indicates Contract Type 1",
    "Indicates Contract Type 2",
    "Indicates Contract Type 3",
    "Indicates Contract Type 4 (Waivers)",
    "Indicates Contract Type 5 (Reserve - Short Term)",
    "Indicates Contract Type 6 (Reserve - Long Term)",
    "Indicates Computer Draftee",
    "Player can be dragged rightward",
    "A private league is locked",
    "Player is currently on the draft card",
    "",
    "Team moved up in the standings as a result of last game",
    "Team moved down in the standings as a result of last game",
    "Scout opponent's hitters",
    "Scout opponent's starting pitcher",
    "",
    "Indicates reigning league champ",
    "", "", "",
    "Help",
    "Stadium Model Available",
    "Stadium Model Not Available",
};

// The explanations and decodes are read whole: a row has room for two lines,
// and the text column is as wide as the list shows past the first column
// (the columns after it stand out of sight).
constexpr int kTextColumn = 1, kTextLines = 2;

// The symbol list's "Alternate Explanation" column, which no row fills: it
// takes no room, so that the explanations fill the list's width and no
// scroll bar leads to an empty column.
constexpr int kAlternateColumn = 2;

void fitTextColumn(DashboardControl list)
{
    if (list == DashboardControl::SymbolList)
        kDashboard.call(kit::lvSetColumnWidth, list, kAlternateColumn, 0);
    const int room = kDashboard.call(kit::lvClientWidth, list) - kDashboard.call(kit::lvColumnWidth, list, 0);
    if (room > 0)
        kDashboard.call(kit::lvSetColumnWidth, list, kTextColumn, room);
}

} // namespace
} // namespace almanac_cpp

void almanacFitTextColumns()
{
    using namespace almanac_cpp;
    fitTextColumn(DashboardControl::SymbolList);
    fitTextColumn(DashboardControl::GlossaryList);
}

std::string symbolExplanation(int picture)
{
    using namespace almanac_cpp;
    return picture >= 0 && picture < 58 ? kExplanations[picture] : "";
}

std::vector<GlossaryRow> glossaryRows()
{
    using namespace almanac_cpp;
    std::vector<GlossaryRow> rows;
    for (int i = 1; i <= kGlossaryMax; ++i) {
        const std::string entry = gGlossary.value(i);
        if (entry.empty())
            break;
        const size_t bar = entry.find('|');
        GlossaryRow row;
        row.abbreviation = entry.substr(0, bar);
        row.senses = splitText(bar == std::string::npos ? std::string() : entry.substr(bar + 1), ':');
        rows.push_back(std::move(row));
    }
    return rows;
}

void symbolsFill()
{
    using namespace almanac_cpp;
    const DashboardControl list = DashboardControl::SymbolList;
    kDashboard.call(kit::lvSetRedraw, list, false);
    kDashboard.call(kit::lvClear, list);
    kDashboard.call(kit::lvReserve, list, 99);
    for (int j = 0; j < 58; ++j) {
        if (symbolExplanation(j).empty())
            continue;
        const int row = kDashboard.call(kit::lvAddRow, list, std::vector<std::string>{"    -", symbolExplanation(j), "", ""});
        kDashboard.call(kit::lvSetCellImage, list, row, 0, j);
    }
    kDashboard.call(kit::lvSetRedraw, list, true);
    fitTextColumn(list);
}

void glossaryFill()
{
    using namespace almanac_cpp;
    const DashboardControl list = DashboardControl::GlossaryList;
    kDashboard.call(kit::lvSetRedraw, list, false);
    kDashboard.call(kit::lvClear, list);
    kDashboard.call(kit::lvReserve, list, kGlossaryMax);
    for (const GlossaryRow& g : glossaryRows()) {
        // only the first sense shows under "Decode": the filler empties column 2 again
        std::vector<std::string> cells{g.abbreviation, g.senses.empty() ? std::string() : g.senses[0], ""};
        kDashboard.call(kit::lvAddRow, list, cells);
    }
    kDashboard.call(kit::lvSetRedraw, list, true);
    fitTextColumn(list);
}

void symbolsEvents(int& cid, int& cmsg, int&, int&)
{
    using namespace almanac_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("P", "IA");
        kit::setLoadText("T", kSymbolColumns);
        setColumnAlignment(kSymbolSlot, kSymbolColumns);
        break;
    case kit::EvShown:
        if (kit::imageListCount(kStatusImages) > 0)
            kit::lvSetImageList(kForm, cid, kStatusImages);
        kit::setColors(kForm, cid, 600, 617);
        listViewHeaderSubclass(kForm, cid, kSymbolSlot);
        listViewHeaderRedraw(kForm, cid);
        fitTextColumn(DashboardControl::SymbolList);
        break;
    case kit::EvMeasureItem: listRowMeasure(kForm, cid, kTextLines); break;
    case kit::EvOwnerDraw: listRowDraw(kForm, cid, kSymbolSlot, kTextColumn); break;
    default: break;
    }
}

void glossaryEvents(int& cid, int& cmsg, int&, int&)
{
    using namespace almanac_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("P", "C");
        kit::setLoadText("T", kGlossaryColumns);
        setColumnAlignment(kGlossarySlot, kGlossaryColumns);
        break;
    case kit::EvShown:
        kit::setColors(kForm, cid, 600, 617);
        listViewHeaderSubclass(kForm, cid, kGlossarySlot);
        listViewHeaderRedraw(kForm, cid);
        fitTextColumn(DashboardControl::GlossaryList);
        break;
    case kit::EvMeasureItem: listRowMeasure(kForm, cid, kTextLines); break;
    case kit::EvOwnerDraw: listRowDraw(kForm, cid, kGlossarySlot, kTextColumn); break;
    default: break;
    }
}
