// What one test of the window suites leaves for the next: each test starts
// with an empty key store of its own and the display settings as the program
// starts with them, whatever the test before it stored or set, and a key
// store a test points to for a while is let go to the one it had before.
// The two cases do the same to each other, so a shuffled run has each of them
// follow the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/skins.h"
#include "frame/startup.h"
#include "platform/registry.h"
#include "support/programstate.h"
#include "support/tempdir.h"

namespace {

constexpr const char* kLeftValue = "left by a test";

// Asserts the state every test starts from, then leaves another behind.
void startsKnownThenLeavesItsOwn(const std::string& test)
{
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, kLeftValue), "");
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, kLeftValue), "");
    EXPECT_EQ(gListFontSet, 0);
    EXPECT_EQ(gTransitionDelay, 0);
    EXPECT_EQ(gCustomPointers, 0);
    EXPECT_EQ(gClassicSkin, 0);
    // what the windows store as they close (a place, a page, a choice) and set as they open
    regWriteString(HKEY_CURRENT_USER, kProgramKey, kLeftValue, test);
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kLeftValue, test);
    ASSERT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, kLeftValue), test);
    gListFontSet = 1;
    gTransitionDelay = 15;
    gCustomPointers = 1;
    applySkin(true);
}

} // namespace

TEST(EachTestStartsFromAKnownState, FirstOfTwo) { startsKnownThenLeavesItsOwn("first"); }

TEST(EachTestStartsFromAKnownState, SecondOfTwo) { startsKnownThenLeavesItsOwn("second"); }

// A key store pointed to for part of a test gives the test back the store it
// had, not the per-user folder's.
TEST(EachTestStartsFromAKnownState, AScopedKeyStoreGivesBackTheOneBefore)
{
    const std::filesystem::path before = registryFolder();
    regWriteString(HKEY_CURRENT_USER, kProgramKey, kLeftValue, "before");
    {
        const hlxtest::TempDir tmp;
        const hlxtest::ScopedRegistry scoped(tmp.path() / "reg");
        EXPECT_EQ(registryFolder(), tmp.path() / "reg");
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, kLeftValue), "");
    }
    EXPECT_EQ(registryFolder(), before);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, kLeftValue), "before");
}
