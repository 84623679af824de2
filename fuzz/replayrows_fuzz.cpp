// Random bytes as a replay archive file: the lister, the date loader and the
// step engine that plays the loaded games through end with the games shown
// or with a run-time error told in the call's answer, never a crash or an
// access outside a date's sixteen games of three hundred rows, whatever the
// rows hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engines/replay/replayrows.h"
#include "engines/replay/replaystep.h"
#include "engines/replay/replayview.h"
#include "fuzz_support.h"

namespace {

// A view that takes every call and checks what it is given.
class CheckingView : public ReplayView {
public:
    void text(ReplayText, const std::string&) override {}
    void logLine(const std::string&) override {}
    void lineScore(const std::string&, const std::string&, const std::string&) override {}
    void fieldLabels(const ReplayFieldLabels&) override {}
    void baseState(int outs, const std::string&, const std::string&, const std::string&) override
    {
        if (outs < 0)
            __builtin_trap();
    }
    void photo(ReplayPerson, int32_t simId) override
    {
        if (simId <= 0)
            __builtin_trap(); // a player without a photo leaves it as it was
    }
    void logo(ReplaySide, int32_t) override {}
    void park(const std::string&, int32_t) override {}
    void scopeRow(const std::string&) override {}
    void scopeLine(ReplayPerson, const std::string&) override {}
    void lineup(ReplaySide, const ReplayLineup&, bool) override {}
    void markBatter(ReplaySide, int row) override
    {
        if (row < 0 || row > 8)
            __builtin_trap();
    }
};

ReplayPlayer player(int32_t id)
{
    ReplayPlayer p;
    p.name = "Surname" + std::to_string(id % 7) + ",First";
    p.bats = id % 2 ? "L" : "R";
    p.throws = id % 3 ? "R" : "L";
    p.simId = id % 5;
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = (fuzzsupport::scratch() / "Replays.txt").string();
    fuzzsupport::writeFile(file, fuzzsupport::bytesOf(data, size));
    int error = 0;
    const ReplayGameList list = listReplayGames(file, &error);
    if (list.labels.size() != list.gameNos.size() || list.labels.size() > static_cast<size_t>(kReplayListEntries) ||
        (error != 0 && !list.labels.empty()))
        __builtin_trap();
    // the first and the last game of the list, as the viewer loads them
    for (size_t k : {size_t{0}, list.labels.size() - 1}) {
        if (k >= list.labels.size())
            break;
        std::string date;
        int32_t gameNo = 0;
        if (!replayLabelDateAndGame(list.labels[k], date, gameNo))
            continue;
        ReplayDateLoad load = replayDateLoad(file, date, gameNo);
        const int games = load.day.games();
        if (games < 0 || games > kReplayGameSlots || load.slot > games || (load.error != 0 && games != 0))
            __builtin_trap(); // nothing is half loaded
        if (load.error != 0 || games == 0)
            continue;
        for (int s = 1; s <= games; ++s)
            if (load.day.count(s) < 1 || load.day.count(s) > kReplayRowsPerGame)
                __builtin_trap();
        ReplayStepper stepper(player, [] { return 1; });
        stepper.showDay(load.day, load.slot > 0 ? load.slot : 1);
        CheckingView view;
        ReplayTick t = stepper.openDate(view);
        // every game one row on at each step, as far as the rows go
        for (int step = 0; step <= kReplayRowsPerGame && t.error.empty() && !stepper.busy(); ++step) {
            bool left = false;
            for (int s = 1; s <= games; ++s)
                left = left || stepper.hasRowsLeft(s);
            if (!left)
                break;
            t = stepper.run({ReplayMode::Step, true, true, false}, view);
        }
        // each scoreboard tile's game, its call ticked to its end
        for (int s = 1; s <= games; ++s)
            if (stepper.chooseGame(s))
                for (ReplayTick tile = stepper.tick(view); !tile.ended && tile.delayMs >= 0;)
                    tile = stepper.tick(view);
    }
    return 0;
}
