#pragma once
// What the tests of the replay windows share: the demo session's replays,
// written into the archive folder of a league folder of this process, the
// program-wide settings file kept as it was, and the kit's callbacks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/registry_replay.h"
#include "app/window_dispatch.h"
#include "demo.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "windows/replay/replay_viewer.h"

namespace replaywindows {

inline const std::string& demoReplays()
{
    static const std::string rows = [] {
        datagen::DemoOptions d;
        d.alias = "Heritage";
        d.photos = false;
        const datagen::GeneratedPacket p = datagen::demoPacket(d, d.day);
        for (const auto& [name, bytes] : p.members)
            if (name == "Last_GameSession_Replays.txt")
                return bytes;
        return std::string();
    }();
    return rows;
}

class ReplayWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReplayWindows();
        definePalette();
        ASSERT_FALSE(demoReplays().empty());
    }

    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueDir};
        nb_data_loc = hlxtest::fullDataFolder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        const std::string name = "ReplayWindows" + std::to_string(::getpid());
        gLeagueDir = "Leagues\\" + name + "\\";
        league_ = std::filesystem::path(nb_data_loc) / "Leagues" / name;
        std::filesystem::create_directories(league_ / "Archive");
        settingsFile_ = std::filesystem::path(nb_data_loc) / "settings.hlx";
        if (std::filesystem::exists(settingsFile_))
            settingsBytes_ = hlxtest::readFile(settingsFile_);
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        // no day of an earlier test
        replayArchives().forget();
        replayStepper().showDay(ReplayDay{}, -1);
    }

    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        replayArchives().forget();
        replayStepper().showDay(ReplayDay{}, -1);
        std::error_code ec;
        std::filesystem::remove_all(league_, ec);
        if (settingsBytes_)
            std::ofstream(settingsFile_, std::ios::binary | std::ios::trunc) << *settingsBytes_;
        else
            std::filesystem::remove(settingsFile_, ec);
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueDir = saved_[2];
    }

    void archive(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(league_ / "Archive" / name, std::ios::binary) << bytes;
    }

    // The viewer open on the demo session's first game.
    void openViewer() const
    {
        archive("Last_GameSession_Replays.txt", demoReplays());
        FORM91_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kReplayViewer.name()));
        ASSERT_GE(replayStepper().game(), 1);
    }

    std::array<std::string, 3> saved_;
    std::filesystem::path league_, settingsFile_;
    std::optional<std::string> settingsBytes_;
};

} // namespace replaywindows
