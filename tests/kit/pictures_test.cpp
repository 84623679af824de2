// Pictures decoded ahead on a worker: a later load of the same file gives
// what a load without it gives, for a picture, a missing file with and
// without a size, and a file asked for twice. A file loaded again is what
// it was, whatever was drawn into the earlier picture, and a file written
// anew is read anew. A picture is read whatever its file's name says of its
// format. A file drawn at several sizes, and pictures made ahead on workers,
// give what loads of each alone give; a file scaled is not kept at its own
// size once no one holds it. The memory of pictures let go is given back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

std::string savedPicture(const std::string& file, int width, int height, std::uint32_t step)
{
    std::uint32_t* px = nullptr;
    const std::string made = kit::pictureCreate(width, height, &px);
    if (!px)
        return {};
    for (int i = 0; i < width * height; ++i)
        px[i] = 0xff000000u | static_cast<std::uint32_t>(i) * step;
    const bool saved = kit::pictureSave(made, file);
    kit::pictureFree(made);
    return saved ? file : std::string();
}

TEST_F(KitPictures, LoadedAgainIsTheFileNotWhatWasDrawnAndAFileWrittenAnewIsReadAnew)
{
    hlxtest::TempDir tmp;
    const std::string png = savedPicture((tmp.path() / "b.png").string(), 6, 4, 0x0a0b0c);
    ASSERT_FALSE(png.empty());
    const Loaded first = load(png, 3, 2);
    const std::string drawn = kit::pictureLoad(png, 3, 2);
    ASSERT_TRUE(kit::pictureDraw(drawn, [](kit::Surface& s) { s.fill(0, 0, 3, 2, kit::rgb(255, 0, 0)); }));
    EXPECT_EQ(kit::picturePixel(drawn, 0, 0), kit::rgb(255, 0, 0));
    const Loaded again = load(png, 3, 2);
    kit::pictureFree(drawn);
    EXPECT_EQ(again.corner, first.corner);
    EXPECT_EQ(again.middle, first.middle);

    ASSERT_EQ(savedPicture(png, 8, 5, 0x030201), png);
    const Loaded rewritten = load(png, 0, 0);
    EXPECT_EQ(rewritten.width, 8);
    EXPECT_EQ(rewritten.height, 5);
}

TEST_F(KitPictures, APictureIsReadWhateverItsNameSaysOfItsFormat)
{
    hlxtest::TempDir tmp;
    namespace fs = std::filesystem;
    const std::string png = savedPicture((tmp.path() / "c.png").string(), 7, 3, 0x050403);
    const std::string bmp = savedPicture((tmp.path() / "d.bmp").string(), 7, 3, 0x050403);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(bmp.empty());
    ASSERT_NE(fs::file_size(png), fs::file_size(bmp)); // two formats indeed
    // each one's bytes under the other's name, and under a name that says nothing
    fs::copy_file(png, tmp.path() / "png-bytes.bmp");
    fs::copy_file(bmp, tmp.path() / "bmp-bytes.png");
    fs::copy_file(png, tmp.path() / "png-bytes.PNG");
    fs::copy_file(bmp, tmp.path() / "bmp-bytes.dat");
    const Loaded want = load(png, 0, 0);
    ASSERT_TRUE(want.made);
    ASSERT_EQ(want.width, 7);
    for (const char* name : {"d.bmp", "png-bytes.bmp", "bmp-bytes.png", "png-bytes.PNG", "bmp-bytes.dat"}) {
        SCOPED_TRACE(name);
        const std::string file = (tmp.path() / name).string();
        int width = 0, height = 0;
        EXPECT_TRUE(kit::imageFileSize(file, width, height));
        EXPECT_EQ(width, 7);
        EXPECT_EQ(height, 3);
        const Loaded plain = load(file, 0, 0);
        kit::picturePrefetch({file});
        const Loaded ahead = load(file, 0, 0);
        for (const Loaded& l : {plain, ahead}) {
            EXPECT_TRUE(l.made);
            EXPECT_EQ(l.width, want.width);
            EXPECT_EQ(l.height, want.height);
            EXPECT_EQ(l.corner, want.corner);
            EXPECT_EQ(l.middle, want.middle);
        }
    }
}

} // namespace

// Of the pictures loaded lately that no one holds any longer, only the
// newest up to 2 MB stay for a later load of the same file: three pictures
// of 2.4 MB each, each freed before the next is loaded, leave none of the
// earlier two (a window at rest kept every banner it once showed). A
// picture still held stays shared whatever its size, and a small one freed
// stays too.
TEST_F(KitPictures, PicturesNoOneHoldsAreKeptUpToASmallSize)
{
    hlxtest::TempDir tmp;
    constexpr long long kBig = 800LL * 750 * 4; // bytes of a decoded 800 x 750 picture
    constexpr long long kSmall = 100LL * 50 * 4;
    std::string big[4];
    for (int i = 0; i < 4; ++i) {
        big[i] = savedPicture((tmp.path() / ("big" + std::to_string(i) + ".png")).string(), 800, 750,
                              0x010203u * static_cast<std::uint32_t>(i + 1));
        ASSERT_FALSE(big[i].empty());
    }
    const std::string small = savedPicture((tmp.path() / "small.png").string(), 100, 50, 0x0a0b0c);
    const std::string tiny = savedPicture((tmp.path() / "tiny.png").string(), 2, 1, 0x0a0b0c);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(tiny.empty());
    // the list filled with eight tiny pictures (loads of other tests pushed
    // out), which then stay as the only others: under 1 KiB in all
    std::vector<std::string> tinies;
    for (int w = 1; w <= 8; ++w)
        tinies.push_back(kit::pictureLoad(tiny, w, 1));
    for (const std::string& t : tinies) {
        ASSERT_FALSE(t.empty());
        kit::pictureFree(t);
    }
    const auto unheldIsAbout = [](long long want) {
        const long long unheld = kit::loadedPicturesUnheldBytes();
        return unheld >= want && unheld < want + 1024;
    };
    ASSERT_TRUE(unheldIsAbout(0));

    const std::string held = kit::pictureLoad(big[3]);
    ASSERT_FALSE(held.empty());
    for (int i = 0; i < 3; ++i) {
        const std::string pic = kit::pictureLoad(big[i]);
        ASSERT_FALSE(pic.empty());
        // while this one is held, of the others freed none is kept (each is over the size)
        EXPECT_TRUE(unheldIsAbout(0)) << i << ": " << kit::loadedPicturesUnheldBytes();
        kit::pictureFree(pic);
    }
    EXPECT_TRUE(unheldIsAbout(kBig)) << kit::loadedPicturesUnheldBytes(); // the last one, until the next load

    const std::string smallPic = kit::pictureLoad(small);
    ASSERT_FALSE(smallPic.empty());
    kit::pictureFree(smallPic);
    EXPECT_TRUE(unheldIsAbout(kSmall)) << kit::loadedPicturesUnheldBytes(); // the big one went, the small one stays

    kit::pictureFree(held); // kept while held: freed now, it is the list's only copy
    EXPECT_TRUE(unheldIsAbout(kBig + kSmall)) << kit::loadedPicturesUnheldBytes();
    const std::string again = kit::pictureLoad(big[3]);
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(unheldIsAbout(kSmall)) << kit::loadedPicturesUnheldBytes(); // held again, shared with the list
    kit::pictureFree(again);

    // a small picture loaded without being remembered is not kept once freed
    // (a small one remembered would be)
    const long long before = kit::loadedPicturesUnheldBytes();
    const std::string tinyOnce = kit::pictureLoad(tiny, 20, 20, true, false);
    ASSERT_FALSE(tinyOnce.empty());
    kit::pictureFree(tinyOnce);
    EXPECT_EQ(kit::loadedPicturesUnheldBytes(), before);
}

namespace {

// Every pixel of a loaded picture, row by row; empty when none was made.
std::vector<kit::Colour> pixelsOf(const std::string& file, int width, int height)
{
    std::vector<kit::Colour> pixels;
    const std::string pic = kit::pictureLoad(file, width, height);
    int w = 0, h = 0;
    if (pic.empty() || !kit::pictureSize(pic, w, h))
        return pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(kit::picturePixel(pic, x, y));
    kit::pictureFree(pic);
    return pixels;
}

} // namespace

// A file drawn at several sizes is decoded once for all of them: each size
// is what a first load of the same bytes at that size gives (copies of the
// file, each loaded once), and the file at its own size too.
TEST_F(KitPictures, AFileAtSeveralSizesIsEachSizeAsLoadedAlone)
{
    hlxtest::TempDir tmp;
    namespace fs = std::filesystem;
    const std::string png = savedPicture((tmp.path() / "several.png").string(), 40, 30, 0x0a0b0c);
    ASSERT_FALSE(png.empty());
    const struct {
        int width, height;
    } sizes[] = {{61, 35}, {17, 9}, {40, 30}, {0, 12}, {0, 0}};
    std::vector<std::vector<kit::Colour>> alone;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const std::string copy = (tmp.path() / ("alone" + std::to_string(i) + ".png")).string();
        fs::copy_file(png, copy);
        alone.push_back(pixelsOf(copy, sizes[i].width, sizes[i].height));
        ASSERT_FALSE(alone.back().empty());
    }
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(std::to_string(sizes[i].width) + "x" + std::to_string(sizes[i].height));
        EXPECT_EQ(pixelsOf(png, sizes[i].width, sizes[i].height), alone[i]);
    }
}

// Pictures made ahead on workers (several sizes of one file, a second file,
// a size asked twice, a file that is not there) are what loads without them
// give, whether the load comes while they are being made or after.
TEST_F(KitPictures, PreparedPicturesLoadAsWithoutThem)
{
    hlxtest::TempDir tmp;
    namespace fs = std::filesystem;
    const std::string first = savedPicture((tmp.path() / "first.png").string(), 48, 32, 0x030507);
    const std::string second = savedPicture((tmp.path() / "second.bmp").string(), 25, 40, 0x070503);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const std::string missing = (tmp.path() / "missing.png").string();
    const struct {
        std::string file;
        int width, height;
    } cases[] = {{first, 90, 51}, {first, 31, 20}, {second, 13, 27}, {first, 90, 51}, {missing, 10, 10}};
    std::vector<std::vector<kit::Colour>> plain;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // a copy of the file of its own, loaded once without anything made ahead
        const std::string copy = (tmp.path() / ("plain" + std::to_string(i))).string() +
                                 fs::path(cases[i].file).extension().string();
        if (fs::exists(cases[i].file))
            fs::copy_file(cases[i].file, copy);
        plain.push_back(pixelsOf(copy, cases[i].width, cases[i].height));
    }
    std::vector<kit::PictureAtSize> ahead;
    for (const auto& c : cases)
        ahead.push_back({c.file, c.width, c.height});
    kit::picturePrefetch({second});
    kit::picturePrepare(ahead);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::to_string(round) + ": " + cases[i].file + " " + std::to_string(cases[i].width) + "x" +
                         std::to_string(cases[i].height));
            EXPECT_EQ(pixelsOf(cases[i].file, cases[i].width, cases[i].height), plain[i]);
        }
    }
    // the blank picture of a file that is not there has the size asked
    EXPECT_EQ(plain.back().size(), 100u);
}

// A file loaded at a size other than its own is decoded for it, but its
// pixels at its own size are not kept once no one holds them: of it, the
// recent loads keep the picture asked for alone. Asked for at its own size,
// the file is kept as any picture is.
TEST_F(KitPictures, AFileScaledIsNotKeptAtItsOwnSize)
{
    hlxtest::TempDir tmp;
    const std::string png = savedPicture((tmp.path() / "source.png").string(), 200, 100, 0x0a0b0c);
    const std::string tiny = savedPicture((tmp.path() / "tiny.png").string(), 2, 1, 0x0a0b0c);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(tiny.empty());
    // the list filled with tiny pictures first (loads of other tests pushed out)
    for (int w = 1; w <= 8; ++w)
        kit::pictureFree(kit::pictureLoad(tiny, w, 1));
    const auto unheldIsAbout = [](long long want) {
        const long long unheld = kit::loadedPicturesUnheldBytes();
        return unheld >= want && unheld < want + 1024;
    };
    ASSERT_TRUE(unheldIsAbout(0));

    const std::string scaled = kit::pictureLoad(png, 50, 20);
    ASSERT_FALSE(scaled.empty());
    kit::pictureFree(scaled);
    EXPECT_TRUE(unheldIsAbout(50LL * 20 * 4)) << kit::loadedPicturesUnheldBytes();

    const std::string whole = kit::pictureLoad(png);
    ASSERT_FALSE(whole.empty());
    kit::pictureFree(whole);
    EXPECT_TRUE(unheldIsAbout(50LL * 20 * 4 + 200LL * 100 * 4)) << kit::loadedPicturesUnheldBytes();
}

namespace {

// The process's resident memory in KiB.
long residentKib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// Pictures made on a worker and let go between pictures still held leave
// their memory in the heap, where no freeing gives it back (the pictures
// held on either side keep the heap from shrinking): giving the free memory
// back returns it to the system, and the pictures held keep their pixels.
TEST_F(KitPictures, MemoryOfPicturesLetGoIsGivenBack)
{
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own, which the C library's heap trim does not reach";
#endif
    constexpr int kPictures = 24; // of 1 MiB each
    // as in the program once it has let go of its first pictures: a block
    // larger than a picture, mapped by the C library and freed, raises its
    // mapping threshold above a picture's size, so that pictures are made in
    // the heap (a test run alone has freed none yet)
    void* volatile large = std::malloc(size_t{4} << 20);
    std::free(large);
    std::vector<std::string> made;
    std::thread worker([&made] {
        for (int i = 0; i < kPictures; ++i) {
            std::uint32_t* pixels = nullptr;
            made.push_back(kit::pictureCreate(512, 512, &pixels));
            if (pixels)
                for (int p = 0; p < 512 * 512; ++p)
                    pixels[p] = 0x00102030u + static_cast<std::uint32_t>(i);
        }
    });
    worker.join();
    for (const std::string& name : made)
        ASSERT_FALSE(name.empty());
    // every other picture let go: half of them, each between two still held
    for (int i = 0; i < kPictures; i += 2)
        kit::pictureFree(made[static_cast<size_t>(i)]);
    const long before = residentKib();
    kit::picturesMemoryRelease();
    const long after = residentKib();
    EXPECT_GE(before - after, 8 * 1024) << before << " KiB before, " << after << " KiB after";
    for (int i = 1; i < kPictures; i += 2) {
        const std::string& held = made[static_cast<size_t>(i)];
        const std::uint32_t* pixels = kit::picturePixels(held);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels[512 * 512 - 1] & 0xffffffu, 0x102030u + static_cast<unsigned>(i)) << i;
        kit::pictureFree(held);
    }
}
