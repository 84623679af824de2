#pragma once
// The app layer: start-up (startup.h), the kit's design and events callbacks
// (window_dispatch.h), the index of windows (registry_all.h) and main, and
// the one place that wires the layers together: here.
//
// installStartupLinks joins the layers: the kit's box as the sink of every
// box (frame/message.h), the start-up steps of the league data, the server
// and the engines (the league arrays, the rivalry groups, the installed
// leagues, the player index and pool index), the font query of the league
// listing, the diagnostics log's error count on the main window, the result
// road's services (result_road.h), the module services (module_links.h),
// the launcher and the index of windows.
// Call once before the kit starts.
void installStartupLinks();
