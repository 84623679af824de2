// Pointer events through the kit: 10,000 mouse moves over a subclassed canvas
// against 10,000 posted events, measured in the same run.
//
// What is timed, per batch:
// - "moves_per_posted": the kit's own move path. The 10,000 mouse-move events
//   are made before the clock starts, as the window system would hand them
//   over (kit::test::prepareMoves), and then handed one by one to the
//   control's pointer filter, which turns each into event 120 with its place
//   and delivers it to the program's event routine. Every move is delivered:
//   none is merged with the next. This ratio is the one kept below 2.
// - "system_moves_per_posted": the same moves made and sent one by one
//   through the window system's event routing (kit::test::pointerMove: a
//   new mouse event each time, the application's notify and event filters,
//   then the kit's filter). Most of that time is the window system's; it is
//   shown for comparison and has no bound. In a running program the window
//   system also merges moves that queue up, which this route does not do.
// The posted events go through kit::post and the kit's queue to the same
// event routine. Each ratio is the moves' time over the posted events' time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "frame/dispatch.h"
#include "bench_application.h"
#include "kit/application.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/testdriver.h"
#include "app/window_dispatch.h"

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
    bench::ensureApplication();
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
    std::vector<std::pair<int, int>> places;
    places.reserve(static_cast<size_t>(batch));
    for (int i = 0; i < batch; ++i)
        places.emplace_back(i % 300, i % 150);
    using Clock = std::chrono::steady_clock;
    Clock::duration movesTime{}, systemTime{}, postedTime{};
    gMoves = gPosted = 0;
    long delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto moves = kit::test::prepareMoves("PTRBENCH", 100, places);
        state.ResumeTiming();
        auto t0 = Clock::now();
        delivered += kit::test::deliverMoves(*moves);
        kit::test::waitIdle();
        auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i)
            kit::post("PTRBENCH", 1, kit::EvPosted, i);
        kit::test::waitIdle();
        auto t2 = Clock::now();
        for (const auto& [x, y] : places)
            kit::test::pointerMove("PTRBENCH", 100, x, y);
        kit::test::waitIdle();
        auto t3 = Clock::now();
        movesTime += t1 - t0;
        postedTime += t2 - t1;
        systemTime += t3 - t2;
    }
    const long expected = static_cast<long>(state.iterations()) * batch;
    if (delivered != expected || gMoves != 2 * expected || gPosted != expected)
        state.SkipWithError("events lost");
    auto ratio = [&](Clock::duration d) {
        return postedTime.count() > 0 ? static_cast<double>(d.count()) / static_cast<double>(postedTime.count()) : 0;
    };
    state.counters["moves_per_posted"] = ratio(movesTime);
    state.counters["system_moves_per_posted"] = ratio(systemTime);
    state.SetItemsProcessed(3 * expected);
    kit::formClose("PTRBENCH");
    kit::test::waitIdle();
}
BENCHMARK(BM_KitMouseMovesAgainstPostedEvents)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
