// Pointer events through the kit: 10,000 mouse moves over a subclassed canvas
// against 10,000 posted events, measured in the same run. The counter
// "moves_per_posted" is the time of the moves over the time of the posted
// events; it should stay below 2.
#include <benchmark/benchmark.h>

#include <chrono>

#include "frame/dispatch.h"
#include "kit/application.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/testdriver.h"

namespace {

long gMoves = 0;
long gPosted = 0;

void PTRBENCH_Design()
{
    kit::controlCreate("PTRBENCH", 100, kit::ControlKind::Canvas, "", 1, 1, 40, 20);
    kit::subclassControl("PTRBENCH", 100, true);
}

void PTRBENCH_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid == 100 && cmsg == kit::EvMouseMove)
        ++gMoves;
    else if (cmsg == kit::EvPosted)
        ++gPosted;
}

void openPointerForm()
{
    static int argc = 1;
    static char name[] = "hlx_bench";
    static char* argv[] = {name, nullptr};
    kit::ensureApplication(argc, argv, true);
    static bool registered = registerWindow("PTRBENCH", PTRBENCH_Design, PTRBENCH_Events);
    (void)registered;
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
    kit::formCreate("PTRBENCH", "bench", 0, 0, 50, 30);
    kit::test::waitIdle();
}

void BM_KitMouseMovesAgainstPostedEvents(benchmark::State& state)
{
    openPointerForm();
    const int batch = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    Clock::duration movesTime{}, postedTime{};
    gMoves = gPosted = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i)
            kit::test::pointerMove("PTRBENCH", 100, i % 300, i % 150);
        kit::test::waitIdle();
        auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i)
            kit::post("PTRBENCH", 1, kit::EvPosted, i);
        kit::test::waitIdle();
        auto t2 = Clock::now();
        movesTime += t1 - t0;
        postedTime += t2 - t1;
    }
    const long expected = static_cast<long>(state.iterations()) * batch;
    if (gMoves != expected || gPosted != expected)
        state.SkipWithError("events lost");
    state.counters["moves_per_posted"] =
        postedTime.count() > 0 ? static_cast<double>(movesTime.count()) / static_cast<double>(postedTime.count()) : 0;
    state.SetItemsProcessed(2 * expected);
    kit::formClose("PTRBENCH");
    kit::test::waitIdle();
}
BENCHMARK(BM_KitMouseMovesAgainstPostedEvents)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
