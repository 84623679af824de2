// The manager controls FORM4: the tab layer of the waiver wire. Its controls come
// with the tab's own work; until then the layer is shown empty.
#include "windows/manager/manager_tabs.h"

void designWaiverTab(int layer) { (void)layer; }

bool waiverTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cmsg;
    (void)cval;
    (void)cancel;
    return false;
}
