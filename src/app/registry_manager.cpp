#include "app/registry_manager.h"

#include "frame/dispatch.h"
#include "kit/forms.h"
#include "server/importclose.h"
#include "windows/manager/lineup_visualizer_controls.h"
#include "windows/manager/manager_controls_controls.h"

void registerManagerWindows()
{
    registerWindow(managerControlsWindow());
    registerWindow(lineupVisualizerWindow());
    // its closing writes the team file and the draft card
    addCloseBeforeImport(kManagerControls.name(), [] {
        if (kit::formExists(kManagerControls.name()))
            kit::formClose(kManagerControls.name());
    });
}
