// The line score page FORM10: the box score viewer's line score over the
// skin's picture, with the game's information line.
#include "windows/replay/line_score_page.h"

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "ui/canvas_paintings.h"
#include "windows/replay/box_score_painters.h"
#include "windows/replay/box_score_skins.h"
#include "windows/replay/box_score_viewer_controls.h"

namespace line_score_page_cpp {
namespace {

using C = LineScorePageControl;

struct PageState {
    LineScoreGrid grid = LineScoreGrid::design();
    std::string caption;
    std::string host; // the form whose pager holds the page
    int pager = 0;
};
PageState& page()
{
    static PageState state;
    return state;
}

// The page is painted on a worker (its skin picture read and scaled there)
// and shows the painting when it arrives.
void paint()
{
    if (!kit::formExists(kLineScorePage.name()))
        return;
    int w = 0, h = 0;
    kLineScorePage.call(kit::canvasSize, C::Canvas, w, h);
    const bool classic = gClassicSkin != 0;
    const std::string file = boxSkinFile(classic ? "linescore_c.jpg" : "linescore_m.jpg", w, h);
    const PageState st = page();
    paintCanvasesOnWorker({{kLineScorePage.name(), kLineScorePage.id(C::Canvas), w, h,
                            [w, h, file, classic, grid = st.grid, caption = st.caption](kit::Surface& s) {
                                const std::string picture = boxSkinPictureOf(file, w, h);
                                drawLineScorePage(s, w, h, picture, grid, caption, classic);
                                if (!picture.empty())
                                    kit::pictureFree(picture);
                            }}});
}

void design()
{
    const PageState was = page();
    page() = PageState{};
    page().host = was.host;
    page().pager = was.pager;
    const kit::Place me = kit::formPlaceOf(kLineScorePage.name());
    kLineScorePage.create(C::Canvas, kit::ControlKind::Canvas, "", 0, 0, me.width, me.height);
    kLineScorePage.call(kit::canvasClear, C::Canvas);
}

void events(int& cid, int& cmsg, int&, int& cancel)
{
    if (cid != 0)
        return;
    if (cmsg == kit::EvCloseRequest)
        cancel = 1;
    else if (cmsg == kit::EvStarted)
        // into the pager before it is ever shown on its own
        kit::pagerHost(page().host, page().pager, kLineScorePage.name());
    else if (cmsg == kit::EvShown)
        paint();
}

} // namespace
} // namespace line_score_page_cpp

void FORM10_Display(const std::string& parentForm, int pager)
{
    using namespace line_score_page_cpp;
    // the page takes the pager's size, so that it never scrolls
    const kit::Place at = kit::controlPlaceOf(parentForm, pager);
    page().host = parentForm;
    page().pager = pager;
    kit::allowLoadingEvents(true);
    kit::formCreate(kLineScorePage.name(), "", 0, 0, at.width, at.height, "", parentForm);
    paint();
}

void boxlineScore(const std::string& visitorLine, const std::string& homeLine, const std::string& visitorName,
                  const std::string& homeName, const std::string& caption)
{
    using namespace line_score_page_cpp;
    page().grid.apply(visitorLine, homeLine, visitorName, homeName);
    page().caption = caption;
    paint();
}

void lineScorePageFit()
{
    using namespace line_score_page_cpp;
    const PageState& st = page();
    if (!kit::formExists(kLineScorePage.name()) || !kit::controlExists(st.host, st.pager))
        return;
    const kit::Place at = kit::controlPlaceOf(st.host, st.pager);
    kit::formPlace(kLineScorePage.name(), 0, 0, at.width, at.height);
    kLineScorePage.call(kit::controlPlace, C::Canvas, 0.0, 0.0, at.width, at.height);
    paint();
}

const LineScoreGrid& lineScorePageGrid()
{
    using namespace line_score_page_cpp;
    return page().grid;
}

WindowRoute lineScorePageWindow()
{
    using namespace line_score_page_cpp;
    return {kLineScorePage.name(), design, events, [](const std::string& parent) {
                // opened by its name alone, the page comes up where it lives: the
                // box score viewer opens and hosts it
                if (parent.empty() && !kit::formExists(kBoxScoreViewer.name()))
                    if (const WindowRoute* viewer = findWindowRoute(kBoxScoreViewer.name()); viewer && viewer->display) {
                        viewer->display("");
                        return;
                    }
                FORM10_Display(parent.empty() ? kBoxScoreViewer.name() : parent, kBoxScoreViewer.id(BoxScoreViewerControl::Pager));
            }};
}
