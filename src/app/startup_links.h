#pragma once
// The app layer: start-up (startup.h), the kit's callbacks
// (window_dispatch.h), the index of windows (registry_all.h) and main; the one
// place that wires the layers together, here.
//
// Joins the layers together, the one place that does: the kit's box as the
// sink of every box (frame/message.h), the start-up steps of the league data,
// the server and the engines (the league arrays, the rivalry groups, the
// installed leagues, the player index and pool index), the font query of the
// league listing, the diagnostics log's error count on the main window, the
// result road's services, the launcher and the index of windows. Call once
// before the kit starts.
void installStartupLinks();
