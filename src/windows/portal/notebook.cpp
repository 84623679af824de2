#include "windows/portal/notebook.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/places.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/filedialog_exchange.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textvalue.h"
#include "windows/portal/dashboard_controls.h"

namespace notebook_cpp {
namespace {

const char* const kForm = kDashboard.formName();
const char* const kValue = "notebookInfo";
constexpr int kNotebookFont = 791;


// The program's number-to-text form: a leading blank for a number that is not negative.
std::string numberText(double v)
{
    std::string t = printFormDouble(v);
    if (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

void applyFont(const NotebookFont& f)
{
    kDashboard.setColors(DashboardControl::Notebook, static_cast<int>(f.colour), 752);
    kit::defineFont(kNotebookFont, f.name, f.size, f.style);
    kDashboard.setFont(DashboardControl::Notebook, kNotebookFont);
}

} // namespace
} // namespace notebook_cpp

std::string notebookFile() { return nb_data_loc + "my_notebook.rtf"; }

std::string notebookRead()
{
    std::ifstream in(nativePath(notebookFile()), std::ios::binary);
    if (!in)
        return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool notebookWrite(const std::string& text) { return atomicWrite(nativePath(notebookFile()), text); }

NotebookFont notebookFontRead()
{
    using namespace notebook_cpp;
    NotebookFont f;
    const std::string info = regReadString(HKEY_CURRENT_USER, kProgramKey, kValue);
    if (info.empty())
        return f;
    f.name = fieldOfText(info, 1, '|');
    f.size = valText(fieldOfText(info, 2, '|'));
    f.style = fieldOfText(info, 3, '|');
    f.colour = static_cast<long>(valText(fieldOfText(info, 4, '|')));
    return f;
}

void notebookFontWrite(const NotebookFont& f)
{
    using namespace notebook_cpp;
    regWriteString(HKEY_CURRENT_USER, kProgramKey, kValue,
                   f.name + "|" + numberText(f.size) + "|" + f.style + "|" + numberText(static_cast<double>(f.colour)));
}

std::string notebookFontText(const NotebookFont& f)
{
    using namespace notebook_cpp;
    // the style letters the owner reads as words; the kit's others (V, L, F) say nothing to him
    std::string text = f.name;
    for (auto [letter, word] : {std::pair{'B', " Bold"}, {'I', " Italic"}, {'U', " Underlined"}})
        if (f.style.find(letter) != std::string::npos)
            text += word;
    return text + ", " + trimBlanks(numberText(f.size)) + " pt";
}

NotebookCut notebookCutText(const std::string& text, long start, long end)
{
    const long length = static_cast<long>(text.size());
    end = std::clamp(end, 0L, length);
    start = std::clamp(start, 0L, end);
    return {text.substr(start, end - start), text.substr(0, start) + text.substr(end)};
}

std::string notebookPasteText(const std::string& text, long start, long end, const std::string& clip)
{
    const long length = static_cast<long>(text.size());
    end = std::clamp(end, 0L, length);
    start = std::clamp(start, 0L, end);
    return text.substr(0, start) + clip + text.substr(end);
}

void notebookSetText(int, const std::string& text) { kDashboard.setText(DashboardControl::Notebook, text); }

void notebookLoad()
{
    using namespace notebook_cpp;
    const std::filesystem::path file = nativePath(notebookFile());
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        std::ofstream(file, std::ios::binary).flush(); // an absent notebook starts as an empty file
    notebookSetText(0, notebookRead());
    const NotebookFont f = notebookFontRead();
    applyFont(f);
    kDashboard.setText(DashboardControl::NotebookFontText, notebookFontText(f));
}

bool notebookSave()
{
    using namespace notebook_cpp;
    if (notebookWrite(kDashboard.text(DashboardControl::Notebook)))
        return true;
    kit::msgBox(kForm, "Desk Notes", "Your notebook could not be saved to " + notebookFile() + ".{!}", "{OK}");
    return false;
}

void notebookSaveClick(int&, int& cmsg, int&, int&)
{
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Save notebook");
    else if (cmsg == kit::EvClick)
        notebookSave();
}

void notebookErase(int&, int& cmsg, int&, int&)
{
    using namespace notebook_cpp;
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Erase all Text!");
        return;
    }
    if (cmsg != kit::EvClick)
        return;
    if (kit::msgBox(kForm, "Confirm Erase", "Are you sure you want to erase everything in your notebook?", "Yes|No") !=
        "Yes")
        return;
    notebookSetText(0, "");
    std::error_code ec;
    std::filesystem::remove(nativePath(notebookFile()), ec);
}

namespace notebook_cpp {
namespace {

// The pressed look of the Cut and Paste buttons, as pictureButtonPress keeps it.
struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
PressState gCutPress, gPastePress;

// The notebook's selection as start S and end E, S not above E.
void notebookSelection(long& start, long& end)
{
    int s = 0, length = 0;
    kDashboard.call(kit::textSelection, DashboardControl::Notebook, s, length);
    start = std::max(0, s);
    end = start + std::max(0, length);
}

} // namespace
} // namespace notebook_cpp

void notebookCut(int& cid, int& cmsg, int&, int&)
{
    using namespace notebook_cpp;
    pictureButtonPress(kForm, cid, cmsg, gCutPress.left, gCutPress.top, gCutPress.saved, gCutPress.down);
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Cut Text");
        return;
    }
    if (cmsg != kit::EvClick)
        return;
    long start = 0, end = 0;
    notebookSelection(start, end);
    const NotebookCut cut = notebookCutText(kDashboard.text(DashboardControl::Notebook), start, end);
    kit::clipboardSetText(cut.clip);
    notebookSetText(0, cut.rest);
    kDashboard.call(kit::setTextSelection, DashboardControl::Notebook, static_cast<int>(start), 0);
}

void notebookPaste(int& cid, int& cmsg, int&, int&)
{
    using namespace notebook_cpp;
    pictureButtonPress(kForm, cid, cmsg, gPastePress.left, gPastePress.top, gPastePress.saved, gPastePress.down);
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Paste Text from Clipboard");
        return;
    }
    if (cmsg != kit::EvClick)
        return;
    long start = 0, end = 0;
    notebookSelection(start, end);
    const std::string clip = kit::clipboardText();
    notebookSetText(0, notebookPasteText(kDashboard.text(DashboardControl::Notebook), start, end, clip));
    kDashboard.call(kit::setTextSelection, DashboardControl::Notebook, static_cast<int>(start + clip.size()), 0);
}

std::string notebookStyleLetters(bool bold, bool italic)
{
    std::string style;
    if (bold)
        style += "B";
    if (italic)
        style += "I";
    return style;
}

void notebookChooseFont(int&, int& cmsg, int&, int&)
{
    using namespace notebook_cpp;
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("Select Font");
        return;
    }
    if (cmsg != kit::EvClick)
        return;
    NotebookFont f = notebookFontRead();
    kit::FontChoice choice;
    choice.face = f.name;
    choice.points = f.size;
    choice.bold = f.style.find('B') != std::string::npos;
    choice.italic = f.style.find('I') != std::string::npos;
    if (!kit::fontDialog(kForm, "Select Font", choice))
        return;
    f.name = choice.face;
    f.size = choice.points;
    f.style = notebookStyleLetters(choice.bold, choice.italic);
    applyFont(f);
    notebookFontWrite(f);
    kDashboard.setText(DashboardControl::NotebookFontText, notebookFontText(f));
}

void notebookEvents(int&, int&, int&, int&) {}
