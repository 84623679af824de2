// The pennant race window FORM35: design, the day's list, the day stepping
// by buttons and track bar, the title band and the exit.
#include "windows/reports/pennant_race.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engines/stats/standings_race.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "ui/statusimages.h"
#include "windows/office/office_look.h"
#include "windows/reports/reports_title_band.h"

int gRaceDay = 1;

namespace pennant_race_cpp {
namespace {

using C = PennantRaceControl;
using K = kit::ControlKind;
constexpr auto& W = kPennantRace;

constexpr int kListFont = 98, kCreatedFont = 381, kDayFont = 382, kTitleFont = 383;
constexpr int kImageUp = 46, kImageDown = 47; // $ARROWUP, $ARROWDOWN of image list 1
constexpr const char* kHeader = "{2}{L}|American Conference{56}{L}|{2}{L}|National Conference{56}{L}";

std::unique_ptr<RaceTables> gRaceTables; // from the load to the close

void showDay()
{
    W.setText(C::DayLabel, gLeague.gDayDate.get(gRaceDay));
}

void design()
{
    kit::defineFont(kCreatedFont, "Lucida Console", 10, "L+F");
    kit::defineFont(kDayFont, "Verdana", 12, "BV");
    kit::defineFont(kTitleFont, "Impossible - 500", 20, "");
    W.setColors(C::Form, 0, 15);
    W.create(C::Exit, K::PictureButton, "", 112, 0.5, 7, 2.5, 0, "T");
    W.call(kit::setPicture, C::Exit, officeExitPicture());
    W.call(kit::subclassControl, C::Exit, true);
    W.create(C::Title, K::Label, "Pennant Race Day by Day[[0,41,3]]", 1, 0.5, 110, 2.5, 0, "CFO");
    W.call(kit::setOwnerDrawn, C::Title, true);
    W.setFont(C::Title, kTitleFont);
    W.create(C::PrevDay, K::Button, "<<", 1, 3.5, 6, 1.5);
    W.create(C::NextDay, K::Button, ">>", 113, 3.5, 6, 1.5);
    W.create(C::Day, K::Slider, "1", 8, 3.5, 104, 1.5, 0, "!=2FT");
    W.call(kit::subclassControl, C::Day, true);
    W.create(C::DayLabel, K::Label, "Label  1", 1, 5.25, 118, 1.5, 0, "CI");
    W.setColors(C::DayLabel, 26, 15);
    W.setFont(C::DayLabel, kDayFont);
    kit::allowLoadingEvents(true);
    W.create(C::Race, K::ListView, kHeader, 1, 7, 118, 24.5);
    W.setFont(C::Race, kCreatedFont);
    W.call(kit::subclassControl, C::Race, true);
    pennantRaceFill(-1);
}

void loaded()
{
    kit::defineFont(kListFont, "Courier New", 10, "XQ[8#]");
    W.setFont(C::Race, kListFont);
    gRaceDay = 1;
    W.call(kit::setSliderRange, C::Day, 1, kRaceDays);
    W.call(kit::setSliderValue, C::Day, 1);
    gRaceTables = std::make_unique<RaceTables>(raceTablesOf(gLeague));
    pennantRaceFill(1);
    showDay();
}

void closing()
{
    gRaceTables.reset();
    kit::freeFont(kListFont);
}

void listEvents(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvCreating: kit::setLoadText("P", "IA"); break; // rows that act on one click
    case kit::EvShown:
        W.call(kit::lvSetImageList, C::Race, kStatusImageList);
        if (gLeague.gLeagueInfo.get(2).find('|') != std::string::npos) {
            W.call(kit::lvSetColumnTitle, C::Race, 0, "");
            W.call(kit::lvSetColumnTitle, C::Race, 1, "American League");
            W.call(kit::lvSetColumnTitle, C::Race, 2, "");
            W.call(kit::lvSetColumnTitle, C::Race, 3, "National League");
        }
        break;
    case kit::EvPosted: pennantRaceFill(1); break;
    case kit::EvListCursor: cancel = 1; break; // the kit's hand over the rows refused
    default: break;
    }
}

void stepDay(int by)
{
    const int day = gRaceDay + by;
    if (day >= 1 && day <= kRaceDays)
        gRaceDay = day;
    showDay();
    pennantRaceFill(1);
    W.call(kit::setSliderRange, C::Day, 1, kRaceDays);
    W.call(kit::setSliderValue, C::Day, gRaceDay);
}

void sliderEvents(int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvChange: gRaceDay = std::clamp(cval, 1, kRaceDays); break; // the list follows on the release
    case kit::EvTooltip: kit::setTooltipText(gLeague.gDayDate.get(gRaceDay)); break;
    case kit::EvMouseEnter: // the knob was let go
        showDay();
        pennantRaceFill(1);
        break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<C>(cid)) {
    case C::Exit:
        officeExitPress(W.name(), cid, cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        break;
    case C::Race: listEvents(cmsg, cancel); break;
    case C::PrevDay:
        if (cmsg == kit::EvClick)
            stepDay(-1);
        break;
    case C::NextDay:
        if (cmsg == kit::EvClick)
            stepDay(1);
        break;
    case C::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, "Pennant Race", 32, 15);
        break;
    case C::Day:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        sliderEvents(cmsg, cval);
        break;
    case C::Form:
        if (cmsg == kit::EvStarted)
            loaded();
        else if (cmsg == kit::EvClose)
            closing();
        break;
    default: break;
    }
}

} // namespace
} // namespace pennant_race_cpp

void pennantRaceFill(int mode)
{
    using namespace pennant_race_cpp;
    if (mode <= 0 || !gRaceTables)
        return;
    const RaceList list = pennantRaceListOf(gLeague, *gRaceTables, gRaceDay);
    W.call(kit::lvSetRedraw, C::Race, false);
    W.call(kit::lvClear, C::Race);
    W.call(kit::lvReserve, C::Race, RaceList::kRows - 1);
    for (int row = 0; row < RaceList::kRows; ++row) {
        // the mark columns hold a blank beside their picture
        const std::array<std::string, 4>& text = list.text[row];
        const std::vector<std::string> cells = {text[0].empty() ? std::string(1, ' ') : text[0], text[1],
                                                text[2].empty() ? std::string(1, ' ') : text[2], text[3]};
        W.call(kit::lvAddRow, C::Race, cells);
        for (int column : {0, 2}) {
            const int mark = list.mark[row][column];
            W.call(kit::lvSetCellImage, C::Race, row, column, mark > 0 ? kImageUp : mark < 0 ? kImageDown : -1);
        }
    }
    W.call(kit::lvSetRedraw, C::Race, true);
}

void FORM35_Display(const std::string& parent)
{
    using namespace pennant_race_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Pennant Race", 0, 0, 120, 32, "C", parent);
}

WindowRoute pennantRaceWindow()
{
    using namespace pennant_race_cpp;
    return {W.name(), design, events, FORM35_Display};
}
