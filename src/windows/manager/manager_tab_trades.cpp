// The manager controls FORM4: the tab layer of the trade negotiator. Its controls come
// with the tab's own work; until then the layer is shown empty.
#include "windows/manager/manager_tabs.h"

void designTradeTab(int layer) { (void)layer; }

bool tradeTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cmsg;
    (void)cval;
    (void)cancel;
    return false;
}
