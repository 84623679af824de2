// The performance graph window FORM3: the selector of the comparison, the
// exit button, the caption and the graph canvas.
#include "windows/reports/performance_graph.h"

#include "engines/reports/schedule_performance.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "windows/office/office_look.h"
#include "windows/reports/report_sketch.h"

int gGraphRival = 0;

namespace performance_graph_cpp {
namespace {

using C = PerformanceGraphControl;
using K = kit::ControlKind;
constexpr auto& W = kPerformanceGraph;
constexpr int kSelectorFont = 330, kCaptionFont = 331;
constexpr const char* kCaption = "Season Performance Graph";

// The graph's fonts are the reports window's; defined here as well, the same,
// so the window draws alike when it stands alone.
struct FontRow {
    int number;
    const char* face;
    double size;
    const char* properties;
};
constexpr FontRow kGraphFonts[] = {{125, "Georgia", 17, "BC"},
                                   {126, "Segoe UI", 10, "BC"},
                                   {127, "Segoe UI", 9, "BC"},
                                   {128, "Segoe UI", 9, "C"},
                                   {129, "Segoe UI", 9, "BC"}};

void design()
{
    for (const FontRow& f : kGraphFonts)
        if (!kit::fontDefined(f.number))
            kit::defineFont(f.number, f.face, f.size, f.properties);
    kit::defineFont(kSelectorFont, "Verdana", 10, "L+V");
    kit::defineFont(kCaptionFont, "Impossible - 500", 20, "L+V");
    W.setColors(C::Form, 0, 526);
    W.create(C::Rival, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 116, 0.875, 32, 1.5, 0, "TV");
    W.setFont(C::Rival, kSelectorFont);
    W.setColors(C::Rival, 0, 15);
    W.select(C::Rival, 0);
    W.create(C::Exit, K::PictureButton, "", 150, 0.5, 6.5, 2.25, 0, "2T");
    W.call(kit::setPicture, C::Exit, officeExitPicture());
    W.create(C::Graph, K::Canvas, "", 1, 3.25, 156, 39.25, 0);
    W.setColors(C::Graph, 0, 15);
    W.create(C::Caption, K::Label, kCaption, 1, 0.5, 60, 2.5, 0, "CFO");
    W.call(kit::setOwnerDrawn, C::Caption, true);
    W.setFont(C::Caption, kCaptionFont);
    performanceGraphDraw(-1);
}

void opened()
{
    W.clearItems(C::Rival);
    W.addItem(C::Rival, "Show Entire Division");
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        W.addItem(C::Rival, gLeague.gTeamName.value(t));
    W.select(C::Rival, 0);
    gGraphRival = 0;
    performanceGraphDraw(-1);
}

void rivalChosen(int cmsg, int item)
{
    if (cmsg != kit::EvChange || item < 0 || item > gLeague.gNumTeams)
        return;
    gGraphRival = item;
    performanceGraphDraw(-1);
}

void captionDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    s.fill(0, 0, item->width, item->height, kit::colorValue(526));
    kit::TextBox box;
    s.text(0, 0, item->width, item->height, kCaption, kit::colorValue(15), kCaptionFont, box);
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Rival: rivalChosen(cmsg, cval); break;
    case C::Exit:
        officeExitPress(W.name(), W.id(C::Exit), cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        break;
    case C::Caption:
        if (cmsg == kit::EvOwnerDraw)
            captionDraw();
        break;
    case C::Form:
        if (cmsg == kit::EvStarted)
            opened();
        break; // the fonts in use are the reports window's and stay
    default: break;
    }
}

} // namespace
} // namespace performance_graph_cpp

void performanceGraphDraw(int value)
{
    using namespace performance_graph_cpp;
    if (value != -1 || !kit::formExists(W.name()))
        return;
    const PerformanceGraph graph =
        performanceGraphSketch(gLeague, scheduleTeam(gLeague, gStatsTeam), gGraphRival, gLeague.gTodayIndex);
    reportSketchPaint(W.name(), W.id(C::Graph), graph.sketch, "Form3_Graph");
}

void FORM3_Display(const std::string& parent)
{
    using namespace performance_graph_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Performance Graph", 0, 0, 158, 43, "C", parent);
}

WindowRoute performanceGraphWindow()
{
    using namespace performance_graph_cpp;
    return {W.name(), design, events, FORM3_Display};
}
