#include "engines/replay/gamelists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/replay/replaytexts.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playername.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

std::string twoPlaces(double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Where a fill stood when it failed, for the failure's message.
struct FillPlace {
    int replayRow = 0, lineupSlot = 0, departSlot = 0, listRow = 0, listColumn = 0;
};

// One team's players as the tracking pass leaves them.
struct TeamTrack {
    std::array<std::string, 9> occupant;
    std::array<std::array<std::string, kDepartedMost>, 9> departed;
    std::string pitcher;
    std::array<std::string, kDepartedMost> departedPitchers;
};

std::string playerId(const std::string& items) { return replayItem(items, 1, '-'); }

// The player who held a place moves to its first unused departed entry (none
// when all are used) when another player holds it now.
template <size_t N>
void follow(std::string& occupant, std::array<std::string, N>& departed, const std::string& now, FillPlace& at)
{
    if (playerId(now) != playerId(occupant) && !occupant.empty()) {
        for (size_t d = 0; d < N; ++d) {
            at.departSlot = static_cast<int>(d + 1);
            if (departed[d].empty()) {
                departed[d] = occupant;
                break;
            }
        }
    }
    occupant = now;
}

void track(TeamTrack& t, const std::string& row, const char* half, int lineupField, int pitcherField, FillPlace& at)
{
    if (holdsMarkerOnce(replayField(row, kPlayHalf), half) && replayNumber(row, kPlayInning) == 1 &&
        replayNumber(row, kPlayOuts) == 0) {
        for (int k = 1; k <= 9; ++k)
            t.occupant[static_cast<size_t>(k - 1)] = replayField(row, lineupField + k - 1);
        t.pitcher = replayField(row, pitcherField);
        return;
    }
    for (int k = 1; k <= 9; ++k) {
        at.lineupSlot = k;
        follow(t.occupant[static_cast<size_t>(k - 1)], t.departed[static_cast<size_t>(k - 1)],
               replayField(row, lineupField + k - 1), at);
    }
    at.lineupSlot = 0;
    follow(t.pitcher, t.departedPitchers, replayField(row, pitcherField), at);
}

std::string nameOf(const PlayerNameLookup& names, const std::string& items)
{
    return shortPlayerName(names(toInt32(valText(playerId(items)))));
}

void battingList(GameTeamLists& out, const TeamTrack& t, const std::string& row, int lineupField,
                 const PlayerNameLookup& names, FillPlace& at)
{
    static const int kItemOf[] = {4, 3, 5, 6, 7, 8, 9}; // AB, H, R, HR, BI, BB, SO
    double sums[7] = {};
    at.listRow = 0;
    auto add = [&](const std::string& items, bool indented) {
        BattingListRow c;
        at.listColumn = 0;
        c[0] = upperAscii(replayItem(items, 2, '-'));
        at.listColumn = 1;
        c[1] = (indented ? " " : "") + nameOf(names, items);
        for (int i = 0; i < 7; ++i) {
            at.listColumn = 2 + i;
            const std::string item = replayItem(items, kItemOf[i], '-');
            c[static_cast<size_t>(2 + i)] = item;
            sums[i] += valText(item);
        }
        at.listColumn = 9;
        c[9] = gameAverage(valText(replayItem(items, 3, '-')), valText(replayItem(items, 4, '-')));
        at.listColumn = 10;
        c[10] = lineupAverage(valText(replayItem(items, 10, '-')));
        if (static_cast<int>(out.batting.size()) < kBattingListMost - 1)
            out.batting.push_back(c);
        ++at.listRow;
    };
    for (int k = 1; k <= 9; ++k) {
        at.lineupSlot = k;
        int entries = 0;
        for (size_t d = 0; d < kDepartedMost; ++d) {
            at.departSlot = static_cast<int>(d + 1);
            const std::string& gone = t.departed[static_cast<size_t>(k - 1)][d];
            if (!gone.empty())
                add(gone, entries++ > 0);
        }
        const std::string now = replayField(row, lineupField + k - 1);
        if (!now.empty())
            add(now, entries++ > 0);
    }
    BattingListRow total;
    total[1] = "TOTALS";
    for (int i = 0; i < 7; ++i)
        total[static_cast<size_t>(2 + i)] = numText(std::llround(sums[i]));
    total[9] = sums[1] > 0 ? gameAverage(sums[1], sums[0]) : lineupAverage(0);
    total[10] = "-";
    out.batting.push_back(total);
}

void pitchingList(GameTeamLists& out, const TeamTrack& t, const std::string& row, int pitcherField,
                  const PlayerNameLookup& names, FillPlace& at)
{
    int outs = 0;
    double sums[5] = {}; // H, HR, BB, SO, ER
    at.listRow = 0;
    at.lineupSlot = 0;
    auto add = [&](const std::string& items, bool current) {
        PitchingCells c;
        at.listColumn = 0;
        c[0] = "P";
        at.listColumn = 1;
        c[1] = nameOf(names, items);
        at.listColumn = 2;
        const std::string ip = replayItem(items, 6, '-');
        const int o = pitcherOuts(ip);
        (void)current;
        c[2] = inningsText(o);
        outs += o;
        for (int i = 0; i < 4; ++i) {
            at.listColumn = 3 + i;
            const std::string item = replayItem(items, 7 + i, '-');
            c[static_cast<size_t>(3 + i)] = item;
            sums[i] += valText(item);
        }
        at.listColumn = 7;
        const double er = valText(replayItem(items, 11, '-'));
        sums[4] += er;
        c[7] = gameEra(er, o);
        at.listColumn = 8;
        c[8] = replayItem(items, 5, '-');
        if (static_cast<int>(out.pitching.size()) < kPitchingListMost - 1)
            out.pitching.push_back(c);
        ++at.listRow;
    };
    for (size_t d = 0; d < kDepartedMost; ++d) {
        at.departSlot = static_cast<int>(d + 1);
        if (!t.departedPitchers[d].empty())
            add(t.departedPitchers[d], false);
    }
    const std::string now = replayField(row, pitcherField);
    if (!now.empty())
        add(now, true);
    PitchingCells total;
    total[1] = "TOTALS";
    total[2] = inningsText(outs);
    for (int i = 0; i < 4; ++i)
        total[static_cast<size_t>(3 + i)] = numText(std::llround(sums[i]));
    total[7] = gameEra(sums[4], outs);
    total[8] = "-";
    out.pitching.push_back(total);
}

// The nearest row at or before p whose half is `half`; p when none is.
int nearestHalf(const ReplayDay& day, int g, int p, const std::string& half)
{
    for (int r = p; r >= 1; --r)
        if (replayField(day.row(g, r), kPlayHalf) == half)
            return r;
    return p;
}

} // namespace

std::string databasePlayerName(int32_t id) { return db1Get(id, 1); }

int pitcherOuts(const std::string& inningsPitched)
{
    const double ip = valText(inningsPitched);
    const double whole = std::trunc(ip);
    return static_cast<int>(3 * whole + std::floor(3 * (ip - whole) + 0.5));
}

std::string twoPlaceDecimal(double value)
{
    std::string t = twoPlaces(value);
    if (t.rfind("0.", 0) == 0)
        t.erase(0, 1);
    while (t.size() < 5)
        t.insert(t.begin(), ' ');
    return t;
}

std::string inningsText(int outs)
{
    const int o = std::max(0, outs);
    std::string t = std::to_string(o / 3) + "." + std::to_string(o % 3);
    while (t.size() < 4)
        t.insert(t.begin(), ' ');
    return t;
}

std::string gameAverage(double hits, double atBats)
{
    return lineupAverage(atBats > 0 ? hits / atBats : 0.0);
}

std::string gameEra(double earnedRuns, int outs)
{
    return twoPlaces(outs > 0 ? 27 * earnedRuns / outs : 0.0);
}

GameLists gameListsFill(const ReplayDay& day, int g, int p, bool boxEnabled, const PlayerNameLookup& names)
{
    GameLists out;
    if (!boxEnabled || g < 1 || g > kReplayGameSlots)
        return out;
    const int n = day.count(g);
    if (n < 2 || n > kReplayRowsPerGame)
        return out;
    if (p < 1)
        p = 1;
    const std::string header = day.row(g, 1);
    if (p > kReplayRowsPerGame || header.empty() || day.row(g, p).empty())
        return out;
    out.filled = true;

    const char* const kHalves[] = {"Top", "Bottom"};
    for (int s = 0; s < 2; ++s) {
        GameTeamLists& t = out.teams[s];
        t.name = replayField(header, s ? kHdrHome : kHdrVisitor);
        const std::string trimmed = trimBlanks(t.name);
        t.battingTitle = trimmed + " \x95 Game Batting";
        t.pitchingTitle = trimmed + " \x95 Game Pitching";
        t.record = upperAscii(t.name) + "||RECORD:" + replayField(header, s ? kHdrHomeRecord : kHdrVisitorRecord);
        t.team = replayWhole(header, s ? kHdrHomeTeam : kHdrVisitorTeam);
    }

    // the rows each team's lists show
    int v = p, h = p;
    if (p >= n) {
        v = h = n - 1;
    } else if (p == 1) {
        v = h = 2;
        for (int r = 1; r <= n; ++r)
            if (replayField(day.row(g, r), kPlayHalf) == "Bottom") {
                h = r;
                break;
            }
    } else {
        const std::string half = replayField(day.row(g, p), kPlayHalf);
        if (half == "Bottom")
            v = nearestHalf(day, g, p, "Top");
        else if (half == "Top")
            h = nearestHalf(day, g, p, "Bottom");
    }
    out.teams[0].sourceRow = v;
    out.teams[1].sourceRow = h;

    FillPlace at;
    try {
        TeamTrack tracks[2];
        for (int r = 2; r <= p; ++r) {
            at.replayRow = r;
            const std::string row = day.row(g, r == n ? n - 1 : r);
            track(tracks[0], row, kHalves[0], kPlayVisitorLineup, kPlayVisitorPitcher, at);
            track(tracks[1], row, kHalves[1], kPlayHomeLineup, kPlayHomePitcher, at);
        }
        for (int s = 0; s < 2; ++s) {
            const std::string row = day.row(g, out.teams[s].sourceRow);
            battingList(out.teams[s], tracks[s], row, s ? kPlayHomeLineup : kPlayVisitorLineup, names, at);
            pitchingList(out.teams[s], tracks[s], row, s ? kPlayHomePitcher : kPlayVisitorPitcher, names, at);
        }
    } catch (...) {
        out.error = "Error " + numText(currentErrorNumber()) + "\r\nReplay row=" + numText(at.replayRow) +
                    "\r\nLineup slot=" + numText(at.lineupSlot) + "\r\nDepart slot=" + numText(at.departSlot) +
                    "\r\nLV row=" + numText(at.listRow) + "\r\nLV col=" + numText(at.listColumn);
    }
    return out;
}
