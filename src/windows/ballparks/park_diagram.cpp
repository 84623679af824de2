// The engineering diagram window FORM41A: one canvas that follows the
// window's size and shows the museum park's engineering plan, drawn from the
// park's own configuration record at the canvas's size.
#include "windows/ballparks/park_diagram.h"

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "leaguedata/parkconfig.h"
#include "ui/parkplan.h"
#include "windows/ballparks/ballpark_museum.h"

namespace park_diagram_cpp {
namespace {

using C = ParkDiagramControl;

// The canvas follows the window's size.
void fitCanvas()
{
    const kit::Place p = kit::formPlaceOf(kParkDiagram.name());
    if (p.width > 0 && p.height > 0.2)
        kParkDiagram.place(C::Drawing, 0, 0, p.width, p.height - 0.1875);
}

constexpr int kPlanFont = 4;

void draw()
{
    kParkDiagram.call(kit::canvasClear, C::Drawing);
    ParkConfigRecord park;
    int w = 0, h = 0;
    if (gMuseumEngineeringRecord < 1 || readParkConfig(gMuseumEngineeringRecord, park) != 0 ||
        !kParkDiagram.call(kit::canvasSize, C::Drawing, w, h) || w < 1 || h < 1)
        return;
    kParkDiagram.call(kit::canvasDraw, C::Drawing,
                      [w, h, park](kit::Surface& s) { paintParkPlan(s, w, h, park, kPlanFont); }, "FORM41A_Plan");
}

void design()
{
    kit::setColors(kParkDiagram.name(), 0, 0, 36);
    kParkDiagram.create(C::Drawing, kit::ControlKind::Canvas, "", 0, 0, 157, 46.8125);
    kParkDiagram.setColors(C::Drawing, 0, 40);
    kParkDiagram.setFont(C::Drawing, kPlanFont);
    kParkDiagram.call(kit::canvasClear, C::Drawing);
}

void events(int& cid, int& cmsg, int&, int& cancel)
{
    if (static_cast<C>(cid) != C::Form)
        return;
    switch (cmsg) {
    case kit::EvShown: draw(); break;
    case kit::EvSize:
        fitCanvas();
        draw();
        break;
    case kit::EvCloseRequest: cancel = 0; break;
    default: break;
    }
}

} // namespace
} // namespace park_diagram_cpp

void FORM41A_Display(const std::string& parent)
{
    using namespace park_diagram_cpp;
    if (kit::formExists(kParkDiagram.name())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(kParkDiagram.name(), true);
        kit::formBringForward(kParkDiagram.name());
        draw();
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kParkDiagram.name(), "Engineering Diagram", 0, 0, 157, 47, "CZ", parent);
}

WindowRoute parkDiagramWindow()
{
    using namespace park_diagram_cpp;
    return {kParkDiagram.name(), design, events, FORM41A_Display};
}
