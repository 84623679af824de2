// Start-up: the whole start-up sequence from the kit's start callback to the
// launcher's first show (offscreen), over a full-size generated data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include "datafolder.h"
#include "paired.h"
#include "frame/instance.h"
#include "frame/startup.h"
#include "kit/application.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "platform/registry.h"
#include "app/startup_links.h"
#include "app/startup.h"

namespace {

struct FullInstall {
    std::filesystem::path dir;
    FullInstall()
    {
        dir = bench::ownFolder("startup");
        datagen::DataFolderOptions o;
        o.folder = dir / "data";
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        std::filesystem::create_directories(dir / "run");
        std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
        ::setenv("HLX_REGISTRY_DIR", (dir / "registry").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
        regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "",
                       (dir / "data").string() + "/");
        int argc = 1;
        static char name[] = "hlx_bench";
        static char* argv[] = {name, nullptr};
        kit::ensureApplication(argc, argv, true);
        installStartupLinks();
    }
    ~FullInstall()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Launch to the launcher drawn, beside its floor: a bare window shown and
// drawn by the same application.
void BM_ColdStartToLauncher(benchmark::State& state)
{
    static FullInstall install;
    ::setenv("HLX_REGISTRY_DIR", (install.dir / "registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (install.dir / "run").c_str(), 1);
    bench::Pair pair(2.0);
    for (auto _ : state) {
        kit::test::closeAllForms();
        instanceRelease();
        QSize launcherSize;
        pair.program([&] {
            EZ_Main(0);
            kit::test::waitIdle();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) {
                    benchmark::DoNotOptimize(w->grab().width()); // drawn
                    launcherSize = w->size();
                }
        });
        if (!kit::formVisible("FORM1"))
            state.SkipWithError("the launcher did not open");
        pair.floor([&] {
            QWidget bare;
            bare.resize(launcherSize);
            bare.show();
            kit::test::waitIdle();
            benchmark::DoNotOptimize(bare.grab().width());
        });
    }
    kit::test::closeAllForms();
    instanceRelease();
    pair.report(state);
}
BENCHMARK(BM_ColdStartToLauncher)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
