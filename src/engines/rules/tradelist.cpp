#include "engines/rules/tradelist.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engines/rules/counts.h"
#include "engines/rules/tradedesk.h"
#include "engines/rules/tradestr.h"
#include "engines/stats/teamname.h"
#include "frame/errortrap.h"
#include "frame/texthelpers.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kBatterKey = 1;
constexpr int kPitcherKey = 2;
constexpr int kLabelPitcher = 1; // kinds of slotPositionLabel
constexpr int kLabelBatter = 2;
constexpr int kPlayerRows = 39;
constexpr int kPickRows = 24;
constexpr const char* kDraftCodes[] = {"", "NXD", "DAN", "FAR"};

bool inList(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The other team's list of numbers it will not take back ("|"-separated).
std::vector<std::string> noteNumbers(const LeagueData& d, int team)
{
    std::vector<std::string> out;
    for (const std::string& item : splitText(d.gTeamNote.value(team), '|')) {
        const std::string n = withoutBlanks(item);
        if (!n.empty())
            out.push_back(std::to_string(std::atoi(n.c_str())));
    }
    return out;
}

struct SlotView {
    int kind; // kBatterKey or kPitcherKey
    std::string name;
    int number, dbId, pool, seasons, type;
};

SlotView slotOf(const LeagueData& d, int kind, int team, int s)
{
    if (kind == kBatterKey)
        return {kind,
                d.gBatterName.get(team, s),
                d.gBatterNumber.get(team, s),
                d.gBatterDbId.get(team, s),
                d.gBatterPool.get(team, s),
                d.gBatterContract.get(team, 0, s),
                d.gBatterContract.get(team, 2, s)};
    return {kind,
            d.gPitcherName.get(team, s),
            d.gPitcherNumber.get(team, s),
            d.gPitcherDbId.get(team, s),
            d.gPitcherPool.get(team, s),
            d.gPitcherContract.get(team, 0, s),
            d.gPitcherContract.get(team, 2, s)};
}

} // namespace

std::vector<std::string> acceptedOfferPlayers(const std::vector<std::string>& offerTexts)
{
    std::vector<std::string> out;
    for (const std::string& offer : offerTexts) {
        TradeRecord record;
        if (countMarker(offer, "{AC}") != 1 || !tradeRecordParse(offer, record))
            continue;
        for (const TradeSide* side : {&record.from, &record.to}) {
            for (int kind : {kBatterKey, kPitcherKey}) {
                for (std::string n : splitText(withoutBlanks(kind == kBatterKey ? side->batters : side->pitchers), ';')) {
                    if (!n.empty() && (n.back() == 'R' || n.back() == 'r'))
                        n.pop_back();
                    if (!n.empty())
                        out.push_back(std::to_string(kind) + ";" + std::to_string(std::atoi(n.c_str())));
                }
            }
        }
    }
    return out;
}

TradeLists tradeListsOf(const LeagueData& d, int teamA, int teamB, const std::vector<std::string>& offerTexts,
                        const TradePositionLabel& position)
{
    TradeLists out;
    const std::vector<std::string> accepted = acceptedOfferPlayers(offerTexts);
    const bool open = leagueFlagSet(d, 21);
    const bool lastTransactions =
        getDelimitedField(d.gLeagueSetting.value(1), 4, ",").find("transactions=3") != std::string::npos;
    const int teams[2] = {teamA, teamB};
    for (int side = 0; side <= 1; ++side) {
        const int team = teams[side];
        const std::vector<std::string> refused = noteNumbers(d, teams[1 - side]);
        for (int kind : {kBatterKey, kPitcherKey}) {
            const int limit = kind == kBatterKey ? d.brLimit : d.prLimit;
            for (int s = 0; s <= limit; ++s) {
                const SlotView p = slotOf(d, kind, team, s);
                if (p.name == kOpenSlotName)
                    continue;
                if (open && lastTransactions && p.seasons == 0)
                    continue;
                const bool inAccepted = inList(accepted, std::to_string(kind) + ";" + std::to_string(p.number));
                const bool inNote = inList(refused, std::to_string(p.number));
                bool eligible;
                std::string mark;
                if (!open) {
                    eligible = p.type != 5 && p.type != 6 && p.seasons > 0 && !inAccepted && !inNote;
                    if ((kind == kBatterKey && p.pool >= 6 && p.pool <= 12) ||
                        (kind == kPitcherKey && p.pool >= 1 && p.pool <= 4))
                        mark = "*";
                } else {
                    eligible = p.type != 5 && p.type != 6 && p.type != 10 && !inAccepted && !inNote;
                }
                if (!eligible) {
                    out.ineligible[side].push_back(p.name);
                    continue;
                }
                const int labelKind = kind == kBatterKey ? kLabelBatter : kLabelPitcher;
                const std::string label = position ? position(labelKind, team, s) : std::string();
                out.players[side].push_back({p.name + "; " + label + ";" + std::to_string(s),
                                             std::to_string(kind) + ";" + zeroPadded(p.number, 5) + ";" + mark + ";" +
                                                 std::to_string(p.dbId)});
            }
        }
        // picks: side 0 lists team b's, side 1 team a's
        const int holder = teams[1 - side];
        for (int draft = 1; draft <= 3; ++draft)
            for (int round = 1; round <= 4; ++round)
                for (int pick = 1; pick <= d.gNumTeams; ++pick) {
                    if (d.gDraftPickTable.get(draft, round, pick, 2) != holder)
                        continue;
                    const int original = d.gDraftPickTable.get(draft, round, pick, 1);
                    const std::string rnd = std::to_string(round);
                    out.picks[side].push_back(
                        {std::string(kDraftCodes[draft]) + "; " + rnd + ordinalSuffix(std::to_string(round)) + " Rnd," +
                             shortTeamNameFor(d.gTeamName.value(original), 12, d.gCareerMode == 1) + " Pick",
                         std::to_string(draft) + "-" + rnd + "-" + std::to_string(original)});
                }
    }
    return out;
}

std::vector<TradeListText> tradeListTexts(const TradeLists& lists)
{
    std::vector<TradeListText> out;
    const TradeListLine labels[2] = {TradeListLine::IneligibleA, TradeListLine::IneligibleB};
    for (int side = 0; side <= 1; ++side) {
        std::string names;
        for (const std::string& n : lists.ineligible[side])
            names += (names.empty() ? "" : ", ") + n;
        out.push_back({labels[side], "NOT ELIGIBLE to Trade:\r" + names});
    }
    out.push_back({TradeListLine::Status, "After you design your offer, click 'Send'."});
    return out;
}

std::vector<TradeListText> tradeListScanningTexts()
{
    return {{TradeListLine::IneligibleA, "Scanning for eligible players ..."},
            {TradeListLine::IneligibleB, "Scanning for eligible players ..."},
            {TradeListLine::Status, "Getting up-to-the-minute trade data . . ."}};
}

std::vector<TradeListText> tradeListFillFrom(const std::vector<std::string>& offers, int teamA, int teamB)
{
    return trapErrors("tradeListFill", std::vector<TradeListText>{}, [&] {
        const TradeLists lists = tradeListsOf(gLeague, teamA, teamB, offers, [](int kind, int team, int slot) {
            return slotPositionLabel(kind, team, slot);
        });
        gTradePlayersA.dim(1, kPlayerRows);
        gTradePlayersB.dim(1, kPlayerRows);
        gTradePicksA.dim(1, kPickRows);
        gTradePicksB.dim(1, kPickRows);
        gTradeDesk.gTradeIneligible.dim(1, kPlayerRows);
        for (int side = 0; side <= 1; ++side) {
            for (size_t r = 0; r < lists.ineligible[side].size() && r <= kPlayerRows; ++r)
                gTradeDesk.gTradeIneligible.set(side, static_cast<long>(r), lists.ineligible[side][r]);
            for (size_t r = 0; r < lists.players[side].size() && r <= kPlayerRows; ++r) {
                gTradePlayersA.set(side, static_cast<long>(r), lists.players[side][r].display);
                gTradePlayersB.set(side, static_cast<long>(r), lists.players[side][r].key);
            }
            for (size_t r = 0; r < lists.picks[side].size() && r <= kPickRows; ++r) {
                gTradePicksA.set(side, static_cast<long>(r), lists.picks[side][r].display);
                gTradePicksB.set(side, static_cast<long>(r), lists.picks[side][r].key);
            }
        }
        return tradeListTexts(lists);
    });
}

TradeListBox tradeListScanTimeoutBox()
{
    return {"Problem Getting Data", "Couldn't access critical trade data at this time. Please try again later.", "OK"};
}
