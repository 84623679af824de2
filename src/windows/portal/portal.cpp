#include "windows/portal/portal.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "frame/admin.h"
#include "frame/netsettings.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "platform/https.h"
#include "platform/paths.h"
#include "server/portalbanners.h"

std::vector<std::string> gPortalImages{""};
std::vector<std::string> gPortalCaptions{""};
int gPortalCount = 0;
std::atomic<bool> gPortalRun{false};

namespace portal_cpp {
namespace {

constexpr const char* kLauncher = "FORM1";
constexpr int kBannerCanvas = 325;
constexpr int kBannerCaption = 315;

// The banner thread and its hold. The thread holds itself at its next wait
// step once gPortalRun turns FALSE, so it never stops while it draws,
// downloads or holds its connection.
struct BannerThread {
    std::mutex lock;
    std::condition_variable wake;
    std::thread thread;
    bool exists = false; // the thread has been made and has not ended
    bool held = false;
    std::atomic<bool> stop{false};
    std::atomic<int> shown{0};
};
BannerThread& banner()
{
    static BannerThread* b = new BannerThread; // lives to the end of the process
    return *b;
}

// Waits while the rotation is held; false when the thread is to end.
bool holdWhilePaused()
{
    BannerThread& b = banner();
    std::unique_lock<std::mutex> g(b.lock);
    if (!gPortalRun.load() && !b.stop.load()) {
        b.held = true;
        b.wake.wait(g, [&] { return gPortalRun.load() || b.stop.load(); });
        b.held = false;
    }
    return !b.stop.load();
}

// One 100 ms wait step; false when the thread is to end.
bool waitStep()
{
    if (!holdWhilePaused())
        return false;
    BannerThread& b = banner();
    std::unique_lock<std::mutex> g(b.lock);
    b.wake.wait_for(g, std::chrono::milliseconds(100), [&] { return b.stop.load(); });
    return !b.stop.load();
}

std::atomic<bool> gPortalDrawBusy{false};

// Set on the banner thread: its downloads stop when the thread is told to end.
thread_local bool tOnBannerThread = false;

} // namespace
} // namespace portal_cpp

int Portal_LoadBannerList()
{
    gPortalImages.assign(1, "");
    gPortalCaptions.assign(1, "");
    gPortalCount = 0;

    // on the banner thread: the server's rows, then the lists
    for (const PortalBanner& b : readPortalBanners()) {
        gPortalImages.push_back(b.image);
        gPortalCaptions.push_back(b.caption);
        ++gPortalCount;
    }
    return gPortalCount;
}

// ---- The thread -------------------------------------------------------------------

void portalRotator()
{
    using namespace portal_cpp;
    const int n = Portal_LoadBannerList();
    if (n == 0)
        return;
    for (;;) {
        for (int i = 1; i <= n; ++i) {
            if (!holdWhilePaused())
                return;
            const std::string path = getPortalImage(gPortalImages[static_cast<size_t>(i)]);
            bool drawn = false;
            if (!path.empty()) {
                drawn = portalCanvasShow(path) != 0;
                if (drawn)
                    banner().shown.fetch_add(1);
                const std::string caption = trimBlanks(gPortalCaptions[static_cast<size_t>(i)]);
                // the caption follows the picture on the GUI thread, and only
                // while the rotation runs (a call of its own: a drawing on the
                // banner's canvas would copy the picture it shows, to draw nothing)
                kit::runOnGui([caption] {
                    if (gPortalRun.load() && kit::formExists(kLauncher))
                        kit::setText(kLauncher, kBannerCaption, caption);
                });
            }
            for (int w = 0; w < 50; ++w) {
                if (!waitStep())
                    return;
                // a wait step on, the GUI thread has put the new picture in
                // the place of the one before: what its making used and the
                // picture it replaced go back to the system, not kept by the
                // launcher at rest until the next banner
                if (w == 1 && drawn)
                    kit::picturesMemoryRelease();
            }
        }
    }
}

int portalThread(int)
{
    using namespace portal_cpp;
    tOnBannerThread = true;
    portalRotator();
    BannerThread& b = banner();
    std::lock_guard<std::mutex> g(b.lock);
    b.exists = false;
    b.wake.notify_all();
    return 0;
}

void portalRotatorStart()
{
    using namespace portal_cpp;
    if (gPortalRun.load())
        return;
    BannerThread& b = banner();
    std::unique_lock<std::mutex> g(b.lock);
    if (b.exists) {
        gPortalRun.store(true);
        b.wake.notify_all();
        return;
    }
    gPortalRun.store(true);
    b.stop.store(false);
    b.shown.store(0);
    if (b.thread.joinable()) {
        g.unlock();
        b.thread.join();
        g.lock();
    }
    b.exists = true;
    // the data folder as the session stands now: the thread reads no globals
    const SessionSnapshot session = takeSessionSnapshot();
    b.thread = std::thread([session] {
        SessionOnThread here(session);
        portalThread(1);
    });
}

void portalRotatorPause()
{
    using namespace portal_cpp;
    if (!gPortalRun.load())
        return;
    BannerThread& b = banner();
    std::lock_guard<std::mutex> g(b.lock);
    if (!b.exists)
        return; // the thread has ended: the run flag stays as it is
    gPortalRun.store(false);
}

bool portalThreadExists()
{
    using namespace portal_cpp;
    BannerThread& b = banner();
    std::lock_guard<std::mutex> g(b.lock);
    return b.exists;
}

bool portalThreadHeld()
{
    using namespace portal_cpp;
    BannerThread& b = banner();
    std::lock_guard<std::mutex> g(b.lock);
    return b.exists && b.held;
}

int portalBannersShown()
{
    using namespace portal_cpp;
    return banner().shown.load();
}

bool portalRotatorStop(int waitMs)
{
    using namespace portal_cpp;
    BannerThread& b = banner();
    {
        std::lock_guard<std::mutex> g(b.lock);
        b.stop.store(true);
        b.wake.notify_all();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        {
            std::lock_guard<std::mutex> g(b.lock);
            if (!b.exists)
                break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false; // left running: it ends with the process
        // the thread may wait for the GUI thread (a kit read): let the kit answer
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (b.thread.joinable())
        b.thread.join();
    return true;
}

// ---- Pictures -----------------------------------------------------------------------

std::string portalBaseUrl()
{
    std::string url = programSetting("portal_base_url");
    if (url.empty())
        url = "https://www.halcyrasim.com/portal/";
    if (url.back() != '/')
        url += '/';
    return url;
}

int urlDownloadFile(const std::string& url, const std::string& path)
{
    using namespace portal_cpp;
    // the address and the path as the fixed buffers of the download call hold them
    const std::string address = url.substr(0, 2047);
    const std::string file = path.substr(0, 1023);
    HttpsDownloadOptions options;
    options.caFile = programSetting("portal_ca_file");
    const TransferLimits limits = portalTransferLimits();
    options.connectTimeoutMs = limits.connectTimeoutMs;
    options.lowSpeedBytes = limits.lowSpeedBytes;
    options.lowSpeedSeconds = limits.lowSpeedSeconds;
    options.maxBytes = limits.maxBytes;
    options.totalTimeoutMs = limits.totalTimeoutMs;
    if (tOnBannerThread)
        options.abort = &banner().stop;
    const HttpsDownloadResult r = httpsDownloadFile(address, nativePath(file).string(), options);
    std::error_code ec;
    return r.ok && std::filesystem::is_regular_file(nativePath(file), ec) ? -1 : 0;
}

std::string getPortalImage(const std::string& rawName)
{
    const std::string name = trimBlanks(rawName);
    if (name.empty() || dataFolderHere().empty())
        return "";
    // a name from the server stays a file of the portal folder
    if (!isSafeFileComponent(name)) {
        auditLog("Portal image name refused: " + name, 1);
        return "";
    }
    const std::string folder = dataFolderHere() + "portal\\";
    const std::string path = folder + name;
    std::error_code ec;
    if (!std::filesystem::is_directory(nativePath(folder), ec))
        std::filesystem::create_directories(nativePath(folder), ec);
    if (!std::filesystem::is_regular_file(nativePath(path), ec)) {
        std::string encoded;
        for (char c : name)
            encoded += c == ' ' ? std::string("%20") : std::string(1, c);
        const std::string url = portalBaseUrl() + encoded;
        if (!urlDownloadFile(url, path)) {
            auditLog("Portal image download failed: " + url, 0);
            return "";
        }
    }
    return std::filesystem::is_regular_file(nativePath(path), ec) ? path : std::string();
}

int portalCanvasShow(const std::string& path)
{
    using namespace portal_cpp;
    if (!path.empty() && kit::formExists(kLauncher))
        return portalCanvasDraw(path);
    return 0;
}

int portalCanvasDraw(const std::string& path)
{
    using namespace portal_cpp;
    bool expected = false;
    if (!gPortalDrawBusy.compare_exchange_strong(expected, true))
        return 0;
    int result = 0;
    if (!path.empty()) {
        // a drawing made on the banner thread lands on the GUI thread later: it
        // is dropped there when the rotation has been held meanwhile, so that a
        // league picture drawn after the hold stays
        const bool fromBannerThread = !kit::onGuiThread();
        auto stillWanted = [fromBannerThread] { return !fromBannerThread || gPortalRun.load(); };
        std::error_code ec;
        int w = 0, h = 0;
        kit::canvasSize(kLauncher, kBannerCanvas, w, h);
        // not remembered among the recent loads: a banner is shown once a
        // turn of the rotation and let go, and one kept for its next turn
        // would hold its memory all the while
        const std::string picture = std::filesystem::is_regular_file(nativePath(path), ec) && w > 0 && h > 0
                                        ? loadPictureFile(path, w, h, true, false)
                                        : std::string();
        if (!picture.empty()) {
            // a picture of the canvas's size is shown as it is, its pixels
            // shared with the picture (drawn into the canvas's own buffer
            // only where it cannot be)
            kit::runOnGui([picture, stillWanted, w, h] {
                if (stillWanted() && kit::formExists(kLauncher) &&
                    !kit::canvasShowPicture(kLauncher, kBannerCanvas, picture))
                    kit::canvasDraw(kLauncher, kBannerCanvas, [picture, w, h](kit::Surface& s) {
                        s.picture(picture, 0, 0, w, h);
                    }, "PortalRotatorCanvas");
                kit::pictureFree(picture);
            });
            result = 1;
        } else {
            kit::canvasDraw(kLauncher, kBannerCanvas, [stillWanted](kit::Surface& s) {
                if (stillWanted())
                    s.fill(0, 0, s.width(), s.height(), kit::rgb(255, 255, 255));
            }, "PortalRotatorCanvas");
        }
    }
    gPortalDrawBusy.store(false);
    return result;
}
