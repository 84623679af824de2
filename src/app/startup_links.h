#pragma once
// The app layer: start-up (startup.h), the kit's design and events callbacks
// (window_dispatch.h), the index of windows (registry_all.h) and main, and
// the one place that wires the layers together: here.
//
// installStartupLinks joins the layers. A layer below the windows reaches
// what sits above it only through a link of its own header that start-up
// installs, once, here (or in the start-up sequence, app/startup.cpp), and
// each link has a default that works without it:
//   - sinks: every box of the layers below the windows (frame/message.h,
//     the kit's box), the server layer's notices and questions
//     (server/notices.h, the main window's module), the kit's notes
//     (kit/kitlog.h, the audit log);
//   - links: the start-up steps of the league data, the server and the
//     engines (gStartupLinks: the league arrays, the rivalry groups, the
//     installed leagues, the player index and pool index, the launcher), the
//     error count on the main window (frame/auditlog.h), whether a failed
//     settings write may show its box (frame/settings.h), the installed
//     builds that team file writes carry (leaguedata/teamaccess.h), the
//     result road's post-processing (result_road.h), and the settings store
//     of the display helpers (frame/skins.h, in the start-up sequence).
// Then the module services of the windows (module_links.h) and the index of
// windows. None of the links stands for a module that is not built yet:
// that is the module services' table alone (ui/module_services.h). The
// server layer's test seams (setSendStageProbe, setPacketDownloadProbe,
// setInstallLocationSource, setCustomSubmitProbe) stay empty in the program.
// Call once before the kit starts.
void installStartupLinks();
