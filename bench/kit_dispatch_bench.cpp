// Events per second through the kit: post -> GUI-thread queue -> events
// callback -> window dispatch -> the window's events routine.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "frame/dispatch.h"
#include "bench_application.h"
#include "kit/application.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "app/window_dispatch.h"

namespace {

long gHandled = 0;

void BENCHFORM_Design()
{
}

void BENCHFORM_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg == kit::EvPosted)
        ++gHandled;
}

void openBenchForm()
{
    bench::ensureApplication();
    static bool registered = registerWindow("BENCHFORM", BENCHFORM_Design, BENCHFORM_Events);
    (void)registered;
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    kit::formCreate("BENCHFORM", "bench", 0, 0, 20, 10);
}

// One thread: the GUI thread posts a batch, then lets the kit run it.
void BM_KitPostDispatchGuiThread(benchmark::State& state)
{
    openBenchForm();
    const int batch = static_cast<int>(state.range(0));
    gHandled = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            kit::post("BENCHFORM", 1, kit::EvPosted, i);
        kit::test::waitIdle();
    }
    if (gHandled != static_cast<long>(state.iterations()) * batch)
        state.SkipWithError("events lost");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * batch);
    kit::formClose("BENCHFORM");
    kit::test::waitIdle();
}
BENCHMARK(BM_KitPostDispatchGuiThread)->Arg(1000)->Arg(25000);

// Four worker threads post while the GUI thread runs the queue.
void BM_KitPostDispatchFourWorkers(benchmark::State& state)
{
    openBenchForm();
    const int each = static_cast<int>(state.range(0));
    gHandled = 0;
    for (auto _ : state) {
        std::atomic<int> finished{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 4; ++w)
            workers.emplace_back([&] {
                for (int i = 0; i < each; ++i)
                    kit::post("BENCHFORM", 2, kit::EvPosted, i);
                finished.fetch_add(1);
            });
        while (finished.load() < 4)
            kit::doEvents();
        for (auto& t : workers)
            t.join();
        kit::test::waitIdle();
    }
    if (gHandled != static_cast<long>(state.iterations()) * each * 4)
        state.SkipWithError("events lost");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * each * 4);
    kit::formClose("BENCHFORM");
    kit::test::waitIdle();
}
BENCHMARK(BM_KitPostDispatchFourWorkers)->Arg(25000)->UseRealTime();

} // namespace
