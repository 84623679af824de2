#include "server/leagueloader.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utility>

#include "frame/admin.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "server/buildcheck.h"
#include "server/leaguelisting.h"
#include "server/leagueuninstall.h"
#include "server/notices.h"
#include "server/packetimport.h"
#include "server/postprocess.h"
#include "server/sendqueue.h"
#include "server/threads.h"

namespace fs = std::filesystem;

int gParkHasDiagram = 0;
int gParkHasAlt = 0;
std::string gParkDiagramPath;
std::string gParkAltPath;
std::string gTeamSuffix;
int gStatsScope = 0;
int gStatsTeam = 0;
std::string gHeaderText;
int gRotatorContent = 0;
std::string gTodaysBirthdays;

namespace {


int hexPair(const std::string& text, size_t at)
{
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = i < text.size() ? text[i] : '0';
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        v = v * 16 + d;
    }
    return v;
}

// The staged league, its post-processing and what the windows get, put into
// effect in one call on the GUI thread.
struct LoadedLeague {
    LeagueData league;
    ImportedState state;
    PostProcessResult post;
};

} // namespace

// ---- Texts --------------------------------------------------------------------------

std::string closeDownText()
{
    return "This software program will now close. From the program launcher, try to reinstall the league that "
           "caused the problem by selecting the 'Manual Install' option from the launcher. If that does not solve "
           "the problem, please contact us at " +
           programSetting(kSetSupportEmail) + ".";
}

std::string importFailureText(int result, const std::string& status)
{
    switch (result) {
    case kImportTagMismatch:
        return "Error = Packet file ended unexpectedly. ";
    case kImportNoOwner:
        return "Couldn't verify an internal ID Code. ";
    case kImportNeedsBuild:
        return "A software update is required. ";
    case kImportError:
        return "A fatal error occured while reading the packet. " + status;
    default:
        return std::string();
    }
}

// ---- Colours and park pictures ---------------------------------------------------------

TeamColour teamColourOf(int number, const std::string& text)
{
    // "&H" then blue, green, red as hexadecimal pairs
    return TeamColour{number, hexPair(text, 6), hexPair(text, 4), hexPair(text, 2)};
}

std::vector<TeamColour> loadTeamColours()
{
    settings("", "", "L", 1);
    std::vector<TeamColour> out;
    const struct {
        const char* track;
        const char* background;
        int trackColour;
        int backgroundColour;
    } pairs[] = {{"[TMTRACK1]", "[TMBGCOL1]", 112, 102}, {"[TMTRACK2]", "[TMBGCOL2]", 114, 104}};
    for (const auto& p : pairs) {
        const TeamColour bg = teamColourOf(p.backgroundColour, settings(p.background, "", "L", 0));
        const TeamColour tr = teamColourOf(p.trackColour, settings(p.track, "", "L", 0));
        out.push_back(bg);
        out.push_back(tr);
    }
    return out;
}

void loadParkPictures(int record)
{
    ParkConfigRecord park;
    const int rc = record >= 1 ? readParkConfig(record, park) : 5;
    gParkHasDiagram = 0;
    gParkHasAlt = 0;
    gParkDiagramPath.clear();
    gParkAltPath.clear();
    if (rc != 0)
        return;
    const std::string name = trimBlanks(park.pictureFile);
    if (name.empty())
        return;
    const std::string diagram = replaceAll(name, ".jpg", "_d.png");
    const std::string photo = replaceAll(name, ".jpg", "_e.jpg");
    const std::string base = nativePath(nb_prog_loc).string();
    std::error_code ec;
    // the names come from a data file: they must stay inside "xgr\"
    if (auto p = resolveInside(base, "xgr\\" + diagram); p && fs::is_regular_file(*p, ec)) {
        gParkHasDiagram = -1;
        gParkDiagramPath = nb_prog_loc + "xgr\\" + diagram;
    }
    if (auto p = resolveInside(base, "xgr\\" + photo); p && fs::is_regular_file(*p, ec)) {
        gParkHasAlt = -1;
        gParkAltPath = nb_prog_loc + "xgr\\" + photo;
    }
}

// ---- loadTeam -----------------------------------------------------------------------

PacketImportSetup packetImportSetupFor(const LeagueSnapshot& session, int myTeam)
{
    PacketImportSetup s;
    s.session = session;
    PropertyKeyContext key;
    key.alias = session.alias;
    key.userId = session.userId;
    key.userName = session.userName;
    key.myTeam = myTeam;
    key.dataFolder = session.dataFolder;
    key.adminMode = session.admin;
    s.propertyKey = [key](int workbenchTeam) {
        PropertyKeyContext c = key;
        c.workbenchTeam = workbenchTeam;
        return readPropertyKey(c);
    };
    s.registryAdmin = session.registryAdmin;
    s.adminPhrase = session.admin;
    s.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    s.refresh = [] { notify(NoticeKind::StatusChanged); };
    s.progress = [](int value) { notify(NoticeKind::ImportProgress, value); };
    s.enableMain = [](bool on) { notify(NoticeKind::ImportRunning, on ? 0 : 1); };
    return s;
}

namespace {

// The index (0-based) of the league among the installed ones, 0 when absent.
int leaguePosition(const std::string& alias)
{
    for (int i = 1; i <= gLeagueCount; ++i)
        if (lgIndex.inBounds(i) && sameNameNoCase(lgIndex.value(i), alias))
            return i - 1;
    return 0;
}

void prepareLoaded(LoadedLeague& loaded)
{
    LeagueData& d = loaded.league;
    PostProcessSetup ps;
    ps.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &ps.today);
    loaded.post = postProcessOn(d, ps);
}

// What the notices after the commit tell the windows, as the commit left it.
struct LoadedView {
    std::vector<TeamColour> colours;
    std::string packetId;
    int myTeam = 0;
    std::string leagueItems;
    int leaguePosition = 0;
    std::string birthdays;
};

// The loaded league put into effect (on the GUI thread): the arrays, the
// post-processing's commit and what the loader sets for the windows.
LoadedView commitLoaded(LoadedLeague& l, const std::string& alias)
{
    // swapped, not moved: the replaced arrays are given back with the loaded
    // league on the loader's thread, not here on the GUI thread
    using std::swap;
    swap(gLeague, l.league);
    gWorkbenchTeam = l.state.workbenchTeam;
    versionInfo = l.state.versionInfo;
    if (l.post.commit)
        l.post.commit();
    gTodaysBirthdays = l.post.birthdaysToday;

    LoadedView v;
    v.colours = loadTeamColours();
    v.packetId = gLeague.gPacketId;
    v.myTeam = gLeague.gMyTeam;
    if (gLeague.gCustomLeague >= 1) {
        gAllSeasons = 1;
        if (gUpdateFtpUser.inBounds(1))
            gUpdateFtpUser.set(1, programSetting(kSetUpdateUser));
        if (gUpdateFtpPassword.inBounds(1))
            gUpdateFtpPassword.set(1, programSetting(kSetUpdatePassword));
    }
    gTeamSuffix = settings("[TMSUFFIX]", "", "L", 0);
    gStatsScope = 1;
    gStatsTeam = gLeague.gMyTeam;
    v.leagueItems = HLX_Form1LeagueItems();
    v.leaguePosition = leaguePosition(alias);
    v.birthdays = gTodaysBirthdays;
    gHeaderText = settings("[HEADER]", "", "L", 0);
    gRotatorContent = 2;
    // the park model table of the ballpark window is refilled by that window
    loadParkPictures(static_cast<int>(valText(numberedField(gLeague.gTeamPark.value(gLeague.gMyTeam), 5, ','))));
    return v;
}

void ownershipBox(int result, const LeagueSnapshot& session)
{
    const std::string& alias = session.alias;
    Question q;
    if (leagueReleaseCompleted(alias, session.userId)) {
        q.kind = result == kTeamNoOwner ? QuestionKind::LeagueReleasedNoTeam : QuestionKind::LeagueReleased;
        q.title = "League Release Completed";
        q.text = "Your release request for " + alias +
                 " has been processed. Your franchise has been returned to league control and this league will "
                 "now be removed from this computer.{i}";
    } else if (result == kImportNoPassword) {
        q.kind = QuestionKind::OwnershipNoPassword;
        q.title = "Can't Verify Ownership";
        q.text = "HLX could not verify your ownership of a team in this league. If you believe you still own a team, "
                 "contact TECH SUPPORT for assistance. If the league has ended or is no longer active, you can "
                 "uninstall it from this computer.{!}";
    } else {
        q.kind = QuestionKind::OwnershipNoTeam;
        q.title = "Can't Verify Ownership";
        q.text = "HLX cannot find a record of " + session.userName + " owning a team in " + alias +
                 ". If you believe you still own a team in this league, contact TECH SUPPORT for assistance.{!}";
    }
    askOwner(q);
}

// The league server did not answer the read of the owner's key: nothing is
// known of the ownership, nothing was changed, and nothing is asked of the
// server again for the box.
void serverNotReachedBox(const LeagueSnapshot& session)
{
    Question q;
    q.kind = QuestionKind::OwnershipUnchecked;
    q.title = "League Server Not Reached";
    q.text = "HLX could not reach the league server to load " + session.alias +
             ": the server did not answer, so your ownership of a team in this league could not be checked. Nothing "
             "was changed on this computer. Check your connection and select BEGIN SESSION again in a few minutes; "
             "if the problem persists, contact TECH SUPPORT.{!}";
    askOwner(q);
}

// The notices of a league that loaded, in the order the windows expect.
void announceLoaded(const LoadedView& v, const LoadedLeague& l, const LeagueSnapshot& session)
{
    for (const TeamColour& c : v.colours) {
        Notice n;
        n.kind = NoticeKind::TeamColour;
        n.value = c.number;
        n.red = c.red;
        n.green = c.green;
        n.blue = c.blue;
        notify(n);
    }
    notify(NoticeKind::PacketLoaded, 0, v.packetId);

    // Pending uploads: the queue of the league unless it is outdated.
    const std::string queue = ftpSendQueueFor(session.alias, std::string(), "get", "");
    if (!queue.empty() && queue.find('Z') == std::string::npos)
        setPendingSend(true, session.alias);
    else
        setPendingSend(false, std::string());

    notify(NoticeKind::TeamBadge, v.myTeam);
    notify(NoticeKind::LeagueLoaded);
    if (l.post.markers.find(kMarkDraftResultArch) != std::string::npos)
        notify(NoticeKind::DraftResultsArchived);
    {
        Notice n;
        n.kind = NoticeKind::LeagueList;
        n.text = v.leagueItems;
        n.value = v.leaguePosition;
        n.league = session.alias;
        notify(n);
    }
    notify(NoticeKind::BirthdaysToday, 0, v.birthdays);
    notify(NoticeKind::LeagueBanner);
}

} // namespace

int loadTeam() { return loadTeamFor(takeLeagueSnapshot()); }

int loadTeamFor(const LeagueSnapshot& session)
{
    // the league-file helpers below work in the snapshot's league
    SessionOnThread here(session);
    setStatusLog("");
    notify(NoticeKind::LeagueLoading, 1);
    int r = kImportError;
    try {
        // Everything is read and post-processed on a copy taken on the GUI
        // thread; the program's state changes only in the one call on the
        // GUI thread below. The copy is made anew, so that it shares the
        // arrays' elements until the import writes them (each array it
        // writes is copied then, here on the loader's thread): on the GUI
        // thread it costs no copy of the league's elements.
        std::unique_ptr<LoadedLeague> loaded;
        runOnGuiThread([&loaded] {
            loaded.reset(new LoadedLeague{gLeague, ImportedState{gWorkbenchTeam, versionInfo}, {}});
        });
        if (!loaded)
            raiseError(kErrIllegalCall); // the copy was not made: nothing is loaded
        LoadedLeague* l = loaded.get();
        r = importPacket(packetImportSetupFor(session, l->league.gMyTeam), l->league, l->state);

        if (r == kImportNoCluster || r == kImportDone) {
            if (r == kImportDone) {
                Notice n;
                n.kind = NoticeKind::ResultsImported;
                n.league = session.alias;
                notify(n);
            }
            prepareLoaded(*l);
            LoadedView view;
            const std::string alias = session.alias;
            runOnGuiThread([l, &view, alias] { view = commitLoaded(*l, alias); });
            // the replaced arrays let go here and now, before the notices:
            // the arrays the two shared are then the program's alone again,
            // and the GUI thread's next writes copy none of them
            {
                const LeagueData replaced = std::move(l->league);
            }
            announceLoaded(view, *l, session);
        } else if (r == kImportTagMismatch || r == kImportNoOwner || r == kImportNeedsBuild || r == kImportError) {
            Question q;
            q.kind = QuestionKind::PacketFailed;
            q.title = kPacketResultTitle;
            q.text = importFailureText(r, statusLog()) + closeDownText() + "{!}";
            askOwner(q);
            notify(NoticeKind::LeagueClosed, 1);
        } else if (r == kImportNoPassword || r == kTeamNoOwner) {
            ownershipBox(r, session);
        } else if (r == kImportKeyUnread) {
            serverNotReachedBox(session);
        }
    } catch (...) {
        setRoutineName("loadTeam()");
        auditLog("loadTeam()", 1);
    }
    notify(NoticeKind::LeagueLoading, 0);
    return r;
}
