// The shared main of every test program: Qt runs offscreen, so windows can be
// built and drawn without a display, and message boxes are answered from a
// script instead of waiting for a person. The boxes of the layers below the
// windows reach the kit's box as they do in the program (frame/message.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "frame/globals.h"
#include "frame/message.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "platform/registry.h"
#include "platform/timestamps.h"
#include "support/kitcolours.h"
#include "support/programstate.h"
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

// The run's own key store (HLX_REGISTRY_DIR), set in main.
std::filesystem::path& runKeyStore()
{
    static std::filesystem::path folder;
    return folder;
}

// Every test starts from the same program-wide state, whatever the test
// before it did. Its key store is an empty folder of its own, removed when
// it ends: the window places, pages, column widths and choices one test
// stores are never what the next one reads, and a fixture that points the
// store elsewhere and lets go of it (the variable unset, the store then
// found in the per-user configuration folder) hands the next test no store
// of its own. The display settings a window reads as it opens (the list
// fonts and their fade-in, the fade's pause, the program's own pointers, the
// skin and its list colours) come back as the suite and the test found them,
// as the kit's colours do, and so do the kit's numbered fonts: a window
// defines its fonts as it opens, and a font one window defined (or changed)
// in one test was what a window of the next test drew or measured with, where
// it reads a number another window defines.
class KnownState : public ::testing::EmptyTestEventListener {
    using Display = hlxtest::SavedValues<int, int, int, int, int, std::array<int, 6>>;

    // the kit's fonts are put back when the values go
    struct Saved {
        Saved()
            : display(gListFont, gListFontSet, gTransitionDelay, gCustomPointers, gClassicSkin, gListColors),
              fonts(kit::definedFonts())
        {
        }
        ~Saved() { kit::restoreFonts(fonts); }
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;

        Display display;
        std::map<int, kit::FontDefinition> fonts;
    };

    static void save(std::optional<Saved>& into) { into.emplace(); }
    void OnTestSuiteStart(const ::testing::TestSuite&) override { save(suite_); }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        save(test_);
        keyStore_ = runtimeFolder() / "keystores" / std::to_string(++tests_);
        std::filesystem::create_directories(keyStore_);
        ::setenv("HLX_REGISTRY_DIR", keyStore_.c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        test_.reset();
        ::setenv("HLX_REGISTRY_DIR", runKeyStore().c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(keyStore_, ec);
    }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { suite_.reset(); }

    std::optional<Saved> suite_, test_;
    std::filesystem::path keyStore_;
    int tests_ = 0;
};

// With HLX_TEST_LEAKS set, the run names what a test leaves behind for the
// tests after it: the forms it left open, the league and folders it left
// selected, and the program-wide state a window reads as it opens (the key
// store's folder and values, the kit's fonts and event switches, the list
// font and fade settings, the skin, Qt's own font, grabs and pop-ups, the
// screen); a diagnostic of the run's order dependence, no test fails by it.
class LeftBehind : public ::testing::EmptyTestEventListener {
    using State = std::vector<std::pair<std::string, std::string>>;

    static std::string fileText(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static State state()
    {
        State s;
        s.emplace_back("league", gLeagueAlias);
        s.emplace_back("program folder", nb_prog_loc);
        s.emplace_back("data folder", nb_data_loc);
        s.emplace_back("key store folder", registryFolder().string());
        for (int32_t hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            s.emplace_back("key store values of " + registryFile(hive).filename().string(),
                           fileText(registryFile(hive)));
        for (int n = 0; n < 2048; ++n)
            if (kit::fontDefined(n))
                s.emplace_back("kit font " + std::to_string(n),
                               kit::fontFace(n) + " " + std::to_string(kit::fontPoints(n)));
        std::string switches;
        for (int n = 1; n <= 5; ++n)
            switches += std::to_string(kit::eventSwitch(static_cast<kit::EventSwitch>(n)));
        s.emplace_back("event switches", switches);
        s.emplace_back("list font set", std::to_string(gListFont) + "/" + std::to_string(gListFontSet));
        s.emplace_back("fade pause", std::to_string(gTransitionDelay));
        s.emplace_back("classic skin", std::to_string(gClassicSkin));
        s.emplace_back("own pointers", std::to_string(gCustomPointers));
        s.emplace_back("Qt font", QApplication::font().toString().toStdString());
        s.emplace_back("mouse grab", QWidget::mouseGrabber() ? "yes" : "");
        s.emplace_back("pop-up", QApplication::activePopupWidget() ? "yes" : "");
        std::vector<std::string> shown;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.push_back(std::string(w->metaObject()->className()) + " \"" +
                                w->windowTitle().toStdString() + "\"");
        std::sort(shown.begin(), shown.end());
        std::string windows;
        for (const std::string& w : shown)
            windows += (windows.empty() ? "" : ", ") + w;
        s.emplace_back("top-level windows shown", windows);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect g = screen ? screen->availableGeometry() : QRect();
        s.emplace_back("screen", std::to_string(g.width()) + "x" + std::to_string(g.height()));
        return s;
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        forms_ = kit::formNames();
        state_ = state();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        std::string left;
        for (const std::string& f : kit::formNames())
            if (std::find(forms_.begin(), forms_.end(), f) == forms_.end())
                left += " form " + f + ";";
        for (const auto& [what, value] : state()) {
            const auto before =
                std::find_if(state_.begin(), state_.end(), [&](const auto& e) { return e.first == what; });
            if (before == state_.end() || before->second != value)
                left += " " + what + (value.size() < 200 ? " (" + value + ")" : "") + ";";
        }
        if (!left.empty())
            std::printf("left behind by %s.%s:%s\n", test.test_suite_name(), test.name(), left.c_str());
        std::fflush(stdout);
    }

    std::vector<std::string> forms_;
    State state_;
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
    // (HLX_TEST_PLATFORM runs a case on another platform: "xcb" on a virtual X
    // screen, where no window becomes active by itself)
    const char* platform = std::getenv("HLX_TEST_PLATFORM");
    ::setenv("QT_QPA_PLATFORM", platform && *platform ? platform : "offscreen", 1);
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
    runKeyStore() = runtime.path() / "registry";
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
    // what a test leaves is seen after the state each test starts from is put back
    if (std::getenv("HLX_TEST_LEAKS"))
        ::testing::UnitTest::GetInstance()->listeners().Append(new LeftBehind);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KitColours);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KnownState);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AllSkippedNote);
    return RUN_ALL_TESTS();
}
