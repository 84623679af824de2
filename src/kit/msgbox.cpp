#include "kit/msgbox.h"

#include "kit/detail/core.h"
#include "kit/detail/scripted.h"
#include "platform/strings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace kit {
namespace {

std::mutex gBoxMutex; // guards everything below
bool gScripted = false;
std::deque<std::string> gBoxAnswers;
std::vector<test::RecordedBox> gBoxRecord;
test::UnscriptedHandler gUnscripted = nullptr;
std::function<void()> gWhenBoxWaits; // a test's act within the next box's wait (GUI thread only)

QString toScreen(const std::string& s)
{
    return detail::toQt(s);
}

// The captions of the buttons; a marker among them is no caption (the OK
// marker alone, "{OK}", is the one OK button, as no buttons are).
std::vector<std::string> splitButtons(const std::string& buttons)
{
    const std::string captions = msgBoxShownText(buttons);
    if (captions.empty())
        return {"OK"};
    return splitText(captions, '|');
}

// A box the owner can always put away unanswered: Escape, its close box and
// the window manager's close (Alt+F4) close it without choosing a button, on
// a box of one button as on one of many. (Qt's own box would answer such a
// close with its one button, and would refuse it on a box of several.)
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override { QDialog::closeEvent(e); }
};

// Runs the test's act once the box holds the keyboard (or has had its turns to take it).
void actWhenWaiting(QMessageBox& box, std::function<void()> act)
{
    auto* turn = new QTimer(&box);
    turn->setInterval(0);
    auto turns = std::make_shared<int>(0);
    QObject::connect(turn, &QTimer::timeout, &box, [&box, turn, turns, act = std::move(act)] {
        if (!box.isVisible() || (QApplication::activeWindow() != &box && ++*turns < 2000))
            return;
        turn->stop();
        act();
    });
    turn->start();
}

std::string showMessageBox(const std::string& parentForm, const std::string& title, const std::string& text,
                         const std::string& buttons, const std::string& picture)
{
    // the box is its owner's child: a window closed while the box waits (a
    // timer's or a job's close of the form under the box) takes the box with
    // it, so the box lives on the heap and is watched, never deleted twice.
    // Its owner is the window that holds the form (a page's or a client
    // area child's box is the main window's), centred over it on the screen.
    QPointer<Box> held = new Box(detail::ownerWindow(parentForm));
    Box& box = *held;
    box.setWindowTitle(toScreen(title));
    box.setText(toScreen(msgBoxShownText(text)));
    // its text may be selected and copied (an address or a file to open by hand)
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (text.find("{S}") != std::string::npos)
        box.setIcon(QMessageBox::Critical);
    else if (text.find("{!}") != std::string::npos)
        box.setIcon(QMessageBox::Warning);
    else if (text.find("{?}") != std::string::npos)
        box.setIcon(QMessageBox::Question);
    else if (text.find("{i}") != std::string::npos)
        box.setIcon(QMessageBox::Information);
    if (!picture.empty()) {
        QPixmap pixmap(detail::toQt(picture));
        if (!pixmap.isNull())
            box.setIconPixmap(pixmap);
    }
    std::vector<std::string> captions = splitButtons(buttons);
    std::vector<QAbstractButton*> made;
    for (const auto& c : captions)
        made.push_back(box.addButton(toScreen(c), QMessageBox::AcceptRole));
    box.setDefaultButton(static_cast<QPushButton*>(made.front()));
    // while it waits, the windows shown or brought forward stand under it (the forms keep a modal box in front)
    const unsigned forwardBefore = detail::formsBroughtForward();
    if (gWhenBoxWaits)
        actWhenWaiting(box, std::exchange(gWhenBoxWaits, nullptr));
    held->exec();
    if (!held)
        return std::string(); // gone with its owner, unanswered
    const std::unique_ptr<Box> done(held.data());
    // a window brought forward while the box stood (the result road's
    // reopened windows) stays in front of the box's owner, which the closing
    // box would else make the active window again
    if (detail::formsBroughtForward() != forwardBefore) {
        detail::bringForwardAgainSince(forwardBefore);
        // once more after the window system has given the owner its focus back
        QTimer::singleShot(0, [forwardBefore] { detail::bringForwardAgainSince(forwardBefore); });
    }
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return captions[i];
    return std::string(); // closed without an answer
}

} // namespace

std::string msgBoxPlain(const std::string& title, const std::string& text, const std::string& buttons)
{
    return msgBox("", title, text, buttons);
}

std::string msgBoxShownText(const std::string& text)
{
    std::string out = text;
    for (const char* m : {"{!}", "{i}", "{?}", "{S}", "{OK}"}) {
        size_t at;
        while ((at = out.find(m)) != std::string::npos)
            out.erase(at, std::char_traits<char>::length(m));
    }
    return out;
}

std::string msgBox(const std::string& parentForm, const std::string& title, const std::string& text,
                   const std::string& buttons)
{
    return msgBoxPicture(parentForm, title, text, buttons, "");
}

std::string msgBoxPicture(const std::string& parentForm, const std::string& title, const std::string& text,
                          const std::string& buttons, const std::string& picture)
{
    test::RecordedBox rec{parentForm, title, text, buttons, {}, picture};
    {
        std::unique_lock lock(gBoxMutex);
        if (gScripted) {
            std::vector<std::string> captions = splitButtons(buttons);
            if (gBoxAnswers.empty()) {
                rec.answer = captions.front();
                gBoxRecord.push_back(rec);
                auto handler = gUnscripted;
                lock.unlock();
                if (handler)
                    handler(rec);
                else
                    std::fprintf(stderr, "unscripted message box: %s: %s\n", title.c_str(), text.c_str());
                return rec.answer;
            }
            rec.answer = gBoxAnswers.front();
            gBoxAnswers.pop_front();
            gBoxRecord.push_back(rec);
            return rec.answer;
        }
    }
    // from a worker thread the box waits its turn behind the thread's other kit calls
    return detail::readOnGui<std::string>([&] { return showMessageBox(parentForm, title, text, buttons, picture); });
}

namespace test {

void setScriptedBoxes(bool on)
{
    std::lock_guard lock(gBoxMutex);
    gScripted = on;
}

bool scriptedBoxes()
{
    std::lock_guard lock(gBoxMutex);
    return gScripted;
}

void scriptAnswer(const std::string& caption) { detail::queueScripted(gBoxMutex, gBoxAnswers, caption); }

void clearScriptedAnswers()
{
    std::lock_guard lock(gBoxMutex);
    gBoxAnswers.clear();
}

std::vector<RecordedBox> recordedBoxes()
{
    std::lock_guard lock(gBoxMutex);
    return gBoxRecord;
}

std::vector<RecordedBox> takeRecordedBoxes() { return detail::takeRecorded(gBoxMutex, gBoxRecord); }

void setUnscriptedHandler(UnscriptedHandler h)
{
    std::lock_guard lock(gBoxMutex);
    gUnscripted = h;
}

void whenBoxWaits(std::function<void()> act)
{
    detail::checkGuiThread("whenBoxWaits");
    gWhenBoxWaits = std::move(act);
}

} // namespace test
} // namespace kit
