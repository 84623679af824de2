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

namespace slot_designer_pool_cpp {
namespace {

using C = SlotDesignerControl;

constexpr int kPlayerListSlot = 101; // header slot of the player list
constexpr int kDragImages = 3;
int gDragRow = -1;

std::string& dragPicture()
{
    static std::string picture;
    return picture;
}

void search()
{
    kSlotDesigner.setText(C::Status, "Searching . . .");
    {
        ListRedrawOff off(kSlotDesigner.name(), kSlotDesigner.id(C::PlayerList));
        kSlotDesigner.call(kit::lvSetRows, C::PlayerList, poolSearch(gPoolChoice, gCityChoice));
    }
    kSlotDesigner.setText(C::Status, "");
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
    const std::string line = kSlotDesigner.call(kit::lvCell, C::PlayerList, row, 5);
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
    const std::string line = row >= 0 ? kSlotDesigner.call(kit::lvCell, C::PlayerList, row, 5) : std::string();
    if (line.empty()) {
        cancel = 1;
        return;
    }
    gDragRow = row;
    if (!dragPicture().empty())
        kit::pictureFree(dragPicture());
    kit::imageListFree(kDragImages);
    kit::imageListCreate(kDragImages, 135, 135);
    addPlayerPhotoTile(textToInt(fieldOfText(line, 6, ',')), 0, kDragImages, programResourceFile("$HLXICONTOUCH"));
    dragPicture() = kit::imageListPicture(kDragImages, 0);
    kSlotDesigner.call(kit::setDragPicture, C::PlayerList, dragPicture());
}

} // namespace
} // namespace slot_designer_pool_cpp

void poolChoiceChanged()
{
    using namespace slot_designer_pool_cpp;
    gPoolChoice = poolOfChoice(kSlotDesigner.text(C::Pool));
    kSlotDesigner.setText(C::Status, "Working ...");
    kit::doEvents();
    search();
}

void cityChoiceChanged()
{
    using namespace slot_designer_pool_cpp;
    const std::string text = kSlotDesigner.text(C::City);
    const std::string code = text.substr(0, text.find(" ("));
    const int city = cityNumberOfCode(code);
    if (city != 0)
        gCityChoice = city;
    if (kSlotDesigner.text(C::Pool).find("Please Select") == std::string::npos) {
        if (gPoolChoice == 0)
            gPoolChoice = 1;
        search();
    }
}

void playerListEvents(int cmsg, int cval, int& cancel)
{
    using namespace slot_designer_pool_cpp;
    switch (cmsg) {
    case kit::EvCreating: {
        const std::string columns = "Player{17}{L}|B/T{5}{L}|Debut{7}{L}|Lg{5}{C}|Rank{9}{L}|{0}{L}";
        kit::setLoadText("T", columns);
        setColumnAlignment(kPlayerListSlot, columns);
        break;
    }
    case kit::EvShown:
        kSlotDesigner.setColors(C::PlayerList, 784, 783);
        listViewHeaderSubclass(kSlotDesigner.name(), kSlotDesigner.id(C::PlayerList), kPlayerListSlot);
        listViewHeaderRedraw(kSlotDesigner.name(), kSlotDesigner.id(C::PlayerList));
        break;
    case kit::EvMeasureItem: slotDesignerRowMeasure(); break;
    case kit::EvOwnerDraw: slotDesignerRowDraw(C::PlayerList, kPlayerListSlot, 784, 782, 783); break;
    case kit::EvChange:
        if (cval >= 0 && cval <= 4)
            kSlotDesigner.call(kit::lvSort, C::PlayerList, cval, false);
        break;
    case kit::EvListClick: openWorkbench(cval); break;
    case kit::EvDragStart: dragStart(cval, cancel); break;
    default: break;
    }
}

void rosterPlaceDrop(int place)
{
    using namespace slot_designer_pool_cpp;
    kit::imageListFree(kDragImages);
    const kit::DragInfo info = kit::dragInfo();
    if (upperAscii(info.sourceForm) != kSlotDesigner.name() ||
        info.sourceControl != kSlotDesigner.id(C::PlayerList))
        return;
    DropAsk ask;
    ask.slot = gSlotDesignerSlot;
    ask.teamName = kSlotDesigner.text(C::TeamName);
    ask.park = slotDesignerParkText();
    ask.dragInfo = gDragRow >= 0;
    ask.pool = gPoolChoice;
    ask.career = kSlotDesigner.checked(C::CareerMode);
    ask.line = gDragRow >= 0 ? kSlotDesigner.call(kit::lvCell, C::PlayerList, gDragRow, 5) : std::string();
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
    using namespace slot_designer_pool_cpp;
    gLeagueDesign.careerMode = kSlotDesigner.checked(C::CareerMode) ? "1" : "0";
    leagueDesignSaveWithSlot(leagueDesignWorkingCopy(nb_data_loc));
}

void poolPageOpening()
{
    using namespace slot_designer_pool_cpp;
    kSlotDesigner.setChecked(C::CareerMode, gLeagueDesign.careerMode == "1");
    kSlotDesigner.clearItems(C::City);
    for (int c = 1; c <= 67; ++c)
        kSlotDesigner.addItem(C::City, cityItem(c));
    // the combo opens on the city the searches are filtered by (none before
    // the first choice)
    kSlotDesigner.select(C::City, gCityChoice >= 1 ? gCityChoice - 1 : -1);
    kSlotDesigner.select(C::Pool, 0);
}
