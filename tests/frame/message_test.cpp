// Where the program's boxes go: the sink the program installs (here a sink of
// the test's own, and the kit's box), or, with none, one line of the audit
// log answered with the box's first button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/msgbox.h"
#include "platform/runtime_error.h"
#include "support/tempdir.h"

namespace {

struct Box {
    std::string parent, title, text, buttons;
    bool operator==(const Box&) const = default;
};
std::vector<Box> gBoxes;

std::string recordBox(const std::string& parent, const std::string& title, const std::string& text,
                      const std::string& buttons)
{
    gBoxes.push_back({parent, title, text, buttons});
    return "Later";
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = boxSink();
        gBoxes.clear();
        nb_data_loc = tmp.str();
    }
    void TearDown() override
    {
        setBoxSink(saved_);
        nb_data_loc.clear();
        gInstallCode.clear();
    }
    std::string auditText() const
    {
        const auto file = tmp / "audit.txt";
        return std::filesystem::exists(file) ? hlxtest::readFile(file) : std::string();
    }
    hlxtest::TempDir tmp;
    BoxSink saved_ = nullptr;
};

} // namespace

TEST_F(MessageBoxes, EveryBoxReachesTheInstalledSinkWithItsAnswer)
{
    setBoxSink(recordBox);
    gInstallCode = "s3cret-code";
    EXPECT_EQ(showBox("FORM9", "Box Score Load Result", "No file{!}", "OK"), "Later");
    EXPECT_EQ(showMessage("login with s3cret-code failed", 1), 0);
    EXPECT_FALSE(trapErrorsVoid("readTeam", [] { raiseError(53); }));
    EXPECT_EQ(gBoxes, (std::vector<Box>{{"FORM9", "Box Score Load Result", "No file{!}", "OK"},
                                        {"", "Message - CRITICAL", "login with ******** failed", ""},
                                        {"", "Error Message", "Error  53 in readTeam().", ""}}));
    EXPECT_EQ(auditText(), "") << "an installed sink takes the box instead of the audit log";
}

TEST_F(MessageBoxes, WithoutASinkABoxIsOneAuditLineAnsweredWithItsFirstButton)
{
    setBoxSink(nullptr);
    gInstallCode = "s3cret-code";
    struct Case {
        const char* title;
        const char* text;
        const char* buttons;
        const char* answer;
        const char* line; // the end of the audit line
    } cases[] = {
        {"Registry Alert!!!", "A data directory is missing.", "", "OK", "Box Registry Alert!!!: A data directory is missing."},
        {"Trade", "Send it?{?}", "Send|Cancel", "Send", "Box Trade: Send it?{?}"},
        {"", "code s3cret-code", "OK", "OK", "Box : code ********"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::filesystem::remove(tmp / "audit.txt");
        EXPECT_EQ(showBox("FORM1", c.title, c.text, c.buttons), c.answer);
        const std::string log = auditText();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
        EXPECT_EQ(log.find("\r\n"), log.size() - 2) << "one line";
        EXPECT_TRUE(log.substr(0, log.size() - 2).ends_with(c.line)) << log;
    }
    // the error trap's box goes the same way
    std::filesystem::remove(tmp / "audit.txt");
    EXPECT_EQ(trapErrors("readTeam", -1, []() -> int { raiseError(9); }), -1);
    EXPECT_TRUE(auditText().find("Box Error Message: Error  9 in readTeam().") != std::string::npos) << auditText();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "no kit box without the kit's sink";
}

TEST_F(MessageBoxes, TheKitsBoxAsTheSinkShowsTheBoxAsTheKitRecordsIt)
{
    setBoxSink(&kit::msgBox);
    kit::test::scriptAnswer("Cancel");
    EXPECT_EQ(showBox("FORM1", "Error", "Err=53 Can't Read Record", "OK|Cancel"), "Cancel");
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM1");
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "Err=53 Can't Read Record");
    EXPECT_EQ(boxes[0].buttons, "OK|Cancel");
    EXPECT_EQ(auditText(), "");
}
