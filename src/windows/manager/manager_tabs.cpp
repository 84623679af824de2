// The tab table of the manager controls FORM4: captions, titles and the
// routines of each tab layer.
#include "windows/manager/manager_tabs.h"

const std::array<ManagerTab, 9>& managerTabs()
{
    static const std::array<ManagerTab, 9> tabs = {{
        {1, "Rotation Planner", "Pitching Rotation", designRotationTab, rotationTabEvents},
        {2, "Pitching", "Pitching Roster", designPitchingTab, pitchingTabEvents},
        {3, "Hitting / Defense", "Batting and Defense", designHittingTab, hittingTabEvents},
        {4, "Lineup Planner", "Lineup Planner", designLineupTab, lineupTabEvents},
        {5, "Reserve Roster", "Reserve Roster", designReserveTab, reserveTabEvents},
        {6, "Contracts", "Contracts", designContractsTab, contractsTabEvents},
        {7, "Waiver Wire", "Waiver Wire", designWaiverTab, waiverTabEvents},
        {8, "Draft Planner", "Draft Planner", designDraftTab, draftTabEvents},
        {9, "Trade Negotiator", "Trade Negotiator", designTradeTab, tradeTabEvents},
    }};
    return tabs;
}

const ManagerTab* managerTab(int tab)
{
    return tab >= 1 && tab <= 9 ? &managerTabs()[static_cast<size_t>(tab - 1)] : nullptr;
}

std::string managerTabCaptions()
{
    std::string text;
    for (const ManagerTab& t : managerTabs())
        text += (t.layer == 1 ? " " : " | ") + std::string(t.caption);
    return text;
}
