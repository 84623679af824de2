#include "session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <stdlib.h>

#include "engines/stats/anchors.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/poolindex.h"
#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/glossary.h"
#include "frame/globals.h"
#include "frame/instance.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/application.h"
#include "kit/events.h"
#include "kit/msgbox.h"
#include "engines/parks/parkmuseum.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/playerdb_files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/shown_text.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "windows/ballparks/ballpark_museum.h"
#include "server/leaguelisting.h"
#include "server/logosync.h"
#include "server/owneridentity.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "windows/portal/launcher.h"
#include "windows/portal/portal.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "app/startup.h"
#include "frame/dispatch.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "platform/strings.h"
#include "server/join.h"
#include "server/sqlstatements.h"
#include "windows/community/chat_support.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/private_message.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"

namespace {

bool gPoolOpen = false;
bool gStartedUp = false;
constexpr size_t kShownTextLimit = 2000;

void reportBox(const kit::test::RecordedBox& box)
{
    // a box may name what the key store or a packet holds: its text is cut to a sane length
    std::string text = kit::msgBoxShownText(box.text);
    if (text.size() > kShownTextLimit)
        text = text.substr(0, kShownTextLimit) + "...";
    std::fprintf(stderr, "hlxctl: message box \"%s\": %s (answered \"%s\")\n", shownName(box.title).c_str(),
                 text.c_str(), box.answer.c_str());
}

// The franchise profile shows a franchise the join window would hand it: the
// league's first ownerless one.
void chooseOpenFranchise(const std::string& league)
{
    if (league.empty())
        return;
    int status = 0;
    const std::string team = MySQL_SelectValueAnd("tm", "property", "alias", league, "userid", "0", status);
    if (status != 1 || team.empty())
        return;
    gProfileTeamNo = std::atol(team.c_str());
    gProfileLeague = trimBlanks(MySQL_SelectValueAnd("lg", "property", "alias", league, "tm", team, status));
    gProfileTeamName = trimBlanks(MySQL_SelectValueAnd("tmlong", "property", "alias", league, "tm", team, status));
    gProfileDivision = trimBlanks(MySQL_SelectValueAnd("loc", "property", "alias", league, "tm", team, status));
}

// The attachment viewer shows what the owner would choose in the chat
// window: the first item of its attachment list. False when it lists none.
bool chooseAttachment(const std::function<void()>& settle)
{
    const WindowRoute* chat = findWindowRoute(kChatSupport.name());
    if (!chat || !chat->display)
        return false;
    chat->display("");
    settle();
    // the list comes with the server's answer: on a busy machine it may come
    // after the window has gone quiet once (waited for a bounded while)
    for (int i = 0; i < 8 && kit::formExists(kChatSupport.name()) &&
                    kChatSupport.itemCount(ChatSupportControl::AttachmentList) == 0;
         ++i)
        settle();
    // the first item as the window keeps it ("00008:ballpark.jpg"), not the
    // line the owner reads ("Msg8: ballpark.jpg"), as a click on it chooses it
    gChatAttachment.clear();
    if (kit::formExists(kChatSupport.name()) && kChatSupport.itemCount(ChatSupportControl::AttachmentList) > 0 &&
        !gChatAttachmentItems.empty())
        gChatAttachment = gChatAttachmentItems.front();
    kit::formClose(kChatSupport.name());
    kit::test::waitIdle();
    return !gChatAttachment.empty();
}

// The engineering diagram window shows the plan of the park the museum
// chose: the first park of the data folder, by its engineering drawing's
// name, that has one among the program's park pictures.
void chooseEngineeringDrawing()
{
    if (!gMuseumEngineering.empty())
        return;
    std::error_code ec;
    std::vector<std::string> drawings;
    for (const auto& e : std::filesystem::directory_iterator(nativePath(nb_prog_loc + "xgr"), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "_e.jpg") == 0)
            drawings.push_back(name);
    }
    std::sort(drawings.begin(), drawings.end());
    if (drawings.empty())
        return;
    // the first drawing of a park of the data folder, as the museum shows it
    const std::vector<ParkConfigRecord> records = scanParkConfig();
    for (const std::string& drawing : drawings)
        for (size_t i = 0; i < records.size(); ++i)
            if (museumEngineeringName(trimBlanks(records[i].pictureFile)) == drawing) {
                gMuseumEngineering = nb_prog_loc + "xgr\\" + drawing;
                gMuseumEngineeringRecord = static_cast<int32_t>(i + 1);
                return;
            }
    gMuseumEngineering = nb_prog_loc + "xgr\\" + drawings.front();
}

// The lineup visualizer is opened from the lineup planner (the manager
// controls' fourth tab), which tells it the plan to draw with its game's date
// and the expected opposing starter: the planner is opened on that tab and
// its "Launch Visualizer" clicked, as the owner does.
void openFromLineupPlanner(const std::function<void()>& settle)
{
    if (!kit::formExists(kManagerControls.name()))
        openWindow(kManagerControls.name());
    settle();
    const std::string planner = kManagerControls.name();
    const std::vector<int> strips = kit::test::controlsOfKind(planner, kit::ControlKind::TabStrip);
    if (!kit::formExists(planner) || strips.empty())
        return;
    constexpr int kLineupPlannerTab = 3; // from 0
    if (kit::selectedIndex(planner, strips.front()) != kLineupPlannerTab &&
        !kit::test::chooseItem(planner, strips.front(), kLineupPlannerTab))
        return;
    settle();
    if (kit::test::click(planner, kLineupPlanner.id(LineupControl::LaunchVisualizer)))
        settle();
}

} // namespace

bool prepareWindow(const std::string& form, const std::string& league, const std::function<void()>& settle)
{
    if (form == "FORM15")
        openFromLineupPlanner(settle);
    if (form == "FORM37")
        chooseOpenFranchise(league);
    if (form == "FORM41A")
        chooseEngineeringDrawing();
    if (form == "FORM20" && !chooseAttachment(settle))
        return false;
    // the short-term signing acts on the reserve slot its caller chose: the first
    if (form == "FORM50" && gSelPickRow < 1)
        gSelPickRow = 1;
    // the private message window opens with the account's message in it (it
    // comes with the server's answer)
    if (form == "FORM1M") {
        privateMessageOpen(gUserId, "");
        kit::test::waitIdle();
    }
    return true;
}

void openWindow(const std::string& form)
{
    const WindowRoute* route = findWindowRoute(form);
    if (route && route->display && (form != "FORM1M" || !kit::formExists(form)))
        route->display("");
}

void ensureHeadlessKit()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char qtName[] = "hlxctl";
    static char* qtArgv[] = {qtName, nullptr};
    kit::ensureApplication(qtArgc, qtArgv, false);
    kit::test::setScriptedBoxes(true);
    kit::test::setUnscriptedHandler(reportBox);
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
}

bool openKeyStoreSession(std::string* why)
{
    ensureHeadlessKit();
    const std::string data = regReadString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "");
    if (data.empty()) {
        if (why)
            *why = "the key store (" + registryFolder().string() + ") names no data folder";
        return false;
    }
    // hlxctl may run beside the program: its single-instance lock lives in a
    // runtime folder of its own
    static std::string runtime;
    if (runtime.empty()) {
        std::error_code ec;
        std::string folder = (std::filesystem::temp_directory_path(ec) / "hlxctl-XXXXXX").string();
        if (!ec && ::mkdtemp(folder.data()))
            runtime = folder;
        if (!runtime.empty()) {
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            std::atexit([] {
                instanceRelease();
                std::error_code ec;
                std::filesystem::remove_all(runtime, ec);
            });
        }
    }
    // the program's start callback without the launcher: folders, account and
    // server link from the key store, fonts, colours, tables, settings, the
    // required files and the player index, every window registered
    if (gStartedUp)
        return true;
    installStartupLinks();
    // start-up calls the launcher's display only when every step passed
    gStartupLinks.openLauncher = [](const std::string&) { gStartedUp = true; };
    EZ_Main(0);
    if (!gStartedUp) {
        if (why)
            *why = "start-up stopped (its box is shown above)";
        return false;
    }
    // a tool gives up sooner than the program, unless the settings say sooner still
    gServerLink.connectTimeoutSeconds = std::min(gServerLink.connectTimeoutSeconds, 10);
    // what the launcher's loading stage opens for every other window: the
    // player databases, the comparison data and the graph anchors
    if (const int err = openReferenceDatabases(); err != 0) {
        if (why)
            *why = "the player databases of " + nb_data_loc + "dat cannot be opened (error " + std::to_string(err) + ")";
        return false;
    }
    populate_comparison_arrays();
    LoadAnchorsCSV();
    return true;
}

bool connectSession(std::string* why)
{
    SQL_Init(20, 3);
    SQL_Thread(2, 20);
    SQL_ErrorClearAll();
    // a name no account can have is not sent
    if (const OwnerIdentityCheck name = accountNameCheck(gServerLink.user); name.result == OwnerIdentity::NameRefused) {
        if (why)
            *why = name.message;
        return false;
    }
    dbPoolInit();
    dbPoolReserveHot();
    gPoolOpen = true;
    bool hot = false;
    const int slot = dbBorrowRead(2000, hot);
    if (slot <= 0) {
        const OwnerIdentityCheck refused = signInFailureCheck(gServerLink.user);
        if (why)
            *why = refused.result == OwnerIdentity::SignInRefused
                       ? refused.message
                       : "cannot reach the league server at " + shownName(gServerLink.host) + ":" +
                             std::to_string(gServerLink.port) + " as " + shownName(gServerLink.user) + ": " +
                             shownName(SQL_ErrorQuickAll(), 1000);
        SQL_ErrorClearAll();
        return false;
    }
    dbReturnRead(slot, hot);
    // the owner the account stands for, as the league server names it
    const OwnerIdentityCheck check =
        checkOwnerIdentity(regReadString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit"));
    if (check.result == OwnerIdentity::Confirmed) {
        gUserId = check.serverUserId;
    } else if (check.result != OwnerIdentity::Office) {
        if (why)
            *why = check.message;
        return false;
    }
    return true;
}

bool selectLeague(const std::string& alias, std::string* why)
{
    const auto folder = resolveInside(nativePath(nb_data_loc).string(), "Leagues\\" + alias);
    std::error_code ec;
    if (alias.empty() || alias.find_first_of("\\/.") != std::string::npos || !folder ||
        !std::filesystem::is_directory(*folder, ec)) {
        if (why)
            *why = "no league \"" + alias + "\" is installed in " + nb_data_loc + "Leagues";
        return false;
    }
    gLeagueAlias = alias;
    gLeagueDir = "Leagues\\" + alias + "\\";
    for (long i = 1; i <= gLeagueCount; ++i)
        if (lgIndex.value(i) == alias)
            settings("", "", "L", 1);
    return true;
}

void closeSession()
{
    // The worker threads the windows started end before the pool closes. A
    // worker may still wait for the GUI thread (a result getter closing the
    // windows before its import, a loader committing the league): this
    // thread keeps serving the kit's queue until each has ended.
    const auto pump = [] { kit::doEvents(); };
    chatThreadStop();
    while (chatThreadActive()) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    chatThreadJoinAll();
    portalRotatorStop(5000);
    joinServerThreads(pump);
    gLoginMonitorThread.waitForEnd(pump);
    gLogoSyncThread.waitForEnd(pump);
    gGetResultsThread.waitForEnd(pump);
    closeReferenceDatabases();
    if (gPoolOpen) {
        dbPoolClose();
        gPoolOpen = false;
    }
}
