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

namespace {

constexpr int kTableFont = 796;

void valuesTableFill()
{
    kValuesTable.call(kit::lvSetRedraw, ValuesTableControl::Table, false);
    kValuesTable.call(kit::lvClear, ValuesTableControl::Table);
    for (const LedgerRow& r : valuesTableRows(gLeague))
        kValuesTable.call(kit::lvAddRow, ValuesTableControl::Table, std::vector<std::string>{r[0], r[1]});
    kValuesTable.call(kit::lvSetRedraw, ValuesTableControl::Table, true);
}

void valuesTableDesign()
{
    kit::setColors(kValuesTable.name(), 0, 600, 617);
    kValuesTable.create(ValuesTableControl::Table, kit::ControlKind::ListView, "", 1, 1, 47.5, 25, 0, "#STV");
    kValuesTable.call(kit::lvSetColumns, ValuesTableControl::Table, "Units{8}{C}|Rare Events and Plateaus{50}{L}");
    // the event column takes the list's width beside the units and the scroll bar
    kValuesTable.call(kit::lvSetColumnWidth, ValuesTableControl::Table, 1,
                      kit::columnsToPixels(47.5) - kValuesTable.call(kit::lvColumnWidth, ValuesTableControl::Table, 0) - 22);
    kit::defineFont(kTableFont, "Segoe UI Semibold", 10, "");
    kValuesTable.setFont(ValuesTableControl::Table, kTableFont);
    kValuesTable.setColors(ValuesTableControl::Table, 600, 617);
    kValuesTable.call(kit::lvSetAlternate, ValuesTableControl::Table, kit::rgb(24, 34, 42), kit::rgb(30, 43, 54));
    valuesTableFill();
    kValuesTable.create(ValuesTableControl::Exit, kit::ControlKind::PictureButton, "", 49.5, 1, 4.5, 2.5, 0, "2T");
    kValuesTable.call(kit::setPicture, ValuesTableControl::Exit, officeExitPicture());
}

void valuesTableEvents(int& cid, int& cmsg, int&, int&)
{
    if (static_cast<ValuesTableControl>(cid) != ValuesTableControl::Exit)
        return;
    officeExitPress(kValuesTable.name(), cid, cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(kValuesTable.name());
}

} // namespace

void FORM43_Display(const std::string& parent)
{
    kit::formCreate(kValuesTable.name(), "Values Table", 0, 0, 55, 27, "CMR", parent);
}

WindowRoute valuesTableWindow() { return {kValuesTable.name(), valuesTableDesign, valuesTableEvents, FORM43_Display}; }
