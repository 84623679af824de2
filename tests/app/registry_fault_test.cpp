// A key store file that cannot be read, as the program's start-up links tell
// it: the program's error box and a line of its audit log, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup_fixture.h"
#include "app/startup_links.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/msgbox.h"
#include "platform/registry.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(StartupLinks, AKeyStoreFileThatCannotBeReadIsToldInTheErrorBoxAndTheAuditLog)
{
    hlxtest::StartupEnv program;
    installStartupLinks();
    nb_data_loc = program.dataFolder();
    fs::create_directories(nb_data_loc);
    const std::string key = "SOFTWARE\\Halcyra Sim Dozidevo";
    regWriteString(HKEY_CURRENT_USER, key, "username", "jdoe");
    // the file gives way to a folder of its name: it is there, and reads as no file does
    const fs::path file = registryFile(HKEY_CURRENT_USER);
    fs::remove(file);
    fs::create_directory(file);
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, key, "username"), "jdoe"); // as last read whole
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, key, "username"), "jdoe"); // told once
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kTitleError);
    const std::string told = "The program's settings file " + file.string() + " could not be read (Is a directory).";
    EXPECT_EQ(boxes[0].text.rfind(told, 0), 0u) << boxes[0].text;
    EXPECT_NE(hlxtest::readFile(fs::path(nb_data_loc) / "audit.txt").find("Key store: " + told), std::string::npos);
    fs::remove(file);
}

} // namespace
