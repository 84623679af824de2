// The team slot designer's first page, Players by City: the pool and city
// choices, the player list (sorting, the workbench, dragging a player), the
// drop of a player on a roster place, and the career box.
#include <string>

#include "engines/customleague/slotpark.h"
#include "engines/customleague/slotroster.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/events.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/logos.h"
#include "ui/programart.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/slot_designer.h"
#include "windows/customleague/slot_designer_shared.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"

namespace {


constexpr int kPlayerListSlot = 101; // header slot of the player list
constexpr int kDragImages = 3;
int gPoolDragRow = -1;

std::string& dragPicture()
{
    static std::string picture;
    return picture;
}

void search()
{
    kSlotDesigner.setText(SlotDesignerControl::Status, "Searching . . .");
    {
        ListRedrawOff off(kSlotDesigner.name(), kSlotDesigner.id(SlotDesignerControl::PlayerList));
        kSlotDesigner.call(kit::lvSetRows, SlotDesignerControl::PlayerList, poolSearch(gPoolChoice, gCityChoice));
    }
    kSlotDesigner.setText(SlotDesignerControl::Status, "");
}

// The city item of a city number: "ALT (Altoona, PA)".
std::string cityItem(int city)
{
    const std::string& entry = gCityTable.value(city);
    return fieldOfText(entry, 1, '|') + " (" + numberedField(entry, 2, '|') + ")";
}

void openWorkbench(int row)
{
    if (row < 0)
        return;
    const std::string line = kSlotDesigner.call(kit::lvCell, SlotDesignerControl::PlayerList, row, 5);
    if (line.empty())
        return;
    int pool = 0;
    const std::string key = poolWorkbenchKey(line, pool);
    gWorkbenchPool = pool;
    gWorkbenchTeam = 1;
    workbenchOpenFor(kSlotDesigner.name(), key);
    kWorkbench.enable(WorkbenchControl::GroupFilter, false);
    kWorkbench.enable(WorkbenchControl::PoolFilter, false);
}

void dragStart(int row, int& cancel)
{
    const std::string line = row >= 0 ? kSlotDesigner.call(kit::lvCell, SlotDesignerControl::PlayerList, row, 5) : std::string();
    if (line.empty()) {
        cancel = 1;
        return;
    }
    gPoolDragRow = row;
    if (!dragPicture().empty())
        kit::pictureFree(dragPicture());
    kit::imageListFree(kDragImages);
    kit::imageListCreate(kDragImages, 135, 135);
    addPlayerPhotoTile(textToInt(fieldOfText(line, 6, ',')), 0, kDragImages, programResourceFile("$HLXICONTOUCH"));
    dragPicture() = kit::imageListPicture(kDragImages, 0);
    kSlotDesigner.call(kit::setDragPicture, SlotDesignerControl::PlayerList, dragPicture());
}

} // namespace

void poolChoiceChanged()
{
    gPoolChoice = poolOfChoice(kSlotDesigner.text(SlotDesignerControl::Pool));
    kSlotDesigner.setText(SlotDesignerControl::Status, "Working ...");
    kit::doEvents();
    search();
}

void cityChoiceChanged()
{
    const std::string text = kSlotDesigner.text(SlotDesignerControl::City);
    const std::string code = text.substr(0, text.find(" ("));
    const int city = cityNumberOfCode(code);
    if (city != 0)
        gCityChoice = city;
    if (kSlotDesigner.text(SlotDesignerControl::Pool).find("Please Select") == std::string::npos) {
        if (gPoolChoice == 0)
            gPoolChoice = 1;
        search();
    }
}

void playerListEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvCreating: {
        const std::string columns = "Player{17}{L}|B/T{5}{L}|Debut{7}{L}|Lg{5}{C}|Rank{9}{L}|{0}{L}";
        kit::setLoadText("T", columns);
        setColumnAlignment(kPlayerListSlot, columns);
        break;
    }
    case kit::EvShown:
        kSlotDesigner.setColors(SlotDesignerControl::PlayerList, 784, 783);
        listViewHeaderSubclass(kSlotDesigner.name(), kSlotDesigner.id(SlotDesignerControl::PlayerList), kPlayerListSlot);
        listViewHeaderRedraw(kSlotDesigner.name(), kSlotDesigner.id(SlotDesignerControl::PlayerList));
        break;
    case kit::EvMeasureItem: slotDesignerRowMeasure(); break;
    case kit::EvOwnerDraw: slotDesignerRowDraw(SlotDesignerControl::PlayerList, kPlayerListSlot, 784, 782, 783); break;
    case kit::EvChange:
        if (cval >= 0 && cval <= 4)
            kSlotDesigner.call(kit::lvSort, SlotDesignerControl::PlayerList, cval, false);
        break;
    case kit::EvListClick: openWorkbench(cval); break;
    case kit::EvDragStart: dragStart(cval, cancel); break;
    default: break;
    }
}

void rosterPlaceDrop(int place)
{
    kit::imageListFree(kDragImages);
    const kit::DragInfo info = kit::dragInfo();
    if (upperAscii(info.sourceForm) != kSlotDesigner.name() ||
        info.sourceControl != kSlotDesigner.id(SlotDesignerControl::PlayerList))
        return;
    DropAsk ask;
    ask.slot = gSlotDesignerSlot;
    ask.teamName = kSlotDesigner.text(SlotDesignerControl::TeamName);
    ask.park = slotDesignerParkText();
    ask.dragInfo = gPoolDragRow >= 0;
    ask.pool = gPoolChoice;
    ask.career = kSlotDesigner.checked(SlotDesignerControl::CareerMode);
    ask.line = gPoolDragRow >= 0 ? kSlotDesigner.call(kit::lvCell, SlotDesignerControl::PlayerList, gPoolDragRow, 5) : std::string();
    const DropAnswer a = rosterDrop(slotDesignerRoster(), place, ask, playerDatabaseSimId());
    if (a.refusal == DropRefusal::NoDragInfo)
        return;
    if (a.refusal != DropRefusal::None) {
        kit::msgBox(kSlotDesigner.name(), a.title, a.text, "OK");
        return;
    }
    slotDesignerSetPlace(place, a.placed);
    slotDesignerPostSave();
}

void careerModeClicked()
{
    gLeagueDesign.careerMode = kSlotDesigner.checked(SlotDesignerControl::CareerMode) ? "1" : "0";
    leagueDesignSaveWithSlot(leagueDesignWorkingCopy(nb_data_loc));
}

void poolPageOpening()
{
    kSlotDesigner.setChecked(SlotDesignerControl::CareerMode, gLeagueDesign.careerMode == "1");
    kSlotDesigner.clearItems(SlotDesignerControl::City);
    for (int c = 1; c <= 67; ++c)
        kSlotDesigner.addItem(SlotDesignerControl::City, cityItem(c));
    // the combo opens on the city the searches are filtered by (none before
    // the first choice)
    kSlotDesigner.select(SlotDesignerControl::City, gCityChoice >= 1 ? gCityChoice - 1 : -1);
    kSlotDesigner.select(SlotDesignerControl::Pool, 0);
}
