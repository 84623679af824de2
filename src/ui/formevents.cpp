#include "ui/formevents.h"

#include "kit/events.h"

bool routeFormEvent(int cid, int event, void (*formEvent)(int event))
{
    if (cid != kFormItself)
        return false;
    if (formEvent)
        formEvent(event);
    return true;
}

bool exitButtonClicked(const std::string& form, int button, int event, PressLook& look)
{
    pictureButtonPress(form, button, event, look);
    return event == kit::EvClick;
}
