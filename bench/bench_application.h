#pragma once
// The application object that the kit's benchmarks draw with, made once per
// process. Without a runtime folder (XDG_RUNTIME_DIR), the toolkit makes one
// of its own in the temporary folder that outlives the run: the process is
// given a folder of its own for it, removed at exit.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kit/application.h"
#include "paired.h"

namespace bench {

inline void ensureApplication()
{
    struct RuntimeFolder {
        std::filesystem::path dir;
        RuntimeFolder()
        {
            if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given && *given)
                return;
            dir = ownFolder("run"); // made for the owner alone, as the toolkit wants it
            ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        }
        ~RuntimeFolder()
        {
            std::error_code ec;
            if (!dir.empty())
                std::filesystem::remove_all(dir, ec);
        }
    };
    static RuntimeFolder runtime;
    static int argc = 1;
    static char name[] = "hlx_bench";
    static char* argv[] = {name, nullptr};
    kit::ensureApplication(argc, argv, true);
}

} // namespace bench
