#include "kit/msgbox.h"

#include "kit/detail/core.h"
#include "kit/detail/scripted.h"
#include "platform/strings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <mutex>

namespace kit {
namespace {

std::mutex gBoxMutex; // guards everything below
bool gScripted = false;
std::deque<std::string> gBoxAnswers;
std::vector<test::RecordedBox> gBoxRecord;
test::UnscriptedHandler gUnscripted = nullptr;

QString toScreen(const std::string& s)
{
    return detail::toQt(s);
}

std::vector<std::string> splitButtons(const std::string& buttons)
{
    if (buttons.empty())
        return {"OK"};
    return splitText(buttons, '|');
}

std::string showMessageBox(const std::string& parentForm, const std::string& title, const std::string& text,
                         const std::string& buttons, const std::string& picture)
{
    detail::Form* owner = parentForm.empty() ? nullptr : detail::findForm(parentForm);
    QMessageBox box(owner && !owner->closing ? owner->window.data() : nullptr);
    box.setWindowTitle(toScreen(title));
    box.setText(toScreen(msgBoxShownText(text)));
    if (text.find("{!}") != std::string::npos)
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
    box.exec();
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
    return captions.back();
}

} // namespace

std::string msgBoxPlain(const std::string& title, const std::string& text, const std::string& buttons)
{
    return msgBox("", title, text, buttons);
}

std::string msgBoxShownText(const std::string& text)
{
    std::string out = text;
    for (const char* m : {"{!}", "{i}", "{?}", "{OK}"}) {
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

} // namespace test
} // namespace kit
