// The single-instance lock's file: in the runtime folder, else in a folder of
// the user's own in the temp folder. A test run gives both a folder of its
// own, so that the locks its tests (and the programs they run) take leave
// nothing in the system's temp folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/instance.h"

namespace fs = std::filesystem;

namespace {

TEST(InstanceLock, LiesInTheRuntimeFolderElseInTheTempFolder)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr) << "a test run has a runtime folder of its own";
    const std::string saved = runtime;
    EXPECT_EQ(instanceLockFile("League/Lock"), fs::path(saved) / "League_Lock.lock");
    const fs::path own = fs::temp_directory_path() / ("hlx-" + std::to_string(::getuid()));
    for (const bool unset : {true, false}) {
        SCOPED_TRACE(unset ? "no runtime folder" : "an empty runtime folder");
        if (unset)
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", "", 1);
        const fs::path file = instanceLockFile("League/Lock");
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        EXPECT_EQ(file, own / "League_Lock.lock");
    }
    // the run's temp folder lies inside its runtime folder, which the run removes
    EXPECT_EQ(fs::temp_directory_path().parent_path(), fs::path(saved)) << fs::temp_directory_path();
}

} // namespace
