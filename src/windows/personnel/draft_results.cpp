// The draft result viewer FORM54 ("Draft Result Viewer"): the archived draft
// result files of the league, newest first, and the chosen one line by line.
#include "windows/personnel/draft_results.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "leaguedata/programarrays.h"
#include "platform/paths.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "windows/community/join_league.h"
#include "windows/personnel/draft_results_controls.h"
#include "windows/personnel/draft_title_band.h"

namespace fs = std::filesystem;

namespace draft_results_cpp {
namespace {

// The program's heading font (bold, 18 points), defined at start-up.
constexpr int kTitleFont = 14;

using C = DraftResultsControl;

PressLook gExitLook;

std::string withoutLeadingZeros(const std::string& digits)
{
    size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == '0')
        ++first;
    return digits.substr(first);
}

// The numbers of a name: its runs of digits, leading zeros dropped. A
// result-set id is the season, ".", the day; the archived name has lost the
// dot, so a run longer than four digits is the four-digit season followed by
// the day.
std::vector<std::string> numberRuns(const std::string& name)
{
    std::vector<std::string> runs;
    size_t i = 0;
    while (i < name.size()) {
        if (name[i] < '0' || name[i] > '9') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9')
            ++end;
        const std::string run = name.substr(i, end - i);
        if (run.size() > 4) {
            runs.push_back(withoutLeadingZeros(run.substr(0, 4)));
            runs.push_back(withoutLeadingZeros(run.substr(4)));
        } else {
            runs.push_back(withoutLeadingZeros(run));
        }
        i = end;
    }
    return runs;
}

// -1, 0 or 1 as number a is below, equal to or above number b (digit texts
// without leading zeros).
int compareNumbers(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : (a == b ? 0 : 1);
}

bool hasDraExtension(const std::string& name)
{
    if (name.size() <= 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".dra";
}

fs::path archiveFolder() { return resolvePath(nativePath(nb_data_loc).string(), gLeagueDir + "Archive"); }

void show(int index)
{
    const std::string name = index >= 0 && index <= gDraftResultFile.ubound() ? gDraftResultFile.get(index) : "";
    if (name.empty())
        return;
    DraftResultShown shown;
    if (!readDraftResult(archiveFolder() / name, shown))
        return; // the list and the title stay as they were
    const std::string form = kDraftResults.name();
    const int list = kDraftResults.id(C::Outcome);
    kit::lvSetRedraw(form, list, false);
    kit::lvClear(form, list);
    for (const std::string& row : shown.rows)
        kit::lvAddRow(form, list, {row});
    kDraftResults.setText(C::FileTitle, shown.title);
    kit::lvSetRedraw(form, list, true);
}

void opened()
{
    kDraftResults.setColors(C::Outcome, 40, 15);
    // names of an earlier opening or of another league go first
    gDraftResultFile.reset();
    const std::vector<std::string> names = draftResultNames(archiveFolder());
    for (size_t i = 0; i < names.size() && static_cast<long>(i) <= gDraftResultFile.ubound(); ++i)
        gDraftResultFile.set(static_cast<int>(i), names[i]);
    kDraftResults.clearItems(C::Files);
    for (const std::string& name : names)
        kDraftResults.addItem(C::Files, draftResultShownName(name));
    if (!names.empty()) {
        kDraftResults.select(C::Files, 0);
        show(0);
    }
}

void design()
{
    kDraftResults.create(C::Title, kit::ControlKind::Label, "Draft Results", 2, 0.5, 60, 2.25);
    kDraftResults.setColors(C::Title, 40, -1);
    kDraftResults.setFont(C::Title, kTitleFont);
    kit::setOwnerDrawn(kDraftResults.name(), kDraftResults.id(C::Title), true);
    kDraftResults.create(C::Exit, kit::ControlKind::PictureButton, "", 110, 0.5, 4, 2.5);
    kDraftResults.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    kDraftResults.create(C::FileCaption, kit::ControlKind::Label, "Loaded File", 2, 3.25, 12, 1.25);
    kDraftResults.create(C::Files, kit::ControlKind::ComboBox, "Draft_Result_0.dra", 14, 3, 40, 1.5);
    kDraftResults.create(C::FileTitle, kit::ControlKind::Label, "", 56, 3.25, 58, 1.25);
    kDraftResults.create(C::Outcome, kit::ControlKind::ListView, "Draft Pick and Outcome{108}{L}", 2, 5, 112, 30);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (static_cast<C>(cid)) {
    case C::Exit:
        if (exitButtonClicked(kDraftResults.name(), cid, cmsg, gExitLook) || (cmsg == kit::EvPosted && cval == -1))
            kit::formClose(kDraftResults.name());
        break;
    case C::Files:
        if (cmsg == kit::EvChange && !kDraftResults.text(C::Files).empty()) {
            show(cval);
            kit::setFocus(kDraftResults.name(), kDraftResults.id(C::Exit));
        }
        break;
    case C::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintDraftTitleBand(kDraftResults.name(), cid, 36, 40, 15);
        break;
    case C::Outcome:
    case C::FileCaption:
    case C::FileTitle:
        break;
    default:
        if (cid == 0 && cmsg == kit::EvShown)
            opened();
        break;
    }
}

} // namespace
} // namespace draft_results_cpp

std::string draftResultShownName(const std::string& name)
{
    using namespace draft_results_cpp;
    const std::string stem = hasDraExtension(name) ? name.substr(0, name.size() - 4) : name;
    const std::string prefix = "Draft_Result_";
    const std::string id = stem.rfind(prefix, 0) == 0 ? stem.substr(prefix.size()) : std::string();
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return stem;
    // the result-set id lost its dot in the name: the four-digit season, then the number
    return "Result set " + (id.size() > 4 ? id.substr(0, 4) + "." + id.substr(4) : id);
}

bool draftResultNewerFirst(const std::string& a, const std::string& b)
{
    using namespace draft_results_cpp;
    const std::vector<std::string> ra = numberRuns(a), rb = numberRuns(b);
    for (size_t i = 0; i < ra.size() && i < rb.size(); ++i)
        if (const int c = compareNumbers(ra[i], rb[i]); c != 0)
            return c > 0;
    if (ra.size() != rb.size())
        return ra.size() > rb.size();
    return a > b;
}

std::vector<std::string> draftResultNames(const fs::path& archive)
{
    using namespace draft_results_cpp;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(archive, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (hasDraExtension(name) && it->is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), draftResultNewerFirst);
    if (names.size() > static_cast<size_t>(kDraftResultNamesShown))
        names.resize(kDraftResultNamesShown);
    return names;
}

bool readDraftResult(const fs::path& file, DraftResultShown& shown)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return false;
    const std::string text = bytes.str();
    DraftResultShown out;
    size_t at = 0;
    int line = 0;
    while (at < text.size() && static_cast<int>(out.rows.size()) < kDraftResultRowsShown) {
        size_t end = text.find('\n', at);
        std::string row = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        ++line;
        if (line == 1) {
            out.title = row;
            continue;
        }
        if (line == 2)
            continue;
        if (row.empty())
            break;
        out.rows.push_back(row);
    }
    shown = std::move(out);
    return true;
}

void FORM54_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kDraftResults.name(), "Draft Result Viewer", 0, 0, 116, 36, "CM", parent);
}

WindowRoute draftResultsWindow()
{
    using namespace draft_results_cpp;
    return {kDraftResults.name(), design, events, FORM54_Display};
}
