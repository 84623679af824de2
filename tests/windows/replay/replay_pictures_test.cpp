// The replay viewer's pictures in the program folder: the base-state
// pictures, and for the park of every generated replay (header field 21, a
// record of the data folder's park configuration) the park picture with its
// layout and reference pictures and a calibration line that places the labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "datafolder.h"
#include "engines/replay/replayrows.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "leaguedata/parkconfig.h"
#include "packet.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "windows/replay/field_painter.h"

namespace fs = std::filesystem;

namespace {

fs::path assets()
{
    return fs::path(HLX_SOURCE_DIR) / "assets";
}

std::string packetMember(const datagen::GeneratedPacket& p, const std::string& name)
{
    for (const auto& [n, bytes] : p.members)
        if (n == name)
            return bytes;
    return {};
}

// The picture named by record rec of a data folder's park configuration.
std::string pictureOfRecord(const std::string& dataFolder, int rec)
{
    std::ifstream f(fs::path(dataFolder) / "dat" / "hlxparkconfig.db", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t at = static_cast<size_t>(rec - 1) * kParkConfigRecLen;
    if (rec < 1 || at + kParkConfigRecLen > bytes.size())
        return {};
    return trimBlanks(decodeParkConfig(reinterpret_cast<const unsigned char*>(bytes.data() + at)).pictureFile);
}

} // namespace

TEST(ReplayPictures, EveryBaseStateHasItsPicture)
{
    const char* const states[] = {"empty",        "runner_1b",    "runner_2b",    "runner_3b",
                                  "runner_1b_2b", "runner_1b_3b", "runner_2b_3b", "bases_loaded"};
    for (const char* s : states)
        for (int outs = 0; outs <= 2; ++outs) {
            const std::string file = std::string(s) + "_o" + std::to_string(outs) + ".png";
            EXPECT_TRUE(fs::is_regular_file(assets() / "skn" / file)) << file;
        }
}

TEST(ReplayPictures, EveryReplayParkHasItsPicturesAndACalibration)
{
    datagen::DataFolderOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    const std::string folder = hlxtest::cachedDataFolder(o);
    const std::string replays = packetMember(datagen::generatePacket(datagen::PacketOptions{}), "Last_GameSession_Replays.txt");
    ASSERT_FALSE(replays.empty());
    const std::string calibration = (assets() / "xgr" / "park_calibration.txt").string();

    std::set<std::string> pictures;
    std::istringstream in(replays);
    std::string row;
    int games = 0;
    while (std::getline(in, row)) {
        if (!holdsMarkerOnce(row, "^"))
            continue;
        ++games;
        const int rec = replayWhole(row, kHdrParkRecord);
        const std::string picture = pictureOfRecord(folder, rec);
        ASSERT_FALSE(picture.empty()) << "record " << rec << " of game " << replayField(row, 1);
        pictures.insert(picture);
    }
    EXPECT_GT(games, 1);
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(fs::is_regular_file(assets() / "xgr" / picture));
        EXPECT_TRUE(fs::is_regular_file(assets() / "xgr" / parkLayoutFile(picture)));
        EXPECT_TRUE(fs::is_regular_file(assets() / "xgr" / parkReferenceFile(picture)));
        ParkCalibration c;
        ASSERT_TRUE(readParkCalibration(calibration, picture, c));
        EXPECT_EQ(calibrationUsablePoints(c), 12); // every point but the catcher's own spot
    }
}

TEST(ReplayPictures, AParkPictureOfTheProgramFolderCarriesItsLabels)
{
    definePalette();
    const std::string savedProg = nb_prog_loc;
    nb_prog_loc = assets().string() + "/";
    kit::formCreate(replaypanels::kViewer, "Replay", 0, 0, 120, 45);
    ASSERT_TRUE(kit::controlCreate(replaypanels::kViewer, replaypanels::kFieldView, kit::ControlKind::Canvas, "", 1, 1,
                                   100, 37.5));
    const ReplayFieldLabels labels = {"B. Batter", "L",        "R. First",  "",         "R. Third",
                                      "Pat",       "C. Catch", "F. First",  "S. Second", "T. Third",
                                      "S. Stop",   "L. Left",  "C. Centre", "R. Right"};
    setFieldLabels(labels);
    // the picture of the data folder's first park record, drawn from that record
    datagen::DataFolderOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    const std::string picture = pictureOfRecord(hlxtest::cachedDataFolder(o), 1);
    ASSERT_FALSE(picture.empty());
    parkViewShow(picture, 1);
    ASSERT_TRUE(gParkCalibration.valid);
    // the mound of the 640 x 400 picture drawn over 800 x 600: the pitcher's box there
    const FieldPointXY mound = gParkCalibration.at(FieldPoint::Mound);
    const int x = static_cast<int>(roundHalfEven(800.0f * (mound.x / gParkCalibration.imgw)));
    const int y = static_cast<int>(roundHalfEven(600.0f * (mound.y / gParkCalibration.imgh)));
    EXPECT_EQ(kit::canvasPixel(replaypanels::kViewer, replaypanels::kFieldView, x - 25, y), kit::colorValue(604));
    const hlxtest::TempDir tmp;
    EXPECT_TRUE(
        kit::canvasSave(replaypanels::kViewer, replaypanels::kFieldView, (tmp / "replay_park.png").string()));
    loadParkCalibration("", "");
    setFieldLabels(ReplayFieldLabels{});
    kit::formClose(replaypanels::kViewer);
    nb_prog_loc = savedProg;
}
