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

namespace {

using K = kit::ControlKind;

constexpr int kListFont = 98, kCreatedFont = 381, kDayFont = 382, kTitleFont = 383;
constexpr int kImageUp = 46, kImageDown = 47; // $ARROWUP, $ARROWDOWN of image list 1
constexpr const char* kHeader = "{2}{L}|American Conference{56}{L}|{2}{L}|National Conference{56}{L}";

std::unique_ptr<RaceTables> gRaceTables; // from the load to the close

void showDay()
{
    kPennantRace.setText(PennantRaceControl::DayLabel, gLeague.gDayDate.get(gRaceDay));
}

void pennantDesign()
{
    kit::defineFont(kCreatedFont, "Lucida Console", 10, "L+F");
    kit::defineFont(kDayFont, "Verdana", 12, "BV");
    kit::defineFont(kTitleFont, "Impossible - 500", 20, "");
    kPennantRace.setColors(PennantRaceControl::Form, 0, 15);
    kPennantRace.create(PennantRaceControl::Exit, K::PictureButton, "", 112, 0.5, 7, 2.5, 0, "T");
    kPennantRace.call(kit::setPicture, PennantRaceControl::Exit, officeExitPicture());
    kPennantRace.call(kit::subclassControl, PennantRaceControl::Exit, true);
    kPennantRace.create(PennantRaceControl::Title, K::Label, "Pennant Race Day by Day[[0,41,3]]", 1, 0.5, 110, 2.5, 0, "CFO");
    kPennantRace.call(kit::setOwnerDrawn, PennantRaceControl::Title, true);
    kPennantRace.setFont(PennantRaceControl::Title, kTitleFont);
    kPennantRace.create(PennantRaceControl::PrevDay, K::Button, "<<", 1, 3.5, 6, 1.5);
    kPennantRace.create(PennantRaceControl::NextDay, K::Button, ">>", 113, 3.5, 6, 1.5);
    kPennantRace.create(PennantRaceControl::Day, K::Slider, "1", 8, 3.5, 104, 1.5, 0, "!=2FT");
    kPennantRace.call(kit::subclassControl, PennantRaceControl::Day, true);
    kPennantRace.create(PennantRaceControl::DayLabel, K::Label, "Label  1", 1, 5.25, 118, 1.5, 0, "CI");
    kPennantRace.setColors(PennantRaceControl::DayLabel, 26, 15);
    kPennantRace.setFont(PennantRaceControl::DayLabel, kDayFont);
    kit::allowLoadingEvents(true);
    kPennantRace.create(PennantRaceControl::Race, K::ListView, kHeader, 1, 7, 118, 24.5);
    kPennantRace.setFont(PennantRaceControl::Race, kCreatedFont);
    kPennantRace.call(kit::subclassControl, PennantRaceControl::Race, true);
    pennantRaceFill(-1);
}

void pennantLoaded()
{
    kit::defineFont(kListFont, "Courier New", 10, "XQ[8#]");
    kPennantRace.setFont(PennantRaceControl::Race, kListFont);
    gRaceDay = 1;
    kPennantRace.call(kit::setSliderRange, PennantRaceControl::Day, 1, kRaceDays);
    kPennantRace.call(kit::setSliderValue, PennantRaceControl::Day, 1);
    gRaceTables = std::make_unique<RaceTables>(raceTablesOf(gLeague));
    pennantRaceFill(1);
    showDay();
}

void pennantClosing()
{
    gRaceTables.reset();
    kit::freeFont(kListFont);
}

void pennantListEvents(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvCreating: kit::setLoadText("P", "IA"); break; // rows that act on one click
    case kit::EvShown:
        kPennantRace.call(kit::lvSetImageList, PennantRaceControl::Race, kStatusImageList);
        if (gLeague.gLeagueInfo.get(2).find('|') != std::string::npos) {
            kPennantRace.call(kit::lvSetColumnTitle, PennantRaceControl::Race, 0, "");
            kPennantRace.call(kit::lvSetColumnTitle, PennantRaceControl::Race, 1, "American League");
            kPennantRace.call(kit::lvSetColumnTitle, PennantRaceControl::Race, 2, "");
            kPennantRace.call(kit::lvSetColumnTitle, PennantRaceControl::Race, 3, "National League");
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
    kPennantRace.call(kit::setSliderRange, PennantRaceControl::Day, 1, kRaceDays);
    kPennantRace.call(kit::setSliderValue, PennantRaceControl::Day, gRaceDay);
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

void pennantEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<PennantRaceControl>(cid)) {
    case PennantRaceControl::Exit:
        officeExitPress(kPennantRace.name(), cid, cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(kPennantRace.name());
        break;
    case PennantRaceControl::Race: pennantListEvents(cmsg, cancel); break;
    case PennantRaceControl::PrevDay:
        if (cmsg == kit::EvClick)
            stepDay(-1);
        break;
    case PennantRaceControl::NextDay:
        if (cmsg == kit::EvClick)
            stepDay(1);
        break;
    case PennantRaceControl::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(kPennantRace.name(), cid, "Pennant Race", 32, 15);
        break;
    case PennantRaceControl::Day:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        sliderEvents(cmsg, cval);
        break;
    case PennantRaceControl::Form:
        if (cmsg == kit::EvStarted)
            pennantLoaded();
        else if (cmsg == kit::EvClose)
            pennantClosing();
        break;
    default: break;
    }
}

} // namespace

void pennantRaceFill(int mode)
{
    if (mode <= 0 || !gRaceTables)
        return;
    const RaceList list = pennantRaceListOf(gLeague, *gRaceTables, gRaceDay);
    kPennantRace.call(kit::lvSetRedraw, PennantRaceControl::Race, false);
    kPennantRace.call(kit::lvClear, PennantRaceControl::Race);
    kPennantRace.call(kit::lvReserve, PennantRaceControl::Race, RaceList::kRows - 1);
    for (int row = 0; row < RaceList::kRows; ++row) {
        // the mark columns hold a blank beside their picture
        const std::array<std::string, 4>& text = list.text[row];
        const std::vector<std::string> cells = {text[0].empty() ? std::string(1, ' ') : text[0], text[1],
                                                text[2].empty() ? std::string(1, ' ') : text[2], text[3]};
        kPennantRace.call(kit::lvAddRow, PennantRaceControl::Race, cells);
        for (int column : {0, 2}) {
            const int mark = list.mark[row][column];
            kPennantRace.call(kit::lvSetCellImage, PennantRaceControl::Race, row, column, mark > 0 ? kImageUp : mark < 0 ? kImageDown : -1);
        }
    }
    kPennantRace.call(kit::lvSetRedraw, PennantRaceControl::Race, true);
}

void FORM35_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kPennantRace.name(), "Pennant Race", 0, 0, 120, 32, "C", parent);
}

WindowRoute pennantRaceWindow() { return {kPennantRace.name(), pennantDesign, pennantEvents, FORM35_Display}; }
