// The scoreboard FORM94: its size and place rules, the tile page in its pager
// and the first fill of the tiles.
#include "windows/replay/scoreboard_window.h"

#include <algorithm>

#include "frame/dispatch.h"
#include "frame/settings.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "platform/textvalue.h"
#include "ui/places.h"
#include "windows/replay/replay_viewer.h"
#include "windows/replay/scoreboard_tiles.h"

namespace scoreboard_window_cpp {
namespace {

using C = ScoreboardWindowControl;
using K = kit::ControlKind;

constexpr const char* kSizeKey = "[DISSCOREBOARD]";
constexpr const char* kPlaceKey = "[DISSCOREBOARDLOC]";
constexpr const char* kAutoKey = "[DISSCOREBOARDAUTO]";
constexpr double kOpenEnded = 10000; // no largest size
constexpr int kTitleFont = 931, kBoxFont = 932;
// The title before the first fill: black on the kit's light slate blue.
constexpr int kTitleInk = 0, kTitlePaper = 31;
constexpr int kCloseFallMs = 200;

void design()
{
    const auto& f = kScoreboardWindow;
    kit::defineFont(kTitleFont, "Verdana", 10, "B");
    kit::defineFont(kBoxFont, "Verdana", 8);
    f.create(C::Title, K::Label, captionText("Aug 17|Scoreboard"), 0, 0, 24.875, 2.375, 0, "CF");
    f.setColors(C::Title, kTitleInk, kTitlePaper);
    f.setFont(C::Title, kTitleFont);
    f.create(C::Pager, K::Pager, "", 0.125, 2.25, 24.875, 39.6875, 0, "2AVW");
    f.setColors(C::Pager, 0, 15);
    f.create(C::OpenWith, K::CheckBox, captionText("Always open Scoreboard|with Replay Viewer"), 1.5, 41.625, 22.375, 2.5, 0,
             "T");
    f.setFont(C::OpenWith, kBoxFont);
}

// The first fill: through the viewer's pace while it is open, else straight
// from the loaded day.
void firstFill()
{
    if (replayViewerRefreshTiles())
        return;
    const ReplayStepper& st = replayStepper();
    Scoreboard board;
    scoreboardFill(board, st.day(), [&](int slot) { return st.position(slot); }, st.game());
    scoreboardShow(board);
}

void opened()
{
    const std::string form = kScoreboardWindow.name();
    const ScoreboardSize size = scoreboardSize(settings(kSizeKey, "", "G", 0));
    // never smaller than it opened
    kit::formSetMinMax(form, size.width, size.height, kOpenEnded, kOpenEnded);
    const ScoreboardPlace place = scoreboardPlace(settings(kPlaceKey, "", "G", 0));
    PlaceLimits l = placeLimits();
    if (place.centred()) {
        kit::formPlace(form, std::max(0.0, (l.workWidth - size.width) / 2), std::max(0.0, (l.workHeight - size.height) / 2),
                       size.width, size.height);
    } else {
        // the stored place kept inside the work area with its frame, as the
        // other windows' are; the size stays the one read (its least size)
        l.minWidth = size.width;
        l.minHeight = size.height;
        const FormPlace p =
            clampFormPlace({place.column, place.row, size.width, size.height}, kOpenEnded, kOpenEnded, l, formFrameExtents());
        kit::formPlace(form, p.x, p.y, size.width, size.height);
    }
    FORM92_Display(form, kScoreboardWindow.id(C::Pager));
    kScoreboardWindow.setChecked(C::OpenWith, settings(kAutoKey, "", "G", 0) == "Enabled");
    // opened on its own (no viewer), the scoreboard shows the latest archive's first day
    replayLoadLatestWhenNone();
    firstFill();
}

void closing()
{
    const std::string form = kScoreboardWindow.name();
    if (!kit::formMinimised(form)) {
        const kit::Place p = kit::formPlaceOf(form);
        settings(kSizeKey, placeNumberText(p.width) + "x" + placeNumberText(p.height), "G", 0);
        settings(kPlaceKey, placeNumberText(p.column) + "," + placeNumberText(p.row), "G", 0);
    }
    settings(kAutoKey, kScoreboardWindow.checked(C::OpenWith) ? "Enabled" : "Disabled", "G", 0);
    // the tiles fall away to their middle as the window goes (nothing waits for it)
    kit::formAnimate(form, "X", kCloseFallMs);
}

void events(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0)
        return;
    if (cmsg == kit::EvStarted)
        opened();
    else if (cmsg == kit::EvClose)
        closing();
}

} // namespace
} // namespace scoreboard_window_cpp

ScoreboardSize scoreboardSize(const std::string& text)
{
    const size_t x = text.find('x');
    ScoreboardSize s;
    s.width = valText(text.substr(0, x));
    s.height = x == std::string::npos ? 0 : valText(text.substr(x + 1));
    if (s.width < 25)
        s.width = 25;
    if (s.height < 42)
        s.height = 45;
    return s;
}

ScoreboardPlace scoreboardPlace(const std::string& text)
{
    const size_t comma = text.find(',');
    ScoreboardPlace p;
    p.column = std::max(0.0, valText(text.substr(0, comma)));
    p.row = comma == std::string::npos ? 0 : std::max(0.0, valText(text.substr(comma + 1)));
    return p;
}

void scoreboardShow(const Scoreboard& board)
{
    using namespace scoreboard_window_cpp;
    const std::string form = kScoreboardWindow.name();
    if (!kit::formExists(form))
        return;
    scoreTilesShow(board);
    if (board.caption.empty())
        return;
    kScoreboardWindow.setColors(C::Title, Scoreboard::kCaptionInk, Scoreboard::kCaptionPaper);
    kScoreboardWindow.setText(C::Title, captionText(board.caption));
}

void FORM94_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kScoreboardWindow.name(), "Scoreboard", 0, 0, 25, 44, "=KR", parent);
}

WindowRoute scoreboardWindow()
{
    using namespace scoreboard_window_cpp;
    return {kScoreboardWindow.name(), design, events, FORM94_Display};
}
