// The file-open dialog of the kit over Qt's file dialog.
#include "kit/filedialog.h"

#include <QFileDialog>
#include <QStringList>

#include <deque>
#include <mutex>

#include "kit/detail/core.h"
#include "kit/detail/scripted.h"
#include "kit/msgbox.h"
#include "platform/strings.h"

namespace kit {
namespace {

std::mutex gDialogMutex; // guards the two lists below
std::deque<std::string> gFileDialogAnswers;
std::vector<test::RecordedFileDialog> gFileDialogRecord;

std::string showFileDialog(const std::string& ownerForm, const std::string& title, const std::string& filter,
                         const std::string& startFolder)
{
    QStringList filters;
    for (const std::string& f : fileDialogFilters(filter))
        filters << detail::toQt(f);
    const QString chosen =
        QFileDialog::getOpenFileName(detail::ownerWindow(ownerForm), detail::toQt(title),
                                     detail::toQt(startFolder), filters.join(QStringLiteral(";;")));
    // the path goes back as the bytes the file system uses
    return chosen.isEmpty() ? std::string() : std::string(chosen.toLocal8Bit().constData());
}

QStringList qtFilters(const std::string& filter)
{
    QStringList filters;
    for (const std::string& f : fileDialogFilters(filter))
        filters << detail::toQt(f);
    return filters;
}

std::string takeScripted(const std::string& ownerForm, const std::string& title, const std::string& filter, bool save)
{
    std::lock_guard lock(gDialogMutex);
    const std::string answer = detail::nextScripted(gFileDialogAnswers, std::string());
    gFileDialogRecord.push_back({ownerForm, title, filter, answer, save});
    return answer;
}

} // namespace

std::string fileSaveDialog(const std::string& ownerForm, const std::string& title, const std::string& filter,
                           const std::string& startFolder, const std::string& suggestedName)
{
    if (test::scriptedBoxes())
        return takeScripted(ownerForm, title, filter, true);
    return detail::readOnGui<std::string>([&] {
        QString start = detail::toQt(startFolder);
        if (!suggestedName.empty())
            start = start.isEmpty() ? detail::toQt(suggestedName) : start + QLatin1Char('/') + detail::toQt(suggestedName);
        const QString chosen =
            QFileDialog::getSaveFileName(detail::ownerWindow(ownerForm),
                                         detail::toQt(title), start, qtFilters(filter).join(QStringLiteral(";;")));
        return chosen.isEmpty() ? std::string() : std::string(chosen.toLocal8Bit().constData());
    });
}

std::vector<std::string> fileDialogFilters(const std::string& filter)
{
    std::vector<std::string> out;
    const std::vector<std::string> parts = splitText(filter, '|');
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string masks = parts[i + 1];
        for (char& c : masks)
            if (c == ';')
                c = ' ';
        out.push_back(parts[i] + " (" + masks + ")");
    }
    return out;
}

std::string fileOpenDialog(const std::string& ownerForm, const std::string& title, const std::string& filter,
                           const std::string& startFolder)
{
    if (test::scriptedBoxes())
        return takeScripted(ownerForm, title, filter, false);
    return detail::readOnGui<std::string>([&] { return showFileDialog(ownerForm, title, filter, startFolder); });
}

namespace test {

void scriptFileDialog(const std::string& answer) { detail::queueScripted(gDialogMutex, gFileDialogAnswers, answer); }

std::vector<RecordedFileDialog> takeRecordedFileDialogs()
{
    return detail::takeRecorded(gDialogMutex, gFileDialogRecord);
}

void clearScriptedFileDialogs()
{
    std::lock_guard lock(gDialogMutex);
    gFileDialogAnswers.clear();
    gFileDialogRecord.clear();
}

} // namespace test
} // namespace kit
