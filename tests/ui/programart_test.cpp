// The program's own pictures: the resources known by name load from the
// program folder, and the folder holds the pictures the manager controls
// window paints, at the sizes it paints them.
#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <string>

#include "frame/globals.h"
#include "kit/pictures.h"
#include "support/tempdir.h"
#include "ui/programart.h"

namespace {

const std::string kAssets = std::string(HLX_SOURCE_DIR) + "/assets/";

// The program folder for one test.
class ProgramArt : public ::testing::Test {
protected:
    void SetUp() override { saved_ = nb_prog_loc; }
    void TearDown() override { nb_prog_loc = saved_; }
    std::string saved_;
};

} // namespace

// The corner icons of a dragged player's tile are 24 x 24 pictures with a
// see-through corner and a drawn middle, each its own; unknown names and a
// program folder without the files give no picture.
TEST_F(ProgramArt, DragCornerIconsLoadByName)
{
    nb_prog_loc = kAssets;
    struct Case {
        const char* resource;
        const char* file;
        int size;
    };
    const Case cases[] = {{"$HLXICON1", "skn/hlxicon1.png", 64},
                          {"$HLXICON2", "skn/hlxicon2.png", 64},
                          {"$HLXICONUPDOWN", "skn/hlxicon_updown.png", 24},
                          {"$HLXICONLEFT", "skn/hlxicon_left.png", 24},
                          {"$HLXICONTOUCH", "skn/hlxicon_touch.png", 24}};
    std::set<std::string> looks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        const std::string pic = programPicture(c.resource);
        ASSERT_FALSE(pic.empty());
        int w = 0, h = 0;
        EXPECT_TRUE(kit::pictureSize(pic, w, h));
        EXPECT_EQ(w, c.size);
        EXPECT_EQ(h, c.size);
        kit::pictureFree(pic);
        const QImage img(QString::fromStdString(kAssets + c.file));
        ASSERT_FALSE(img.isNull());
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 40) << "a see-through corner";
        EXPECT_EQ(qAlpha(img.pixel(c.size / 2, c.size / 2)), 255) << "a drawn middle";
        looks.insert(std::string(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(looks.size(), std::size(cases)) << "every icon its own";

    EXPECT_EQ(programPicture("$HLXICONRIGHT"), "");
    EXPECT_EQ(programPicture(""), "");
    hlxtest::TempDir empty;
    nb_prog_loc = empty.str();
    EXPECT_EQ(programPicture("$HLXICONTOUCH"), "");
}

// The header banner has the header canvas's shape (1013 x 76 pixels); the tab
// backdrops and the state signs are pictures of their own, the signs with a
// see-through corner, each sign its own.
TEST(ManagerArt, PicturesOfTheManagerWindowAreInTheProgramFolder)
{
    struct Case {
        const char* file;
        int w, h;
        bool sign;
    };
    const Case cases[] = {{"skn/mgrsuite.jpg", 1013, 76, false},
                          {"skn/reserve_rosterBg.jpg", 1000, 560, false},
                          {"skn/draft_plannerBg.jpg", 1000, 560, false},
                          {"skn/open.png", 160, 64, true},
                          {"skn/closed.png", 160, 64, true},
                          {"skn/unavailable.png", 160, 64, true},
                          {"skn/opens_after_draft.png", 160, 64, true},
                          {"skn/trash.png", 32, 32, true}};
    std::set<std::string> looks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage img(QString::fromStdString(kAssets + c.file));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), c.w);
        EXPECT_EQ(img.height(), c.h);
        if (c.sign) {
            EXPECT_TRUE(img.hasAlphaChannel());
            EXPECT_LT(qAlpha(img.pixel(0, 0)), 40);
        }
        // drawn, not one flat colour
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 3u);
        looks.insert(std::string(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(looks.size(), std::size(cases));
}
