#include "engines/replay/scoreboard.h"

#include "engines/rules/counts.h"
#include "engines/stats/teamname.h"

namespace {

std::string firstItem(const std::string& row, int field)
{
    return replayItem(replayField(row, field), 1, '-');
}

std::string withSuffix(const std::string& inning)
{
    return inning + ordinalSuffix(inning);
}

template <typename T>
void set(T& control, const T& value)
{
    if (control != value)
        control = value;
}

} // namespace

int finalScoreRow(int rowCount)
{
    return rowCount >= 3 ? rowCount - 1 : 0;
}

std::string tileState(const ReplayDay& day, int slot, int p, const std::string& previous)
{
    const int n = day.count(slot);
    if (p <= 1)
        return "NS";
    if (p >= n) {
        const int r = finalScoreRow(n);
        const std::string row = r ? day.row(slot, r) : std::string();
        return replayNumber(row, kPlayInning) > 9 ? "F " + replayField(row, kPlayInning) : std::string("F");
    }
    const std::string row = day.row(slot, p);
    const std::string inning = replayField(row, kPlayInning);
    if (replayField(row, kPlayEndCode) != "E")
        return replayField(row, kPlayHalf).substr(0, 3) + " " + withSuffix(inning);
    if (p > 2)
        return "End " + withSuffix(inning);
    // an inning ended on the first play row: only a final row (no "-") says "F"
    return replayField(row, kPlayVisitorRhe).find('-') == std::string::npos ? std::string("F") : previous;
}

void scoreboardFill(Scoreboard& board, const ReplayDay& day, const std::function<int(int)>& position, int game)
{
    for (int k = 1; k <= kScoreTiles; ++k) {
        ScoreTile& t = board.tile(k);
        const bool shown = k == game;
        set(t.frameInk, shown ? ScoreTile::kTileHighlightInk : ScoreTile::kTilePlainInk);
        set(t.framePaper, shown ? ScoreTile::kTileHighlightPaper : ScoreTile::kTilePlainPaper);
        const std::string header = day.row(k, 1);
        if (header.empty())
            continue; // no game in this slot: the tile keeps what it showed
        set(t.visitorName, replayField(header, kHdrVisitor));
        set(t.homeName, replayField(header, kHdrHome));
        set(t.visitor, shortTeamName(t.visitorName, kTileNameLength));
        set(t.home, shortTeamName(t.homeName, kTileNameLength));
        const int n = day.count(k);
        const int p = position(k);
        std::string vr = "0", hr = "0";
        if (p > 1) {
            const int r = p >= n ? finalScoreRow(n) : p;
            const std::string row = r ? day.row(k, r) : std::string();
            vr = r ? firstItem(row, kPlayVisitorRhe) : "0";
            hr = r ? firstItem(row, kPlayHomeRhe) : "0";
        }
        set(t.visitorRuns, vr);
        set(t.homeRuns, hr);
        set(t.state, tileState(day, k, p, t.state));
    }
    if (game >= 1 && game <= kReplayGameSlots) {
        const std::string date = replayField(day.row(game, 1), kHdrDate);
        if (board.caption != date)
            set(board.caption, date + "|Scoreboard");
    }
}
