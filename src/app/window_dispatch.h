#pragma once
// The kit's design and events callbacks: each request of the GUI kit goes to
// the window of its name in the routing table (frame/dispatch.h), after the
// tooltip switch.
#include <string>

// The kit's design callback: builds the named window (nothing for a name outside the table).
void EZ_DesignWindow(const std::string& name);
// The kit's events callback: the tooltip switch first, then the window's events routine.
void EZ_Events(std::string& name, int& cid, int& cmsg, int& cval, int& cancel);
// Swallows tooltip requests (event 8) while tooltips are off, emptying the
// kit's tooltip text; result 1 when swallowed, else 0 and nothing touched.
int tooltipFilter(std::string& name, int& cid, int& cmsg, int& cval, int& cancel);
