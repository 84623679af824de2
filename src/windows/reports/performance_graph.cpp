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

namespace {

using K = kit::ControlKind;
constexpr int kSelectorFont = 330, kCaptionFont = 331;
constexpr const char* kCaption = "Season Performance Graph";

// The graph's fonts are the reports window's; defined here as well, the same,
// so the window draws alike when it stands alone.
struct GraphFontRow {
    int number;
    const char* face;
    double size;
    const char* properties;
};
constexpr GraphFontRow kGraphFonts[] = {{125, "Georgia", 17, "BC"},
                                   {126, "Segoe UI", 10, "BC"},
                                   {127, "Segoe UI", 9, "BC"},
                                   {128, "Segoe UI", 9, "C"},
                                   {129, "Segoe UI", 9, "BC"}};

void graphDesign()
{
    for (const GraphFontRow& f : kGraphFonts)
        if (!kit::fontDefined(f.number))
            kit::defineFont(f.number, f.face, f.size, f.properties);
    kit::defineFont(kSelectorFont, "Verdana", 10, "L+V");
    kit::defineFont(kCaptionFont, "Impossible - 500", 20, "L+V");
    kPerformanceGraph.setColors(PerformanceGraphControl::Form, 0, 526);
    kPerformanceGraph.create(PerformanceGraphControl::Rival, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 116, 0.875, 32, 1.5, 0, "TV");
    kPerformanceGraph.setFont(PerformanceGraphControl::Rival, kSelectorFont);
    kPerformanceGraph.setColors(PerformanceGraphControl::Rival, 0, 15);
    kPerformanceGraph.select(PerformanceGraphControl::Rival, 0);
    kPerformanceGraph.create(PerformanceGraphControl::Exit, K::PictureButton, "", 150, 0.5, 6.5, 2.25, 0, "2T");
    kPerformanceGraph.call(kit::setPicture, PerformanceGraphControl::Exit, officeExitPicture());
    kPerformanceGraph.create(PerformanceGraphControl::Graph, K::Canvas, "", 1, 3.25, 156, 39.25, 0);
    kPerformanceGraph.setColors(PerformanceGraphControl::Graph, 0, 15);
    kPerformanceGraph.create(PerformanceGraphControl::Caption, K::Label, kCaption, 1, 0.5, 60, 2.5, 0, "CFO");
    kPerformanceGraph.call(kit::setOwnerDrawn, PerformanceGraphControl::Caption, true);
    kPerformanceGraph.setFont(PerformanceGraphControl::Caption, kCaptionFont);
    performanceGraphDraw(-1);
}

void graphOpened()
{
    kPerformanceGraph.clearItems(PerformanceGraphControl::Rival);
    kPerformanceGraph.addItem(PerformanceGraphControl::Rival, "Show Entire Division");
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        kPerformanceGraph.addItem(PerformanceGraphControl::Rival, gLeague.gTeamName.value(t));
    kPerformanceGraph.select(PerformanceGraphControl::Rival, 0);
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

void graphEvents(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<PerformanceGraphControl>(cid)) {
    case PerformanceGraphControl::Rival: rivalChosen(cmsg, cval); break;
    case PerformanceGraphControl::Exit:
        officeExitPress(kPerformanceGraph.name(), kPerformanceGraph.id(PerformanceGraphControl::Exit), cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(kPerformanceGraph.name());
        break;
    case PerformanceGraphControl::Caption:
        if (cmsg == kit::EvOwnerDraw)
            captionDraw();
        break;
    case PerformanceGraphControl::Form:
        if (cmsg == kit::EvStarted)
            graphOpened();
        break; // the fonts in use are the reports window's and stay
    default: break;
    }
}

} // namespace

void performanceGraphDraw(int value)
{
    if (value != -1 || !kit::formExists(kPerformanceGraph.name()))
        return;
    const PerformanceGraph graph =
        performanceGraphSketch(gLeague, scheduleTeam(gLeague, gStatsTeam), gGraphRival, gLeague.gTodayIndex);
    reportSketchPaint(kPerformanceGraph.name(), kPerformanceGraph.id(PerformanceGraphControl::Graph), graph.sketch, "Form3_Graph");
}

void FORM3_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kPerformanceGraph.name(), "Performance Graph", 0, 0, 158, 43, "C", parent);
}

WindowRoute performanceGraphWindow() { return {kPerformanceGraph.name(), graphDesign, graphEvents, FORM3_Display}; }
