// The manager controls FORM4: the tab layer of the lineup planner. Its controls come
// with the tab's own work; until then the layer is shown empty.
#include "windows/manager/manager_tabs.h"

void designLineupTab(int layer) { (void)layer; }

bool lineupTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cmsg;
    (void)cval;
    (void)cancel;
    return false;
}
