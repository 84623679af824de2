// The launch benchmark's program: the client's start-up exactly as its entry
// point runs it, reporting the launcher's first paint.
#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "first_paint.h"
#include "app/startup.h"
#include "frame/dispatch.h"
#include "app/startup_links.h"
#include "frame/startup.h"
#include "kit/application.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "server/serverlink.h"
#include "app/window_dispatch.h"

namespace {

void start(int value)
{
    static probe::FirstPaint watch([] { return kit::formVisible("FORM1"); });
    qApp->installEventFilter(&watch);
    EZ_Main(value);
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* boxes = std::getenv("HLX_BOXES_TO_STDERR"); boxes && std::strcmp(boxes, "1") == 0)
        kit::test::setScriptedBoxes(true);
    startServerKit();
    installStartupLinks();
    kit::Callbacks callbacks;
    callbacks.start = start;
    callbacks.design = EZ_DesignWindow;
    callbacks.events = EZ_Events;
    const int rc = kit::runApplication(argc, argv, callbacks);
    stopServerKit();
    return rc;
}
