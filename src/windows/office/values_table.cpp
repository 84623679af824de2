// The values table FORM43: the scale behind the performance revenues.
#include "windows/office/values_table.h"

#include "engines/office/finances.h"
#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "windows/office/office_look.h"
#include "windows/office/values_table_controls.h"

namespace values_table_cpp {
namespace {

using C = ValuesTableControl;
constexpr int kTableFont = 796;

void valuesTableFill()
{
    kValuesTable.call(kit::lvSetRedraw, C::Table, false);
    kValuesTable.call(kit::lvClear, C::Table);
    for (const LedgerRow& r : valuesTableRows(gLeague))
        kValuesTable.call(kit::lvAddRow, C::Table, std::vector<std::string>{r[0], r[1]});
    kValuesTable.call(kit::lvSetRedraw, C::Table, true);
}

void design()
{
    kit::setColors(kValuesTable.name(), 0, 600, 617);
    kValuesTable.create(C::Table, kit::ControlKind::ListView, "", 1, 1, 47.5, 25, 0, "#STV");
    kValuesTable.call(kit::lvSetColumns, C::Table, "Units{8}{C}|Rare Events and Plateaus{50}{L}");
    // the event column takes the list's width beside the units and the scroll bar
    kValuesTable.call(kit::lvSetColumnWidth, C::Table, 1,
                      kit::columnsToPixels(47.5) - kValuesTable.call(kit::lvColumnWidth, C::Table, 0) - 22);
    kit::defineFont(kTableFont, "Segoe UI Semibold", 10, "");
    kValuesTable.setFont(C::Table, kTableFont);
    kValuesTable.setColors(C::Table, 600, 617);
    kValuesTable.call(kit::lvSetAlternate, C::Table, kit::rgb(24, 34, 42), kit::rgb(30, 43, 54));
    valuesTableFill();
    kValuesTable.create(C::Exit, kit::ControlKind::PictureButton, "", 49.5, 1, 4.5, 2.5, 0, "2T");
    kValuesTable.call(kit::setPicture, C::Exit, officeExitPicture());
}

void events(int& cid, int& cmsg, int&, int&)
{
    if (static_cast<C>(cid) != C::Exit)
        return;
    officeExitPress(kValuesTable.name(), cid, cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(kValuesTable.name());
}

} // namespace
} // namespace values_table_cpp

void FORM43_Display(const std::string& parent)
{
    kit::formCreate(kValuesTable.name(), "Values Table", 0, 0, 55, 27, "CMR", parent);
}

WindowRoute valuesTableWindow()
{
    using namespace values_table_cpp;
    return {kValuesTable.name(), design, events, FORM43_Display};
}
