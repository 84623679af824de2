#pragma once
// The nine tab layers of the manager controls FORM4. Each layer lives in its
// own file (manager_tab_<name>.cpp) with two routines: its design, which
// creates the layer's controls on its layer number (on the tab's first
// showing, through form4BuildTab), and its events, which
// handles the events of the layer's controls and answers true for a control
// of its own (false leaves the event to the frame).
#include <array>
#include <string>

using ManagerTabDesign = void (*)(int layer);
using ManagerTabEvents = bool (*)(int& cid, int& cmsg, int& cval, int& cancel);

struct ManagerTab {
    int layer = 0;          // also the tab's number, 1 to 9
    const char* caption;    // on the tab strip
    const char* title;      // in the title label while the tab is shown
    ManagerTabDesign design;
    ManagerTabEvents events;
};

// The tabs in tab order.
const std::array<ManagerTab, 9>& managerTabs();
// The tab of a number 1 to 9, nullptr outside.
const ManagerTab* managerTab(int tab);
// The tab strip's captions: one leading blank, the captions joined by " | ".
std::string managerTabCaptions();

void designRotationTab(int layer);
bool rotationTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designPitchingTab(int layer);
bool pitchingTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designHittingTab(int layer);
bool hittingTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
// The hitting tab's caption bar, painted again at its present size.
void paintHittingCaption();
void designLineupTab(int layer);
bool lineupTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designReserveTab(int layer);
bool reserveTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designContractsTab(int layer);
bool contractsTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designWaiverTab(int layer);
bool waiverTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designDraftTab(int layer);
bool draftTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
void designTradeTab(int layer);
bool tradeTabEvents(int& cid, int& cmsg, int& cval, int& cancel);
