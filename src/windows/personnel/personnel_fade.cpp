// The logo fade of the override windows FORM5 and FORM6: one step per tick of
// the window's timer, on the GUI thread.
#include "windows/personnel/personnel_fade.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/logos.h"
#include "ui/pictures.h"

namespace personnel_fade_cpp {
namespace {

constexpr int kBoxWidth = 200, kBoxHeight = 100, kMargin = 4;

enum class Phase { Start, FadeIn, FadeOut, Hold, Ended };

struct FadeRun {
    FadeTwin twin;
    Phase phase = Phase::Start;
    std::vector<int> ids;
    size_t next = 0;    // a career player's list position of the logo to show next
    size_t missed = 0;  // ids in a row that gave no logo
    bool career = false;
    int slot = -1, number = 0;
    int level = 0, id = 0;
    int interval = 0;   // the timer's interval now
};

std::map<std::string, FadeRun>& runs()
{
    static std::map<std::string, FadeRun> r;
    return r;
}

std::map<std::string, unsigned>& generations()
{
    static std::map<std::string, unsigned> g;
    return g;
}

std::string key(const std::string& form) { return upperAscii(form); }

unsigned bump(const std::string& form) { return ++generations()[key(form)]; }

FadeRun* runOf(const std::string& form)
{
    auto it = runs().find(key(form));
    return it == runs().end() ? nullptr : &it->second;
}

void setInterval(FadeRun& r, int ms)
{
    ms = std::max(ms, 1);
    if (r.interval == ms)
        return;
    r.interval = ms;
    kit::timerStart(r.twin.form, r.twin.timer, ms);
}

int stepInterval() { return personnelFadeStepMs() >= 1 ? personnelFadeStepMs() : kFadeIdleMs; }

void freeSprite(const FadeRun& r)
{
    if (kit::spriteExists(r.twin.form, r.twin.canvas, r.twin.sprite))
        kit::spriteFree(r.twin.form, r.twin.canvas, r.twin.sprite);
}

void end(FadeRun& r)
{
    r.phase = Phase::Ended;
    kit::timerStop(r.twin.form, r.twin.timer);
    r.interval = 0;
}

bool selectionMoved(const FadeRun& r)
{
    const int s = r.twin.slot();
    return s != r.slot || r.twin.number(s) != r.number;
}

// Shows one logo at the first blend level; false when nothing could be shown.
bool showLogo(FadeRun& r, int id)
{
    const FadeTwin& t = r.twin;
    const std::string logo = historicalLogoFile(id, "");
    if (logo.empty())
        return false;
    const std::string caption = db1Get(id, 3) + "-" + db1Get(id, 2) + ", " + db1Get(id, 4);
    freeSprite(r);
    kit::canvasClear(t.form, t.canvas);
    std::error_code ec;
    if (!std::filesystem::exists(nativePath(logo), ec))
        return false;
    if (!caption.empty())
        kit::setText(t.form, t.caption, caption);
    const std::string fitted = fitPictureFile(logo, kBoxWidth, kBoxHeight, logoAccentColor(logo), false, kMargin);
    if (fitted.empty())
        return false;
    int w = kBoxWidth, h = kBoxHeight;
    if (!kit::pictureSize(fitted, w, h)) {
        kit::pictureFree(fitted);
        showMessage("Error " + numText(kErrIllegalCall) + t.fadeErrText, 0);
        return false;
    }
    kit::spriteCreate(t.form, t.canvas, t.sprite, fitted, (kBoxWidth - w) / 2 - 1, (kBoxHeight - h) / 2 - 1);
    kit::pictureFree(fitted);
    r.id = id;
    r.level = personnelFadeStepMs() >= 1 ? 1 : 100;
    kit::spriteBlend(t.form, t.canvas, t.sprite, r.level);
    kit::spriteShow(t.form, t.canvas, t.sprite, true);
    return true;
}

// The next logo of the run: a career player's next id, else his own.
void nextLogo(FadeRun& r)
{
    const int id = r.career ? r.ids[r.next] : r.twin.dbId(r.slot);
    if (r.career)
        r.next = (r.next + 1) % r.ids.size();
    const bool shown = id > 0 && showLogo(r, id);
    if (shown) {
        r.missed = 0;
        if (r.level >= 100) {
            // at full strength at once: a career player's next logo follows after an idle step
            r.phase = r.career ? Phase::FadeOut : Phase::Hold;
            setInterval(r, kFadeIdleMs);
        } else {
            r.phase = Phase::FadeIn;
            setInterval(r, stepInterval());
        }
        return;
    }
    r.level = 0;
    r.id = 0;
    if (!r.career) {
        r.phase = Phase::Hold;
        setInterval(r, kFadeIdleMs);
        return;
    }
    // one id a step; after a whole round without any logo, idle steps
    r.phase = Phase::FadeOut;
    ++r.missed;
    setInterval(r, r.missed >= r.ids.size() ? kFadeIdleMs : stepInterval());
}

// The player now shown by the window: his id list, then his first logo.
void startPlayer(FadeRun& r)
{
    const FadeTwin& t = r.twin;
    // the logo and caption of the player shown before never stand beside another player
    if (r.slot >= 0 && (r.slot != t.slot() || r.number != t.number(t.slot()))) {
        freeSprite(r);
        kit::canvasClear(t.form, t.canvas);
        kit::setText(t.form, t.caption, "");
        r.id = 0;
    }
    r.slot = t.slot();
    r.number = t.number(r.slot);
    int err = 0;
    const std::string text = readIdStructureText(r.number, err);
    if (err != 0)
        showMessage("Err=" + numText(err) + t.readErrText, 0);
    r.ids = err != 0 ? std::vector<int>{} : idStructureIds(text);
    if (r.ids.empty()) {
        end(r);
        return;
    }
    r.career = hasCareerMark(t.name(r.slot));
    r.next = 0;
    r.missed = 0;
    nextLogo(r);
}

void step(FadeRun& r)
{
    if (r.phase == Phase::Ended)
        return;
    if (r.phase != Phase::Start && selectionMoved(r))
        r.phase = Phase::Start;
    switch (r.phase) {
    case Phase::Start:
        startPlayer(r);
        return;
    case Phase::FadeIn:
        r.level = std::min(100, r.level + 1);
        kit::spriteBlend(r.twin.form, r.twin.canvas, r.twin.sprite, r.level);
        if (r.level >= 100)
            r.phase = r.career ? Phase::FadeOut : Phase::Hold;
        if (r.phase == Phase::Hold)
            setInterval(r, kFadeIdleMs);
        return;
    case Phase::FadeOut:
        if (r.level > 1 && personnelFadeStepMs() >= 1) {
            r.level = std::min(r.level, 100) - 1;
            kit::spriteBlend(r.twin.form, r.twin.canvas, r.twin.sprite, r.level);
            return;
        }
        nextLogo(r);
        return;
    case Phase::Hold:
    case Phase::Ended:
        return;
    }
}

const char* phaseName(Phase p)
{
    switch (p) {
    case Phase::Start:
        return "start";
    case Phase::FadeIn:
        return "in";
    case Phase::FadeOut:
        return "out";
    case Phase::Hold:
        return "hold";
    case Phase::Ended:
        return "ended";
    }
    return "none";
}

} // namespace
} // namespace personnel_fade_cpp

int& personnelFadeStepMs()
{
    static int ms = 40;
    return ms;
}

void personnelFadeStart(const FadeTwin& twin)
{
    using namespace personnel_fade_cpp;
    personnelFadeStop(twin.form);
    bump(twin.form);
    FadeRun& r = runs()[key(twin.form)];
    r.twin = twin;
    startPlayer(r);
}

void personnelFadeReselect(const std::string& form)
{
    using namespace personnel_fade_cpp;
    FadeRun* r = runOf(form);
    if (!r || r->phase == Phase::Ended)
        return; // a run ended by its record shows nothing more until the window opens again
    bump(form);
    r->phase = Phase::Start;
    setInterval(*r, stepInterval());
}

void personnelFadeStop(const std::string& form)
{
    using namespace personnel_fade_cpp;
    FadeRun* r = runOf(form);
    if (!r)
        return;
    bump(form);
    kit::timerStop(r->twin.form, r->twin.timer);
    freeSprite(*r);
    runs().erase(key(form));
}

bool personnelFadeTick(const std::string& form, int timer)
{
    using namespace personnel_fade_cpp;
    FadeRun* r = runOf(form);
    if (!r || r->twin.timer != timer)
        return false;
    step(*r);
    return true;
}

FadeView personnelFadeView(const std::string& form)
{
    using namespace personnel_fade_cpp;
    FadeView v;
    auto g = generations().find(key(form));
    v.generation = g == generations().end() ? 0 : g->second;
    const FadeRun* r = runOf(form);
    if (!r) {
        v.phase = "none";
        return v;
    }
    v.running = r->phase != Phase::Ended && kit::timerRunning(r->twin.form, r->twin.timer);
    v.level = r->level;
    v.id = r->id;
    v.listIndex = r->career && !r->ids.empty() ? static_cast<int>((r->next + r->ids.size() - 1) % r->ids.size()) : 0;
    v.phase = phaseName(r->phase);
    return v;
}
