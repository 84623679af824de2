#pragma once
// Portal banners: the promotional and notice pictures of the launcher's large
// picture area (canvas 325 of FORM1) with their caption (label 315). The list
// comes from the server table `portal`; each picture is fetched once over
// HTTPS into the data folder's "portal\" and kept there. A worker thread
// shows one banner every five seconds while it may run; the launcher holds it
// when a league is chosen or the main window opens and releases it again.
#include <atomic>
#include <string>

#include "server/portalbanners.h"
#include <vector>

// The banner list, in display order (read on the banner thread, once per thread).
extern std::vector<std::string> gPortalImages;   // image_file, trimmed (index 0 unused)
extern std::vector<std::string> gPortalCaptions; // caption, trimmed, parallel to gPortalImages
extern int gPortalCount;
// TRUE while the banner thread may rotate; the thread looks at it every 100 ms.
extern std::atomic<bool> gPortalRun;

// Reads the banner list (server/portalbanners.h: active rows whose date window
// holds today, by type PROMO, NOTICE, TOURNAMENT, MONTHLY, LEAGUE then others,
// then display_order and portal_id) on its own connection (kBannerDatabase);
// the number of banners. Runs on the banner thread.
int Portal_LoadBannerList();

// Starts or releases the rotation; holds it. See the header comment.
void portalRotatorStart();
void portalRotatorPause();
// True while a banner thread exists (running or held).
bool portalThreadExists();
// True while the thread is held at its wait step.
bool portalThreadHeld();
// Ends the banner thread for good (shut-down): it leaves its wait step at
// once; waits at most `waitMs`, letting the kit work meanwhile. True when
// the thread has ended (or none was there).
bool portalRotatorStop(int waitMs);
// The number of banners the running thread has shown so far (for the launcher's tests).
int portalBannersShown();

// The thread body and its loop.
int portalThread(int argument);
void portalRotator();

// The local path of the picture (program path text), fetched first when
// missing; "" when the name is empty or the picture is not available.
std::string getPortalImage(const std::string& name);
// The portal's base address: the key store's / defaults file's
// "portal_base_url", else the maker's; it ends in "/portal/".
std::string portalBaseUrl();
// Fetches the address into the program path; TRUE (-1) when the file is there
// afterwards, FALSE (0) otherwise. Only https addresses are fetched; the CA
// file of the setting "portal_ca_file" (when set) is trusted besides the
// system's authorities.
int urlDownloadFile(const std::string& url, const std::string& path);

// Draw a picture over canvas 325 of the launcher (1 when drawn).
int portalCanvasShow(const std::string& path);
int portalCanvasDraw(const std::string& path);
