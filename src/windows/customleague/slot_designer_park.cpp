// The team slot designer's park: the list of every park configuration (a
// click makes it the slot's park), the park picture of a slot, and the park
// an imported team brings (asked for when the slot has a named park).
#include <string>

#include "engines/customleague/slotpark.h"
#include "kit/canvas.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "platform/strings.h"
#include "ui/listview.h"
#include "ui/noparkmodel.h"
#include "ui/pictures.h"
#include "ui/programart.h"
#include "windows/customleague/slot_designer.h"
#include "windows/customleague/slot_designer_shared.h"

namespace slot_designer_park_cpp {
namespace {

using C = SlotDesignerControl;

constexpr int kParkListSlot = 102; // header slot of the park list
const char* const kParkColumns = "YR{5}{C}|LG{5}{C}|CITY{6}{C}|Park{24}{L}";

void parkListClick(int row)
{
    if (row < 0)
        return;
    const ParkListRow cells = kSlotDesigner.call(kit::lvRow, C::ParkList, row);
    if (cells.size() < 4)
        return;
    const std::string teamCode = lastNegroTeamCode(gLastNegroTeamKey);
    parkPictureFromRow(parkListRow(cells, teamCode));
    slotDesignerSetParkText(parkListText(cells, teamCode));
    slotDesignerPostSave();
}

} // namespace
} // namespace slot_designer_park_cpp

void parkListFill(int flag)
{
    using namespace slot_designer_park_cpp;
    if (flag < 0)
        return;
    ListRedrawOff off(kSlotDesigner.name(), kSlotDesigner.id(C::ParkList));
    kSlotDesigner.call(kit::lvSetRows, C::ParkList, parkListRows());
}

void parkListEvents(int cmsg, int cval)
{
    using namespace slot_designer_park_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("T", kParkColumns);
        setColumnAlignment(kParkListSlot, kParkColumns);
        break;
    case kit::EvShown:
        kSlotDesigner.setColors(C::ParkList, 600, 617);
        listViewHeaderSubclass(kSlotDesigner.name(), kSlotDesigner.id(C::ParkList), kParkListSlot);
        listViewHeaderRedraw(kSlotDesigner.name(), kSlotDesigner.id(C::ParkList));
        break;
    case kit::EvChange:
        if (cval >= 0 && cval <= 3)
            kSlotDesigner.call(kit::lvSort, C::ParkList, cval, false);
        break;
    case kit::EvMeasureItem: slotDesignerRowMeasure(); break;
    case kit::EvOwnerDraw: slotDesignerRowDraw(C::ParkList, kParkListSlot, 600, 780, 781); break;
    case kit::EvListClick: parkListClick(cval); break;
    default: break;
    }
}

void parkPictureFromRow(const std::string& row)
{
    using namespace slot_designer_park_cpp;
    const std::string picture = parkModelPicture(row);
    if (!picture.empty())
        sizeToCanvas_(kSlotDesigner.name(), kSlotDesigner.id(C::ParkPicture), programFile("xgr\\" + picture), 0, "",
                      "");
    else
        parkNoModelCanvas(kSlotDesigner.name(), kSlotDesigner.id(C::ParkPicture));
}

void slotParkPicture(const std::string& parkText)
{
    using namespace slot_designer_park_cpp;
    if (parkText.empty()) {
        kSlotDesigner.call(kit::canvasClear, C::ParkPicture);
        return;
    }
    parkPictureFromRow(slotParkRow(parkText));
}

void importParkAssign(const std::string& negroTeamKey)
{
    const std::string present = slotDesignerParkText();
    if (!present.empty()) {
        const std::string name = numberedField(present, 5, ',');
        if (name.empty())
            return;
        if (kit::msgBox(kSlotDesigner.name(), "Ballpark Assignment",
                        "Replace currently-assigned park: " + name + "?{?}", "Yes|No") != "Yes")
            return;
    }
    const ImportPark park = importPark(negroTeamKey);
    parkPictureFromRow(park.row);
    slotDesignerSetParkText(park.text);
}
