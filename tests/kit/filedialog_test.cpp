// The kit's file-open dialog in scripted mode, files dropped on a form and
// the clipboard's text.
#include <gtest/gtest.h>

#include "kit/filedialog.h"
#include "kit/filedialog_exchange.h"
#include "kit/forms.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {

class KitExchange : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::test::clearScriptedFileDialogs();
        kit::formCreate("FORM21", "Team Customization", 0, 0, 40, 20);
    }
    void TearDown() override
    {
        kit::test::clearScriptedFileDialogs();
        KitTest::TearDown();
    }
};

TEST(KitFileDialog, FilterPairsBecomeNamedMasks)
{
    struct Case {
        const char* filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"PNG Files|*.png", {"PNG Files (*.png)"}},
        {"Pictures|*.png;*.jpg|All Files|*.*", {"Pictures (*.png *.jpg)", "All Files (*.*)"}},
        {"Lonely description", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::fileDialogFilters(c.filter), c.expected) << c.filter;
}

TEST_F(KitExchange, ScriptedDialogsAnswerInTurnThenCancel)
{
    kit::test::scriptFileDialog("/tmp/one.png");
    kit::test::scriptFileDialog("");
    EXPECT_EQ(kit::fileOpenDialog("FORM21", "Import Team Logo", "PNG Files|*.png"), "/tmp/one.png");
    EXPECT_EQ(kit::fileOpenDialog("FORM21", "Import Team Logo", "PNG Files|*.png"), "");
    EXPECT_EQ(kit::fileOpenDialog("", "Other", "All|*.*"), "") << "no answer left reads as a cancel";
    const auto shown = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].ownerForm, "FORM21");
    EXPECT_EQ(shown[0].title, "Import Team Logo");
    EXPECT_EQ(shown[0].filter, "PNG Files|*.png");
    EXPECT_EQ(shown[2].title, "Other");
    EXPECT_TRUE(kit::test::takeRecordedFileDialogs().empty());
}

TEST_F(KitExchange, DropsReachOnlyAFormThatAcceptsFiles)
{
    EXPECT_FALSE(kit::formAcceptsFiles("FORM21"));
    EXPECT_FALSE(kit::test::dropFiles("FORM21", {"/tmp/a.png"}));
    EXPECT_TRUE(seenOf(kit::EvFilesDropped).empty());

    kit::formAcceptFiles("form21", true); // names are found in any case
    EXPECT_TRUE(kit::formAcceptsFiles("FORM21"));
    EXPECT_TRUE(kit::test::dropFiles("FORM21", {"/tmp/a.png", "/tmp/b c.png"}));
    const auto drops = seenOf(kit::EvFilesDropped);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], (Seen{"FORM21", 0, kit::EvFilesDropped, 2}));
    EXPECT_EQ(kit::droppedFiles(), "/tmp/a.png|/tmp/b c.png");

    kit::formAcceptFiles("FORM21", false);
    EXPECT_FALSE(kit::test::dropFiles("FORM21", {"/tmp/c.png"}));
    EXPECT_EQ(seenOf(kit::EvFilesDropped).size(), 1u);
    EXPECT_FALSE(kit::test::dropFiles("FORM99", {"/tmp/c.png"}));
}

TEST_F(KitExchange, ClipboardKeepsTheProgramsText)
{
    const std::string text = "Generate one logo for \"Caf\xe9\".\r\nSecond line \x95";
    kit::clipboardSetText(text);
    EXPECT_EQ(kit::clipboardText(), text);
    kit::clipboardSetText("");
    EXPECT_EQ(kit::clipboardText(), "");
}

} // namespace
