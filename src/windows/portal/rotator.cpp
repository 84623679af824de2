#include "windows/portal/rotator.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "frame/globals.h"
#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/pictures.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/leagueloader.h"
#include "windows/portal/dashboard_controls.h"

int gDashboardLayer = 1;
std::string gRotatorPicture;
std::string gRotatorSprite;

namespace rotator_cpp {
namespace {

const DashboardControl kCanvas = DashboardControl::Rotator;
constexpr int kSprite = 1;
constexpr int kFontBold = 54;
constexpr int kFontPlain = 55;
constexpr int kSlideTicks = 40; // 4 s
constexpr int kEmptyTicks = 20; // 2 s

struct RotatorRun {
    RotatorPhase phase = RotatorPhase::Idle;
    int ticks = 0;
    int topResult = 0;
    std::string topSummary;
    int game = -1;     // the slide shown
    int nextGame = 0;  // where the walk goes on
    int width = 0, height = 0;
};
RotatorRun gRun; // GUI thread only

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

int dashCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '-')); }

std::string rheOf(const std::string& line)
{
    const std::string field = fieldOfText(line, 2, ',');
    const size_t bar = field.find('|');
    std::string rhe = bar == std::string::npos ? std::string() : field.substr(bar + 1);
    std::erase(rhe, ' ');
    return rhe;
}

bool stopAsked() { return gDashboardState.load() == 2; }
// Paused (state 3): the slide shown stays up until Play; nothing moves on.
bool pausedNow() { return gDashboardState.load() >= 3; }
bool universeShown() { return gDashboardLayer == 9 && gLeague.gCustomLeague == 1; }

void clearSlide()
{
    if (!gRotatorSprite.empty()) {
        kDashboard.call(kit::spriteShow, kCanvas, kSprite, false);
        kDashboard.call(kit::spriteFree, kCanvas, kSprite);
        gRotatorSprite.clear();
    }
    if (!gRotatorPicture.empty()) {
        kit::pictureFree(gRotatorPicture);
        gRotatorPicture.clear();
    }
}

void end()
{
    clearSlide();
    kit::freeFont(kFontBold);
    kit::freeFont(kFontPlain);
    gRun = RotatorRun();
}

void drawSlide(kit::Surface& s, int W, int H, const ScoreGame& g)
{
    const SlideGeometry q = slideGeometry(W, H);
    const auto c = [](int n) { return kit::colorValue(n); };
    const long vr = scoreRuns(g.visitorRhe), hr = scoreRuns(g.homeRhe);
    const auto box = [&](int l, int t, int r, int b, int fg, int bg) {
        (void)fg;
        s.fill(l, t, r + 1, b + 1, c(bg));
    };
    box(q.x1, q.y1, q.x2, q.y2, 600, 601);
    box(q.x1 + 1, q.y1 + 1, q.x2 - 1, q.row1 - 1, 600, 602);
    box(q.colR + 1, q.y1 + 1, q.x2 - 1, q.row1 - 1, 600, 604);
    box(q.x1 + 1, q.row1 + 1, q.x2 - 1, q.row2 - 1, 600, 601);
    box(q.x1 + 1, q.row2 + 1, q.x2 - 1, q.y2 - 1, 600, 602);
    if (vr > hr)
        box(q.x1 + 1, q.row1 + 1, q.x2 - 1, q.row2 - 1, 603, 604);
    else if (hr > vr)
        box(q.x1 + 1, q.row2 + 1, q.x2 - 1, q.y2 - 1, 603, 604);

    const kit::Colour rule = c(600);
    s.line(q.x1, q.y1, q.x2, q.y1, rule);
    s.line(q.x1, q.y2, q.x2, q.y2, rule);
    s.line(q.x1, q.y1, q.x1, q.y2, rule);
    s.line(q.x2, q.y1, q.x2, q.y2, rule);
    s.line(q.x1, q.row1, q.x2, q.row1, rule);
    s.line(q.x1, q.row2, q.x2, q.row2, rule);
    for (int x : {q.colR, q.colH, q.colE})
        s.line(x, q.y1, x, q.y2, rule);

    kit::TextBox left;
    left.ellipsis = true;
    kit::TextBox centre;
    centre.align = kit::Align::Centre;
    s.text(q.x1 + 5, q.y1, q.colR, q.row1, g.title, c(749), kFontPlain, left);
    s.text(q.colR, q.y1, q.colH, q.row1, "R", c(749), kFontPlain, centre);
    s.text(q.colH, q.y1, q.colE, q.row1, "H", c(749), kFontPlain, centre);
    s.text(q.colE, q.y1, q.x2, q.row1, "E", c(749), kFontPlain, centre);
    s.text(q.x1 + 6, q.row1, q.colR, q.row2, g.visitor, c(vr > hr ? 603 : 600), kFontBold, left);
    s.text(q.x1 + 6, q.row2, q.colR, q.y2, g.home, c(hr > vr ? 603 : 600), kFontBold, left);
    const int cols[] = {q.colR, q.colH, q.colE, q.x2};
    for (int k = 0; k < 3; ++k) {
        s.text(cols[k], q.row1, cols[k + 1], q.row2, fieldOfText(g.visitorRhe, k + 1, '-'), c(600), kFontBold, centre);
        s.text(cols[k], q.row2, cols[k + 1], q.y2, fieldOfText(g.homeRhe, k + 1, '-'), c(600), kFontBold, centre);
    }
}

// Draws and publishes the slide of the game; false when the rotator must end.
bool publishSlide(int game)
{
    int W = 0, H = 0;
    kDashboard.call(kit::canvasSize, kCanvas, W, H);
    if (W < 1 || H < 1)
        return false;
    try {
        auto list = latestBoxScoreList();
        const ScoreGame g = scoreGameOf(*list, game);
        const std::string drawn = kit::pictureCreate(W, H);
        kit::pictureDraw(drawn, [&](kit::Surface& s) { drawSlide(s, W, H, g); });
        clearSlide();
        // the slide file holds the last slide drawn; the slide shows from it
        const std::string file = nb_prog_loc + "xgr\\rotator_slide.bmp";
        std::error_code ec;
        std::filesystem::remove(nativePath(file), ec);
        std::string shown;
        if (kit::pictureSave(drawn, nativePath(file).string()))
            shown = kit::pictureLoad(nativePath(file).string());
        if (shown.empty()) {
            shown = drawn; // no slide file: the drawn picture itself is shown
        } else {
            kit::pictureFree(drawn);
        }
        gRotatorPicture = shown;
        kDashboard.call(kit::spriteCreate, kCanvas, kSprite, gRotatorPicture, 0, 0, -1L);
        gRotatorSprite = "FORM23_CANVAS7_ROTATOR";
        kDashboard.call(kit::spriteShow, kCanvas, kSprite, true);
        gRun.width = W;
        gRun.height = H;
        return true;
    } catch (...) {
        showMessage("error  " + std::to_string(currentErrorNumber()) + " when rotator was drawing score slide", 0);
        return false;
    }
}

void top();

// Walks on from gRun.nextGame to the next qualifying game and shows it.
void advance()
{
    auto list = latestBoxScoreList();
    const int count = list ? list->games() : 0;
    const std::string me = gLeague.gTeamName.value(gLeague.gMyTeam);
    for (int g = gRun.nextGame; g < count; ++g) {
        // the Universe page of a custom league ends the slides, but a pause
        // holds: the slide stays, and Latest Scores shows it paused again
        if (universeShown() && !pausedNow()) {
            gDashboardState = 1;
            end();
            return;
        }
        if (!scoreGameQualifies(scoreGameOf(*list, g), gRotatorContent, me))
            continue;
        if (stopAsked() || !publishSlide(g)) {
            end();
            return;
        }
        gRun.phase = RotatorPhase::Showing;
        gRun.game = g;
        gRun.nextGame = g + 1;
        gRun.ticks = 0;
        return;
    }
    gRun.phase = RotatorPhase::Closing;
    gRun.ticks = 0;
}

void top()
{
    if (stopAsked()) {
        end();
        return;
    }
    std::string summary;
    const int r = scoreSlideCheck(summary);
    if (r < 0) {
        end();
        return;
    }
    if (r == 0) {
        clearSlide();
        gRun.phase = RotatorPhase::Empty;
        gRun.ticks = 0;
        gRun.game = -1;
        return;
    }
    gRun.topResult = r;
    gRun.topSummary = summary;
    gRun.nextGame = 0;
    advance();
}

} // namespace
} // namespace rotator_cpp

ScoreGame scoreGameOf(const BoxScoreList& list, int game)
{
    using namespace rotator_cpp;
    ScoreGame g;
    const std::string first = list.line(game, 1);
    g.title = first.substr(0, first.find('-'));
    g.visitor = fieldOfText(list.line(game, 2), 1, ',');
    g.home = fieldOfText(list.line(game, list.section(game, 1)), 1, ',');
    const int s2 = list.section(game, 2);
    g.visitorRhe = rheOf(list.line(game, s2));
    g.homeRhe = rheOf(list.line(game, s2 + 1));
    return g;
}

bool scoreGameQualifies(const ScoreGame& g, int contentMode, const std::string& myTeamName)
{
    using namespace rotator_cpp;
    if (contentMode == 2 && g.visitor != myTeamName && g.home != myTeamName)
        return false;
    if (blank(g.visitor) || blank(g.home) || blank(g.visitorRhe) || blank(g.homeRhe))
        return false;
    return dashCount(g.visitorRhe) >= 2 && dashCount(g.homeRhe) >= 2;
}

long scoreRuns(const std::string& rhe) { return std::lround(valText(fieldOfText(rhe, 1, '-'))); }

std::string scoreSlideSummaryOf(int contentMode, int myTeam, int game, const ScoreGame& g)
{
    const char nul = '\0';
    std::string s = std::to_string(contentMode) + nul + std::to_string(myTeam) + nul + std::to_string(game);
    for (const std::string* t : {&g.title, &g.visitor, &g.home, &g.visitorRhe, &g.homeRhe})
        s += nul + *t;
    return s;
}

int scoreSlideCheckOn(const BoxScoreList& list, int listCount, const LeagueData& d, int contentMode,
                      std::string& summary)
{
    summary.clear();
    if (listCount <= 0)
        return 0;
    const std::string flag = leagueFlagValue(d, 23);
    double measure = 0;
    if (flag == "N") {
        for (int t = 1; t <= d.gNumTeams; ++t)
            measure += d.gTeamRecord.get(1, t, 1) - d.gTeamRecord.get(0, t, 1);
    } else if (flag == "Y") {
        measure = listCount;
    }
    if (measure == 0)
        return 0;
    const std::string me = d.gTeamName.get(d.gMyTeam);
    int found = 0;
    for (int g = 0; g < listCount && found < 2; ++g) {
        const ScoreGame game = scoreGameOf(list, g);
        if (!scoreGameQualifies(game, contentMode, me))
            continue;
        if (found == 0)
            summary = scoreSlideSummaryOf(contentMode, d.gMyTeam, g, game);
        ++found;
    }
    return found;
}

int scoreSlideCheck(std::string& summary)
{
    try {
        // the latest set's games, whichever file the box score viewer shows
        auto list = latestBoxScoreList();
        const int count = list ? list->games() : 0;
        if (!list)
            return 0;
        return scoreSlideCheckOn(*list, count, gLeague, gRotatorContent, summary);
    } catch (...) {
        summary.clear();
        showMessage("error  " + std::to_string(currentErrorNumber()) + " when rotator was checking score slides", 0);
        return -1;
    }
}

SlideGeometry slideGeometry(int W, int H)
{
    SlideGeometry q;
    q.x1 = 1;
    q.x2 = W - 1;
    q.y1 = 1;
    q.y2 = H - 1;
    const double third = (q.y2 - q.y1) / 3.0;
    const double row1 = q.y1 + third;
    const double row2 = row1 + third;
    const double colR = q.x1 + 0.7 * (q.x2 - q.x1);
    const double colH = colR + (q.x2 - colR) / 3.0;
    const double colE = colH + (q.x2 - colH) / 2.0;
    q.row1 = static_cast<int>(std::lround(row1));
    q.row2 = static_cast<int>(std::lround(row2));
    q.colR = static_cast<int>(std::lround(colR));
    q.colH = static_cast<int>(std::lround(colH));
    q.colE = static_cast<int>(std::lround(colE));
    return q;
}

RotatorPhase rotatorPhase()
{
    using namespace rotator_cpp;
    return gRun.phase;
}
int rotatorGame()
{
    using namespace rotator_cpp;
    return gRun.phase == RotatorPhase::Showing ? gRun.game : -1;
}

namespace rotator_cpp {
namespace {

// Starts the walk from the first game, leaving gDashboardState as it is.
void startFromTheTop()
{
    kit::defineFont(kFontBold, "Verdana", 8, "CB");
    kit::defineFont(kFontPlain, "Verdana", 8, "C");
    gRun = RotatorRun();
    gRun.phase = RotatorPhase::Empty; // running; top() decides
    top();
}

} // namespace
} // namespace rotator_cpp

void rotatorStart()
{
    using namespace rotator_cpp;
    if (gRun.phase != RotatorPhase::Idle)
        return;
    gDashboardState = 0;
    startFromTheTop();
}

void rotatorPause()
{
    using namespace rotator_cpp;
    gDashboardState = 3;
    // a box left empty between two runs shows the first game, held there
    if (gRun.phase == RotatorPhase::Idle)
        startFromTheTop();
}

void rotatorPlay()
{
    using namespace rotator_cpp;
    gDashboardState = 1;
    // on from the first game at once, without an empty box in between
    if (gRun.phase != RotatorPhase::Idle)
        end();
    rotatorStart();
}

void rotatorTick()
{
    using namespace rotator_cpp;
    switch (gRun.phase) {
    case RotatorPhase::Idle: return;
    case RotatorPhase::Empty:
        if (stopAsked()) {
            end();
            return;
        }
        // paused over an empty box: a game that comes is shown, and held
        if (++gRun.ticks >= kEmptyTicks) {
            gRun.ticks = 0;
            std::string summary;
            const int r = scoreSlideCheck(summary);
            if (r < 0)
                end();
            else if (r > 0)
                top();
        }
        return;
    case RotatorPhase::Showing: {
        if (stopAsked()) {
            end();
            return;
        }
        // the Universe page of a custom league ends the slides, but a pause
        // holds: the slide stays, and Latest Scores shows it paused again
        if (universeShown() && !pausedNow()) {
            gDashboardState = 1;
            end();
            return;
        }
        int W = 0, H = 0;
        kDashboard.call(kit::canvasSize, kCanvas, W, H);
        if ((W != gRun.width || H != gRun.height) && !publishSlide(gRun.game)) {
            end();
            return;
        }
        if (pausedNow())
            return; // the slide stays up while paused
        if (++gRun.ticks < kSlideTicks)
            return;
        gRun.ticks = 0;
        if (gRun.topResult == 1) {
            std::string summary;
            const int r = scoreSlideCheck(summary);
            if (r < 0)
                end();
            else if (r != 1 || summary != gRun.topSummary)
                top();
            return; // the same slide for another 40 ticks
        }
        if (stopAsked())
            end();
        else
            advance();
        return;
    }
    case RotatorPhase::Closing:
        if (stopAsked()) {
            end();
            return;
        }
        if (pausedNow()) {
            // the last slide is still up: it stays while paused
            gRun.phase = RotatorPhase::Showing;
            gRun.ticks = 0;
            return;
        }
        if (++gRun.ticks >= kEmptyTicks)
            end();
        return;
    }
}

void rotatorStop()
{
    using namespace rotator_cpp;
    if (gRun.phase != RotatorPhase::Idle)
        end();
}

void rotatorRestartCheck()
{
    using namespace rotator_cpp;
    if (gRun.phase == RotatorPhase::Idle && gDashboardState.load() < 3)
        rotatorStart();
}
