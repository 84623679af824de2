// The program starts on what the data generator writes: start-up and the
// launcher's loading steps read every file they need from the generated data
// folder, so no message box is raised.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "datagen/lib/datafolder.h"
#include "frame/dispatch.h"
#include "frame/instance.h"
#include "frame/startup.h"
#include "app/startup_fixture.h"
#include "kit/application.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb_files.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "windows/portal/launcher.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "app/startup.h"

namespace {

namespace fs = std::filesystem;

class GeneratedFolderStart : public ::testing::Test {
protected:
    // One generated data folder for the whole binary.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<hlxtest::TempDir>();
        datagen::DataFolderOptions o;
        o.folder = folder_->path() / "data";
        o.seed = 5;
        o.photos = false;
        error_.clear();
        if (!datagen::generateDataFolder(o, nullptr, &error_) && error_.empty())
            error_ = "the generator failed";
        fs::create_directories(o.folder / "Leagues");
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // A copy of the generated folder for one start, less the files named.
    std::string dataFolderWithout(const std::vector<std::string>& missing)
    {
        const fs::path copy = env_.dir.path() / "data";
        fs::copy(folder_->path() / "data", copy, fs::copy_options::recursive);
        for (const std::string& f : missing)
            fs::remove(copy / f);
        return copy.string() + "/";
    }

    // Starts the program as its entry point does and waits for the
    // launcher's loading steps; the boxes raised on the way.
    std::vector<kit::test::RecordedBox> startAndCollectBoxes(const std::string& dataFolder)
    {
        env_.registerDataFolder(dataFolder);
        kit::test::takeRecordedBoxes();
        installStartupLinks();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        EZ_Main(0);
        EXPECT_TRUE(kit::formExists("FORM1")) << "the launcher did not open";
        // the loading steps follow the answer of the launcher's league server link
        EXPECT_TRUE(hlxtest::waitFor([] { return !launcherLinkPending() && (gLauncherAccess != 0 || !kit::formExists("FORM1")); }, std::chrono::seconds(60),
                                     hlxtest::Pump::Events, std::chrono::milliseconds(20)))
            << "the launcher's loading steps did not finish";
        auto boxes = kit::test::takeRecordedBoxes();
        kit::test::closeAllForms();
        kit::setCallbacks({});
        closeReferenceDatabases();
        instanceRelease();
        return boxes;
    }

    hlxtest::StartupEnv env_;
    static std::unique_ptr<hlxtest::TempDir> folder_;
    static std::string error_;
};
std::unique_ptr<hlxtest::TempDir> GeneratedFolderStart::folder_;
std::string GeneratedFolderStart::error_;

TEST_F(GeneratedFolderStart, NoBoxOnTheGeneratedFolderAndALoadFailureWithoutTheAnchors)
{
    ASSERT_EQ(error_, "");
    struct Case {
        std::vector<std::string> missing;
        std::vector<std::string> titles; // the boxes raised, in order
    } cases[] = {
        {{}, {}},
        {{"dat/graph_anchors.csv"}, {"Load Failure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.empty() ? "the whole folder" : c.missing.front());
        // a box that was not expected has no answer and fails the test on its own
        for (size_t i = 0; i < c.titles.size(); ++i)
            kit::test::scriptAnswer("OK");
        const auto boxes = startAndCollectBoxes(dataFolderWithout(c.missing));
        std::vector<std::string> titles;
        std::string said;
        for (const auto& b : boxes) {
            titles.push_back(b.title);
            said += "\n  \"" + b.title + "\": " + b.text;
        }
        EXPECT_EQ(titles, c.titles) << said;
        kit::test::clearScriptedAnswers();
        fs::remove_all(env_.dir.path() / "data");
    }
}

} // namespace
