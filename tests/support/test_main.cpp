// The shared main of every test program: Qt runs offscreen, so windows can be
// built and drawn without a display, and message boxes are answered from a
// script instead of waiting for a person. The boxes of the layers below the
// windows reach the kit's box as they do in the program (frame/message.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "frame/message.h"
#include "kit/msgbox.h"

namespace {

void failOnUnscriptedBox(const kit::test::RecordedBox& box)
{
    ADD_FAILURE() << "a message box appeared with no scripted answer: title \"" << box.title
                  << "\", text \"" << box.text << "\"";
}

class ScriptedBoxes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kit::test::setScriptedBoxes(true);
    setBoxSink(&kit::msgBox);
    kit::test::setUnscriptedHandler(failOnUnscriptedBox);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptedBoxes);
    return RUN_ALL_TESTS();
}
