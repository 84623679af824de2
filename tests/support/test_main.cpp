// The shared main of every test program: Qt runs offscreen, so windows can be
// built and drawn without a display, and message boxes are answered from a
// script instead of waiting for a person. The boxes of the layers below the
// windows reach the kit's box as they do in the program (frame/message.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "frame/globals.h"
#include "frame/message.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "platform/timestamps.h"
#include "support/kitcolours.h"
#include "support/tempdir.h"

namespace {

// The run's own runtime folder (XDG_RUNTIME_DIR), made in main.
std::filesystem::path& runtimeFolder()
{
    static std::filesystem::path folder;
    return folder;
}

void failOnUnscriptedBox(const kit::test::RecordedBox& box)
{
    ADD_FAILURE() << "a message box appeared with no scripted answer: title \"" << box.title
                  << "\", text \"" << box.text << "\"";
}

// Every test starts with scripted boxes and no answer waiting, whatever the
// test before it left (a fixture that ends with real boxes would otherwise
// leave the next test's box waiting on a click that never comes).
class ScriptedBoxes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
};

// The kit's colour table is the program's one table: what a suite defines in
// its set-up, or a test in its own, is put back when the suite or the test
// ends, so that no test reads a colour another suite chose (a painter's own
// shade under a window's caption). A fixture that needs a colour defines it.
class KitColours : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_.emplace(); }
    void OnTestStart(const ::testing::TestInfo&) override { test_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { test_.reset(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { suite_.reset(); }

    std::optional<hlxtest::SavedKitColours> suite_, test_;
};

// With HLX_TEST_LEAKS set, the run names what a test leaves behind for the
// tests after it: the forms it left open and the league it left selected (a
// diagnostic of the run's order dependence; no test fails by it).
class LeftBehind : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        forms_ = kit::formNames();
        alias_ = gLeagueAlias;
        program_ = nb_prog_loc;
        data_ = nb_data_loc;
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        std::string left;
        for (const std::string& f : kit::formNames())
            if (std::find(forms_.begin(), forms_.end(), f) == forms_.end())
                left += " form " + f;
        if (gLeagueAlias != alias_)
            left += " league \"" + gLeagueAlias + "\"";
        if (nb_prog_loc != program_)
            left += " program folder \"" + nb_prog_loc + "\"";
        if (nb_data_loc != data_)
            left += " data folder \"" + nb_data_loc + "\"";
        if (!left.empty())
            std::printf("left behind by %s.%s:%s\n", test.test_suite_name(), test.name(), left.c_str());
        std::fflush(stdout);
    }

    std::vector<std::string> forms_;
    std::string alias_, program_, data_;
};

// A suite whose set-up failed has its tests skipped, and the test runner
// counts a skipped test as passed: the program ends with a failure at the
// first such test instead, before it is reported as skipped.
class SuiteSetUpFailure : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        if (suite && suite->ad_hoc_test_result().Failed()) {
            std::fprintf(stderr, "the set-up of %s failed: %s is not run\n", test.test_suite_name(), test.name());
            std::fflush(stdout);
            std::error_code ec;
            std::filesystem::remove_all(runtimeFolder(), ec); // _Exit runs no destructor
            std::_Exit(1);
        }
    }
};

// A run whose every case was skipped (a suite of the league server with no
// server started) and none failed says so on its last line, which the test
// runner reads as a skipped test (cmake/HlxSuiteTests.cmake); a run with a
// case that passed or failed is reported by its exit code alone.
class AllSkippedNote : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        if (unit.skipped_test_count() > 0 && unit.successful_test_count() == 0 && unit.failed_test_count() == 0)
            std::printf("every test of this run was skipped\n");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    settleTimeZone(); // before any thread starts
    // Qt's runtime folder and the single-instance locks (and those of the
    // programs a test runs) live in a folder of this run's own, removed at the
    // end: a run leaves nothing in the system's temp folder. The temp folder
    // of this process and of every program it runs is inside it too, so that
    // what they make there (the tests' folders, the chat attachments' folder,
    // the lock folder of a program run without a runtime folder) goes with
    // it, even when the one that made it ends without removing it.
    const hlxtest::TempDir runtime;
    runtimeFolder() = runtime.path();
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::filesystem::path temp = runtime.path() / "tmp";
    std::filesystem::create_directories(temp);
    ::setenv("TMPDIR", temp.c_str(), 1);
    // The key store and every per-user folder (configuration, caches, data,
    // state) are the run's own too, whatever the environment names: a test
    // that does not point the key store at a folder of its own, or lets go of
    // its folder, writes here and never into the developer's own key store
    // ($HLX_REGISTRY_DIR, $XDG_CONFIG_HOME/hlx or ~/.config/hlx) nor anywhere
    // under $HOME.
    for (const auto& [variable, folder] : {std::pair{"HLX_REGISTRY_DIR", "registry"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                           std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_DATA_HOME", "data"},
                                           std::pair{"XDG_STATE_HOME", "state"}}) {
        const std::filesystem::path own = runtime.path() / folder;
        std::filesystem::create_directories(own);
        ::setenv(variable, own.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kit::test::setScriptedBoxes(true);
    setBoxSink(&kit::msgBox);
    kit::test::setUnscriptedHandler(failOnUnscriptedBox);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptedBoxes);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SuiteSetUpFailure);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KitColours);
    if (std::getenv("HLX_TEST_LEAKS"))
        ::testing::UnitTest::GetInstance()->listeners().Append(new LeftBehind);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AllSkippedNote);
    return RUN_ALL_TESTS();
}
