// Image list 1 and the program's pointers, as start-up builds them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/statusimages.h"
#include "frame/tables.h"
#include "kit/cursors.h"
#include "kit/draw.h"
#include "kit/forms.h"
#include "kit/controls.h"
#include "kit/pictures.h"

namespace {

const ImageListEntry& entry(const std::string& name)
{
    for (const ImageListEntry& e : kImageList1)
        if (name == e.resource)
            return e;
    throw std::runtime_error("no status picture " + name);
}

// Which channel leads at the picture's centre.
char leadingChannel(const std::string& name, int x, int y)
{
    std::string p = statusImageDraw(entry(name));
    kit::Colour c = kit::picturePixel(p, x, y);
    kit::pictureFree(p);
    int r = kit::redOf(c), g = kit::greenOf(c), b = kit::blueOf(c);
    if (r > g && r > b)
        return 'r';
    if (g > r && g > b)
        return 'g';
    return b > r && b > g ? 'b' : '?';
}

std::string pixels(const std::string& name)
{
    std::string p = statusImageDraw(entry(name));
    std::string out;
    for (int y = 0; y < kStatusImageSize; ++y)
        for (int x = 0; x < kStatusImageSize; ++x)
            out += std::to_string(kit::picturePixel(p, x, y)) + ",";
    kit::pictureFree(p);
    return out;
}

} // namespace

TEST(StatusImages, ImageListOneHoldsEveryPictureOfTheTable)
{
    EXPECT_EQ(statusImagesBuild(), kImageList1Count);
    // built again, it is replaced rather than grown
    EXPECT_EQ(statusImagesBuild(), kImageList1Count);
}

TEST(StatusImages, ReliefLampsShowTheirColours)
{
    EXPECT_EQ(leadingChannel("$GREENRPL", 8, 10), 'g');
    EXPECT_EQ(leadingChannel("$REDRPL", 8, 10), 'r');
    EXPECT_EQ(leadingChannel("$FLAGGREEN", 9, 5), 'g');
    EXPECT_EQ(leadingChannel("$FLAGRED", 9, 5), 'r');
}

TEST(StatusImages, BlankIsAllMaskAndNamedPicturesDiffer)
{
    const ImageListEntry& blank = entry("$BLANK");
    std::string p = statusImageDraw(blank);
    for (int y = 0; y < kStatusImageSize; ++y)
        for (int x = 0; x < kStatusImageSize; ++x)
            ASSERT_EQ(kit::picturePixel(p, x, y), blank.maskColor) << x << "," << y;
    kit::pictureFree(p);

    std::set<std::string> seen;
    for (const char* name : {"$GREENRPL", "$YELLOWRPL", "$REDRPL", "$INJURY", "$WAIVABLE", "$FLAGRED", "$FLAGGREEN",
                             "$ARROWUP", "$ARROWDOWN", "$THUMBUP", "$THUMBDOWN", "$LOCK", "$MEDAL", "$HELP"})
        EXPECT_TRUE(seen.insert(pixels(name)).second) << name << " looks like another picture";
}

TEST(ProgramCursors, PointersLoadAndAreSetOnControls)
{
    EXPECT_EQ(programCursorsLoad(), 8);
    for (int n = 13; n <= 20; ++n)
        EXPECT_TRUE(kit::cursorLoaded(n)) << n;
    EXPECT_FALSE(kit::cursorLoaded(21));

    kit::formCreate("CURSORTEST", "Pointers", 0, 0, 40, 10);
    ASSERT_TRUE(kit::controlCreate("CURSORTEST", 100, kit::ControlKind::Button, "Go", 1, 1, 10, 2));
    EXPECT_TRUE(kit::setCursor("CursorTest", 100, 15));
    EXPECT_EQ(kit::cursorOf("CURSORTEST", 100), 15);
    EXPECT_FALSE(kit::setCursor("CURSORTEST", 100, 21)) << "an unloaded pointer was set";
    EXPECT_EQ(kit::cursorOf("CURSORTEST", 100), 15);
    EXPECT_TRUE(kit::setCursor("CURSORTEST", 0, 19));
    EXPECT_EQ(kit::cursorOf("CURSORTEST", 0), 19);
    kit::formClose("CURSORTEST");
}
