// Pictures decoded ahead on a worker: a later load of the same file gives
// what a load without it gives, for a picture, a missing file with and
// without a size, and a file asked for twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/pictures.h"
#include "kit_fixture.h"
#include "support/tempdir.h"

using namespace kittest;

namespace {

class KitPictures : public KitTest {};

struct Loaded {
    bool made = false;
    int width = 0, height = 0;
    kit::Colour corner = 0, middle = 0;
};

Loaded load(const std::string& file, int width, int height)
{
    Loaded l;
    const std::string pic = kit::pictureLoad(file, width, height);
    l.made = !pic.empty();
    if (l.made) {
        kit::pictureSize(pic, l.width, l.height);
        l.corner = kit::picturePixel(pic, 0, 0);
        l.middle = kit::picturePixel(pic, l.width / 2, l.height / 2);
        kit::pictureFree(pic);
    }
    return l;
}

TEST_F(KitPictures, PrefetchedFileLoadsAsWithoutIt)
{
    hlxtest::TempDir tmp;
    std::uint32_t* px = nullptr;
    const std::string made = kit::pictureCreate(6, 4, &px);
    ASSERT_NE(px, nullptr);
    for (int i = 0; i < 6 * 4; ++i)
        px[i] = 0xff000000u | static_cast<std::uint32_t>(i * 0x0a0b0c);
    const std::string png = (tmp.path() / "a.png").string();
    ASSERT_TRUE(kit::pictureSave(made, png));
    kit::pictureFree(made);
    const std::string missing = (tmp.path() / "missing.png").string();

    const struct {
        std::string file;
        int width, height;
    } cases[] = {{png, 0, 0}, {png, 3, 2}, {missing, 5, 3}, {missing, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        const Loaded plain = load(c.file, c.width, c.height);
        kit::picturePrefetch({c.file, c.file});
        const Loaded ahead = load(c.file, c.width, c.height);
        const Loaded again = load(c.file, c.width, c.height); // taken once: read from the file
        for (const Loaded& l : {ahead, again}) {
            EXPECT_EQ(l.made, plain.made);
            EXPECT_EQ(l.width, plain.width);
            EXPECT_EQ(l.height, plain.height);
            EXPECT_EQ(l.corner, plain.corner);
            EXPECT_EQ(l.middle, plain.middle);
        }
    }
    const Loaded whole = load(png, 0, 0);
    EXPECT_EQ(whole.width, 6);
    EXPECT_EQ(whole.height, 4);
    EXPECT_NE(whole.middle, whole.corner);
}

} // namespace
