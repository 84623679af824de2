// Sounds: a beep and a .wav file are asked for and recorded; without an
// audio device (or without the file) nothing is played, nothing is shown and
// the kit's log says why.
#include <gtest/gtest.h>

#include <cstdint>

#include "kit/kitlog.h"
#include "kit/msgbox.h"
#include "kit/sound.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"

namespace {

// A short, valid PCM .wav file: 8000 samples a second, 16 bits, mono.
std::string waveBytes(int samples)
{
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    const uint32_t data = static_cast<uint32_t>(samples) * 2;
    std::string out = "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                      le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4);
    for (int i = 0; i < samples; ++i)
        out += le(static_cast<uint32_t>(static_cast<int16_t>((i % 40 < 20) ? 6000 : -6000)) & 0xFFFF, 2);
    return out;
}

class KitSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::test::takeSounds();
        kit::test::forgetNoDeviceNote();
        kit::test::setScriptedBoxes(true);
        kit::setKitLog([this](const std::string& n) { notes.push_back(n); });
    }
    void TearDown() override
    {
        kit::setKitLog(nullptr);
    }
    std::vector<std::string> notes;
    hlxtest::TempDir tmp;
};

} // namespace

TEST_F(KitSound, SoundOutputModuleIsFound)
{
    EXPECT_TRUE(kit::test::soundOutputLoaded());
}

TEST_F(KitSound, BeepsAreRecordedWithTheirCodes)
{
    for (const char* code : {"S", "!", ""})
        kit::beep(code);
    kit::test::waitIdle();
    const auto seen = kit::test::takeSounds();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].isBeep);
    EXPECT_EQ(seen[0].what, "S");
    EXPECT_EQ(seen[1].what, "!");
    EXPECT_EQ(seen[2].what, "");
    EXPECT_TRUE(kit::test::recordedBoxes().empty());
}

TEST_F(KitSound, WaveFileIsPlayedOrQuietlyNoted)
{
    const std::string wav = tmp.write("xgr/mitt.wav", waveBytes(800)).string();
    const bool device = kit::soundAvailable();
    EXPECT_EQ(kit::playSound(wav, false), device);
    EXPECT_EQ(kit::playSound(wav, true), device);
    const auto seen = kit::test::takeSounds();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].isBeep);
    EXPECT_EQ(seen[0].what, wav);
    EXPECT_EQ(seen[0].heard, device);
    if (!device) {
        ASSERT_EQ(notes.size(), 1u) << "the missing device is noted once";
        EXPECT_NE(notes[0].find("no audio device"), std::string::npos) << notes[0];
    }
    EXPECT_TRUE(kit::test::recordedBoxes().empty()) << "no box, whatever happens";
}

TEST_F(KitSound, MissingFileIsNotedNotShown)
{
    const std::string missing = (tmp.path() / "xgr" / "none.wav").string();
    EXPECT_FALSE(kit::playSound(missing));
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.back().find("none.wav"), std::string::npos) << notes.back();
    const auto seen = kit::test::takeSounds();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].heard);
    EXPECT_TRUE(kit::test::recordedBoxes().empty());
}
