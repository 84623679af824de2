#include "windows/registry_join.h"

#include "frame/dispatch.h"
#include "windows/community/form26.h"
#include "windows/community/form36.h"
#include "windows/community/form36a.h"
#include "windows/community/form37.h"

void registerJoinWindows()
{
    registerWindow("FORM36", FORM36_Design, FORM36_Events, FORM36_Display);
    registerWindow("FORM36A", FORM36A_Design, FORM36A_Events, FORM36A_Display);
    registerWindow("FORM26", FORM26_Design, FORM26_Events, FORM26_Display);
    registerWindow("FORM37", FORM37_Design, FORM37_Events, FORM37_Display);
}
