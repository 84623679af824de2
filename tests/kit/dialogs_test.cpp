// The input box, the file-save dialog and the font dialog answered by the
// test driver, from the GUI thread and from a worker.
#include <gtest/gtest.h>

#include <thread>

#include "kit/dialogs.h"
#include "kit/filedialog.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {
class KitDialogs : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ASSERT_TRUE(kit::test::scriptedBoxes()) << "the test program answers every dialog";
        kit::test::clearScriptedDialogs();
        kit::test::clearScriptedFileDialogs();
        kit::formCreate("FORM1", "HLX", 0, 0, 40, 20);
    }
    void TearDown() override
    {
        kit::test::clearScriptedDialogs();
        kit::test::clearScriptedFileDialogs();
        KitTest::TearDown();
    }
};
} // namespace

TEST_F(KitDialogs, InputBoxGivesTheAnswerOrEmptyOnCancel)
{
    struct Case {
        std::string script;
        bool cancel;
        bool scripted;
        bool masked;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"open sesame", false, true, true, "open sesame"},
        {"typed but cancelled", true, true, true, ""},
        {"", false, true, false, ""},            // an empty answer stays empty
        {"", false, false, false, ""},           // nothing scripted: the user cancels
        {"caf\xE9", false, true, false, "caf\xE9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        if (c.scripted)
            kit::test::scriptInputBox(c.script, c.cancel);
        EXPECT_EQ(kit::inputBox("FORM1", "Enter the administrator phrase", "Administrator", "default", c.masked),
                  c.answer);
        auto rec = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].ownerForm, "FORM1");
        EXPECT_EQ(rec[0].prompt, "Enter the administrator phrase");
        EXPECT_EQ(rec[0].title, "Administrator");
        EXPECT_EQ(rec[0].defaultText, "default");
        EXPECT_EQ(rec[0].masked, c.masked);
        EXPECT_EQ(rec[0].cancelled, c.cancel || !c.scripted);
    }
}

TEST_F(KitDialogs, InputBoxFromAWorkerIsAnsweredInOrder)
{
    kit::test::scriptInputBox("first");
    kit::test::scriptInputBox("second");
    std::string a, b;
    std::thread worker([&] {
        a = kit::inputBox("", "Prompt", "One");
        b = kit::inputBox("", "Prompt", "Two");
    });
    worker.join();
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
    auto rec = kit::test::takeRecordedInputBoxes();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].title, "One");
    EXPECT_EQ(rec[1].title, "Two");
}

TEST_F(KitDialogs, SaveAndOpenDialogsTakeTheScriptInTurnAndAreToldApart)
{
    kit::test::scriptFileDialog("/tmp/notes.txt");
    kit::test::scriptFileDialog("/tmp/logo.png");
    kit::test::scriptFileDialog("");
    struct Case {
        bool save;
        std::string answer;
    };
    const std::vector<Case> cases = {{true, "/tmp/notes.txt"}, {false, "/tmp/logo.png"}, {true, ""}, {true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::string got = c.save ? kit::fileSaveDialog("FORM1", "Save Notes", "Text Files|*.txt", "", "notes.txt")
                                 : kit::fileOpenDialog("FORM1", "Open Logo", "PNG Files|*.png");
        EXPECT_EQ(got, c.answer);
        auto rec = kit::test::takeRecordedFileDialogs();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].save, c.save);
        EXPECT_EQ(rec[0].title, c.save ? "Save Notes" : "Open Logo");
    }
}

TEST_F(KitDialogs, FontDialogChangesTheChoiceOnlyWhenAccepted)
{
    struct Case {
        kit::FontChoice script;
        bool cancel;
        bool accepted;
        kit::FontChoice after;
    };
    const kit::FontChoice start{"Georgia", 10, false, false};
    const std::vector<Case> cases = {
        {{"Segoe UI", 12, true, false}, false, true, {"Segoe UI", 12, true, false}},
        {{"Courier", 9, false, true}, true, false, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.face);
        kit::test::scriptFontDialog(c.script, c.cancel);
        kit::FontChoice choice = start;
        EXPECT_EQ(kit::fontDialog("FORM2", "Notebook Font", choice), c.accepted);
        EXPECT_EQ(choice.face, c.after.face);
        EXPECT_EQ(choice.points, c.after.points);
        EXPECT_EQ(choice.bold, c.after.bold);
        EXPECT_EQ(choice.italic, c.after.italic);
        auto rec = kit::test::takeRecordedFontDialogs();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].offered.face, "Georgia");
        EXPECT_EQ(rec[0].cancelled, c.cancel);
    }
}
