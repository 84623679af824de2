#include "kit/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <cstdio>
#include <deque>
#include <mutex>

namespace kit {
namespace {

std::mutex gBoxMutex; // guards everything below
bool gScripted = false;
std::deque<std::string> gAnswers;
std::vector<test::RecordedBox> gRecorded;
test::UnscriptedHandler gUnscripted = nullptr;

QString toScreen(const std::string& s)
{
    // Windows-1252 bytes to Unicode; the 0x80-0x9F block maps to its own characters.
    static const char16_t k80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QString out;
    out.reserve(static_cast<qsizetype>(s.size()));
    for (unsigned char c : s)
        out.append(QChar(c >= 0x80 && c < 0xA0 ? k80[c - 0x80] : char16_t(c)));
    return out;
}

std::vector<std::string> splitButtons(const std::string& buttons)
{
    std::vector<std::string> out;
    if (buttons.empty()) {
        out.push_back("OK");
        return out;
    }
    size_t start = 0;
    while (true) {
        size_t bar = buttons.find('|', start);
        out.push_back(buttons.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return out;
}

std::string showOnScreen(const std::string& title, const std::string& text, const std::string& buttons)
{
    QMessageBox box;
    box.setWindowTitle(toScreen(title));
    box.setText(toScreen(msgBoxShownText(text)));
    if (text.find("{!}") != std::string::npos)
        box.setIcon(QMessageBox::Warning);
    else if (text.find("{?}") != std::string::npos)
        box.setIcon(QMessageBox::Question);
    else if (text.find("{i}") != std::string::npos)
        box.setIcon(QMessageBox::Information);
    std::vector<std::string> captions = splitButtons(buttons);
    std::vector<QAbstractButton*> made;
    for (const auto& c : captions)
        made.push_back(box.addButton(toScreen(c), QMessageBox::AcceptRole));
    box.setDefaultButton(static_cast<QPushButton*>(made.front()));
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return captions[i];
    return captions.back();
}

} // namespace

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
    test::RecordedBox rec{parentForm, title, text, buttons, {}};
    {
        std::unique_lock lock(gBoxMutex);
        if (gScripted) {
            std::vector<std::string> captions = splitButtons(buttons);
            if (gAnswers.empty()) {
                rec.answer = captions.front();
                gRecorded.push_back(rec);
                auto handler = gUnscripted;
                lock.unlock();
                if (handler)
                    handler(rec);
                else
                    std::fprintf(stderr, "unscripted message box: %s: %s\n", title.c_str(), text.c_str());
                return rec.answer;
            }
            rec.answer = gAnswers.front();
            gAnswers.pop_front();
            gRecorded.push_back(rec);
            return rec.answer;
        }
    }
    if (QThread::currentThread() != qApp->thread()) {
        std::string answer;
        QMetaObject::invokeMethod(
            qApp, [&] { answer = showOnScreen(title, text, buttons); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    return showOnScreen(title, text, buttons);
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

void scriptAnswer(const std::string& caption)
{
    std::lock_guard lock(gBoxMutex);
    gAnswers.push_back(caption);
}

void clearScriptedAnswers()
{
    std::lock_guard lock(gBoxMutex);
    gAnswers.clear();
}

std::vector<RecordedBox> recordedBoxes()
{
    std::lock_guard lock(gBoxMutex);
    return gRecorded;
}

std::vector<RecordedBox> takeRecordedBoxes()
{
    std::lock_guard lock(gBoxMutex);
    std::vector<RecordedBox> out;
    out.swap(gRecorded);
    return out;
}

void setUnscriptedHandler(UnscriptedHandler h)
{
    std::lock_guard lock(gBoxMutex);
    gUnscripted = h;
}

} // namespace test
} // namespace kit
