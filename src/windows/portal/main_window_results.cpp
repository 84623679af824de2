// The main window's league and team selectors, its result fetch button with
// the packet bulb, and the trade-scan text.
#include <algorithm>

#include "ui/canvas.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "server/buildcheck.h"
#include "windows/community/results_archive.h"
#include "server/resultgetter.h"
#include "server/tradescan.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/leagueswitch.h"
#include "windows/portal/resultfetch.h"
#include "windows/portal/main_window_handlers.h"
#include "windows/portal/headerstrip.h"
#include "windows/portal/main_window_session.h"

namespace main_window_results_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

// TRUE while the team combo fills; events arriving meanwhile are ignored.
int gTeamComboBusy = 0;

// The bulb's two pictures, made once for the run.
std::string gBulbOn, gBulbOff;


// A bulb of 22 x 32 pixels, lit (yellow) or dark.
std::string drawBulb(bool lit)
{
    const std::string pic = kit::pictureCreate(22, 32);
    kit::pictureDraw(pic, [lit](kit::Surface& s) {
        s.fill(0, 0, 22, 32, kit::rgb(30, 43, 54));
        const kit::Colour glass = lit ? kit::rgb(255, 214, 64) : kit::rgb(88, 96, 104);
        const kit::Colour rim = lit ? kit::rgb(255, 244, 170) : kit::rgb(128, 136, 144);
        s.solid(3, 2, 19, 19, rim, glass, kit::Shape::Ellipse);
        s.fill(7, 18, 15, 22, glass);
        s.fill(7, 22, 15, 28, kit::rgb(150, 150, 156));
        s.line(7, 24, 14, 24, kit::rgb(90, 90, 96));
        s.line(7, 26, 14, 26, kit::rgb(90, 90, 96));
        s.fill(9, 28, 13, 30, kit::rgb(70, 70, 76));
    });
    return pic;
}

std::string bulbPicture(const std::string& resource, bool lit)
{
    const std::string file = nb_prog_loc + "Graphics\\" + resource + ".bmp";
    std::string pic = pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
    return pic.empty() ? drawBulb(lit) : pic;
}

void teamComboFill()
{
    if (gTeamComboBusy == kTrue)
        return;
    gTeamComboBusy = kTrue;
    const MainWindowControl combo = MainWindowControl::TeamCombo;
    kMainWindow.clearItems(combo);
    const int teams = gLeague.gNumTeams;
    if (teamLockedToOwner()) {
        if (gLeague.gMyTeam >= 1 && gLeague.gMyTeam <= teams) {
            kMainWindow.addItem(combo, gLeague.gTeamName.get(gLeague.gMyTeam));
            kMainWindow.select(combo, 0);
        }
        kMainWindow.enable(combo, false);
    } else {
        for (int t = 1; t <= teams; ++t)
            kMainWindow.addItem(combo, gLeague.gTeamName.get(t));
        if (teams >= 1)
            kMainWindow.select(combo, std::clamp(gLeague.gMyTeam, 1, teams) - 1);
        kMainWindow.enable(combo, teamChoiceAllowed());
    }
    gTeamComboBusy = 0;
}

} // namespace
} // namespace main_window_results_cpp

void Form2_TeamCombo_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace main_window_results_cpp;
    if (cmsg == kit::EvShown || cmsg == kit::EvPosted) {
        teamComboFill();
        return;
    }
    (void)cid;
    (void)cval;
    (void)cancel;
}

void Form2_PacketBulb(int&, int& cmsg, int&, int&)
{
    using namespace main_window_results_cpp;
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("When this light is yellow it means a new packet is ready for the currently-loaded league.");
        return;
    }
    if (cmsg == kit::EvShown && gBulbOn.empty()) {
        gBulbOn = bulbPicture("$BULBON", true);
        gBulbOff = bulbPicture("$BULBOFF", false);
    }
    if (cmsg != kit::EvShown && cmsg != kit::EvPosted)
        return;
    kMainWindow.call(kit::setPicture, MainWindowControl::Bulb, newResultsBulbLit() ? gBulbOn : gBulbOff);
    // the briefing says which results it tells as the bulb does
    form2TeamWireShow();
}

void Form2_GetResults(int&, int& cmsg, int&, int& cancel)
{
    using namespace main_window_results_cpp;
    if (cmsg == kit::EvClick || cmsg == kit::EvPosted) {
        resultFetchStart();
        return;
    }
    if (cmsg == kit::EvCursor) {
        if (gCustomPointers == 1) {
            kMainWindow.call(kit::setCursor, MainWindowControl::GetResults, resultFetchCursor());
            cancel = 1;
        }
        return;
    }
    if (cmsg == kit::EvOwnerDraw) {
        std::string form = kForm;
        drawOwnerButton(form, kMainWindow.id(MainWindowControl::GetResults), 0, 41, 15, 60);
    }
}

void Form2_Archive(int& cid, int& cmsg, int& cval, int&)
{
    using namespace main_window_results_cpp;
    if (cmsg == kit::EvOwnerDraw) {
        std::string form = kForm;
        drawOwnerButton(form, cid, cval, 41, 15, 60);
    } else if (cmsg == kit::EvClick) {
        FORM28_Display("Form2");
    }
}

void Form2_TradeStatus(int&, int& cmsg, int& cval, int&)
{
    if (cmsg != kit::EvPosted)
        return;
    const TradeScanState state = tradeScanState();
    const std::string& result = state.gTradeScanResult;
    const MainWindowControl text = MainWindowControl::TradeText;
    switch (cval) {
    case 0: kMainWindow.setText(text, result); break;
    case 1: {
        std::string list = result.substr(0, result.find('^'));
        while (!list.empty() && list.back() == '|')
            list.pop_back();
        const int items = static_cast<int>(std::count(list.begin(), list.end(), '|'));
        std::string shown = list;
        std::erase(shown, '|');
        const std::string note = "You have " + std::to_string(items) + " new or updated trade items: " + shown;
        form2NoteBar(note);
        kMainWindow.setText(text, note);
        break;
    }
    case 2: {
        const size_t caret = result.find('^');
        kMainWindow.setText(text, caret == std::string::npos ? std::string() : result.substr(caret + 1));
        break;
    }
    default: return;
    }
    kTradeTab.post(TradeTabControl::Bulletin, kit::EvPosted, cval);
}
