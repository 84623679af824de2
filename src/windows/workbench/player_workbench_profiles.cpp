// The workbench's profile canvases: the shapes of profile_canvas.h painted
// on the canvases of the Sim Drill-Down page, and the graph context combo.
#include "windows/workbench/player_workbench_profiles.h"

#include <string>

#include "engines/stats/profile_canvas.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "leaguedata/workbench_state.h"
#include "ui/canvas.h"
#include "windows/workbench/player_workbench_controls.h"

namespace player_workbench_profiles_cpp {
namespace {

using C = WorkbenchControl;

std::string form() { return kWorkbench.name(); }

// The canvases' fonts: body text, the panel's title and its rows, the caption.
void fontsDefined()
{
    if (!kit::fontDefined(90))
        kit::defineFont(90, "Segoe UI", 9);
    if (!kit::fontDefined(91))
        kit::defineFont(91, "Segoe UI", 10, "B");
    if (!kit::fontDefined(92))
        kit::defineFont(92, "Segoe UI", 8);
}

void paintShape(kit::Surface& s, const ProfileShape& p)
{
    const kit::Colour colour = kit::colorValue(p.colour);
    switch (p.kind) {
    case ProfileShape::Kind::FilledRect:
        if (p.pen > 0)
            s.solid(p.x1, p.y1, p.x2, p.y2, kit::colorValue(p.pen), colour);
        else
            s.fill(p.x1, p.y1, p.x2, p.y2, colour);
        break;
    case ProfileShape::Kind::Border: s.outline(p.x1, p.y1, p.x2 + 1, p.y2 + 1, colour); break;
    case ProfileShape::Kind::Line: s.line(p.x1, p.y1, p.x2, p.y2, colour); break;
    case ProfileShape::Kind::Text: {
        if (p.x2 <= p.x1) {
            s.textAt(p.x1, p.y1, p.text, colour, p.font);
            break;
        }
        int w = 0, h = 0;
        s.textSize(p.text.empty() ? "X" : p.text, p.font, w, h);
        kit::TextBox box;
        box.valign = kit::VAlign::Top;
        box.align = p.align == ProfileShape::Align::Right    ? kit::Align::Right
                    : p.align == ProfileShape::Align::Centre ? kit::Align::Centre
                                                             : kit::Align::Left;
        s.text(p.x1, p.y1, p.x2, p.y1 + h + 2, p.text, colour, p.font, box);
        break;
    }
    }
}

ProfileCanvasInput inputFor(C canvas, int32_t playerId)
{
    ProfileCanvasInput in;
    in.simId = playerId;
    in.era = workbenchKeyNumber(gWorkbenchPlayer, 4);
    in.pool = workbenchKeyNumber(gWorkbenchPlayer, 5);
    in.scope = gProfileScope;
    in.rankText = kWorkbench.exists(C::TotalRank) ? kWorkbench.text(C::TotalRank) : std::string();
    kit::canvasSize(form(), kWorkbench.id(canvas), in.width, in.height);
    return in;
}

// Paints the canvas anew from its shapes (nothing for a canvas with none).
void paint(C canvas, const ProfileCanvas& drawing)
{
    if (!drawing.drawn)
        return;
    fontsDefined();
    kit::canvasDraw(
        form(), kWorkbench.id(canvas),
        [shapes = drawing.shapes](kit::Surface& s) {
            for (const ProfileShape& p : shapes)
                paintShape(s, p);
        },
        drawing.drawName);
}

bool ready(C canvas, int32_t playerId) { return playerId > 0 && kWorkbench.exists(canvas); }

int32_t keyPlayer() { return workbenchKeyNumber(gWorkbenchPlayer, 2); }

} // namespace
} // namespace player_workbench_profiles_cpp

void pitcherHitProfileDraw(int32_t playerId)
{
    using namespace player_workbench_profiles_cpp;
    if (ready(C::PitcherHitProfile, playerId))
        paint(C::PitcherHitProfile,
              pitcherHitProfileCanvas(inputFor(C::PitcherHitProfile, playerId), profileSimReader()));
}

void pitchProfileDraw(int32_t playerId)
{
    using namespace player_workbench_profiles_cpp;
    if (ready(C::PitchProfile, playerId))
        paint(C::PitchProfile, pitchProfileCanvas(inputFor(C::PitchProfile, playerId), profileSimReader()));
}

void batProfileDraw(int32_t playerId)
{
    using namespace player_workbench_profiles_cpp;
    if (!ready(C::BatProfile, playerId))
        return;
    const ProfileCanvas drawing = batProfileCanvas(inputFor(C::BatProfile, playerId), profileSimReader());
    paint(C::BatProfile, drawing);
    if (drawing.bars)
        defProfileDraw(playerId);
}

void defProfileDraw(int32_t playerId)
{
    using namespace player_workbench_profiles_cpp;
    if (ready(C::DefProfile, playerId))
        paint(C::DefProfile, defProfileCanvas(inputFor(C::DefProfile, playerId), fieldingFactsOf(playerId)));
}

void Form8_ScopeCombo_Events(int cmsg, int cval)
{
    using namespace player_workbench_profiles_cpp;
    if (cmsg != kit::EvChange)
        return;
    gProfileScope = cval == 1 ? 2 : cval == 2 ? 1 : 0;
    const int32_t id = keyPlayer();
    pitchProfileDraw(id);
    batProfileDraw(id);
    defProfileDraw(id);
    pitcherHitProfileDraw(id);
}

void workbenchProfilesDraw()
{
    using namespace player_workbench_profiles_cpp;
    const int32_t id = keyPlayer();
    if (id <= 0) { // no player: the plain panels, so no other player's profile stays
        for (C canvas : {C::PitcherHitProfile, C::PitchProfile, C::BatProfile, C::DefProfile})
            if (kWorkbench.exists(canvas))
                simplePanel(form(), kWorkbench.id(canvas));
        return;
    }
    pitchProfileDraw(id);
    batProfileDraw(id);
    defProfileDraw(id);
    pitcherHitProfileDraw(id);
}

void workbenchProfilesLoad()
{
    using namespace player_workbench_profiles_cpp;
    gProfileScope = 2;
    if (kWorkbench.exists(C::GraphContext))
        kWorkbench.select(C::GraphContext, 1);
    workbenchProfilesDraw();
}
