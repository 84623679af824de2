// The launcher window FORM1 (caption only).
#include "windows/portal/form1_minimal.h"

#include "frame/dispatch.h"
#include "kit/events.h"
#include "kit/forms.h"

void FORM1_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate("FORM1", kForm1Caption, 0, 0, 156, 46, "^_CDKM", parent);
}

void FORM1_Design() {}

void FORM1_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cmsg;
    (void)cval;
    (void)cancel;
}

void registerForm1() { registerWindow("FORM1", FORM1_Design, FORM1_Events, FORM1_Display); }
