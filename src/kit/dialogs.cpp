// The input box and the font dialog over Qt's dialogs, with their scripted mode.
#include "kit/dialogs.h"

#include <QFont>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>

#include <deque>
#include <mutex>
#include <optional>

#include "kit/detail/core.h"
#include "kit/detail/scripted.h"
#include "kit/msgbox.h"

namespace kit {
namespace {

struct InputAnswer {
    std::string text;
    bool cancel = false;
};
struct FontAnswer {
    FontChoice choice;
    bool cancel = false;
};

std::mutex gInputMutex; // guards the lists below
std::deque<InputAnswer> gInputAnswers;
std::vector<test::RecordedInputBox> gInputRecord;
std::deque<FontAnswer> gFontAnswers;
std::vector<test::RecordedFontDialog> gFontRecord;

} // namespace

std::string inputBox(const std::string& ownerForm, const std::string& prompt, const std::string& title,
                     const std::string& defaultText, bool masked)
{
    if (test::scriptedBoxes()) {
        std::lock_guard lock(gInputMutex);
        const InputAnswer a = detail::nextScripted(gInputAnswers, {"", true}); // nothing scripted: the user cancels
        std::string answer = a.cancel ? std::string() : a.text;
        gInputRecord.push_back({ownerForm, prompt, title, defaultText, masked, answer, a.cancel});
        return answer;
    }
    return detail::readOnGui<std::string>([&] {
        bool ok = false;
        QString text = QInputDialog::getText(detail::ownerWindow(ownerForm), detail::toQt(title), detail::toQt(prompt),
                                             masked ? QLineEdit::Password : QLineEdit::Normal,
                                             detail::toQt(defaultText), &ok);
        return ok ? detail::fromQt(text) : std::string();
    });
}

bool fontDialog(const std::string& ownerForm, const std::string& title, FontChoice& choice)
{
    if (test::scriptedBoxes()) {
        std::lock_guard lock(gInputMutex);
        const FontAnswer a = detail::nextScripted(gFontAnswers, {choice, true});
        gFontRecord.push_back({ownerForm, title, choice, a.cancel});
        if (a.cancel)
            return false;
        choice = a.choice;
        return true;
    }
    std::optional<FontChoice> chosen = detail::readOnGui<std::optional<FontChoice>>([&]() -> std::optional<FontChoice> {
        QFont start(detail::toQt(choice.face));
        if (choice.points > 0)
            start.setPointSizeF(choice.points);
        start.setBold(choice.bold);
        start.setItalic(choice.italic);
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, start, detail::ownerWindow(ownerForm), detail::toQt(title));
        if (!ok)
            return std::nullopt;
        return FontChoice{detail::fromQt(f.family()), f.pointSizeF(), f.bold(), f.italic()};
    });
    if (!chosen)
        return false;
    choice = *chosen;
    return true;
}

namespace test {

void scriptInputBox(const std::string& answer, bool cancel)
{
    detail::queueScripted(gInputMutex, gInputAnswers, {answer, cancel});
}

std::vector<RecordedInputBox> takeRecordedInputBoxes() { return detail::takeRecorded(gInputMutex, gInputRecord); }

void scriptFontDialog(const FontChoice& answer, bool cancel)
{
    detail::queueScripted(gInputMutex, gFontAnswers, {answer, cancel});
}

std::vector<RecordedFontDialog> takeRecordedFontDialogs() { return detail::takeRecorded(gInputMutex, gFontRecord); }

void clearScriptedDialogs()
{
    std::lock_guard lock(gInputMutex);
    gInputAnswers.clear();
    gInputRecord.clear();
    gFontAnswers.clear();
    gFontRecord.clear();
}

} // namespace test
} // namespace kit
