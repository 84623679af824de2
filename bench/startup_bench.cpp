// Start-up: the whole start-up sequence from the kit's start callback to the
// launcher's first show (offscreen), over a full-size generated data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "datafolder.h"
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
        dir = std::filesystem::temp_directory_path() / ("hlx_bench_startup_" + std::to_string(::getpid()));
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

void BM_ColdStartToLauncher(benchmark::State& state)
{
    static FullInstall install;
    for (auto _ : state) {
        state.PauseTiming();
        kit::test::closeAllForms();
        instanceRelease();
        state.ResumeTiming();
        EZ_Main(0);
        kit::test::waitIdle();
        if (!kit::formVisible("FORM1"))
            state.SkipWithError("the launcher did not open");
    }
    kit::test::closeAllForms();
    instanceRelease();
}
BENCHMARK(BM_ColdStartToLauncher)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
