// The team slot designer FORM30B: its controls, its opening, the choice of
// the slot, Erase Slot, the exit, the shared row painter and the dispatch of
// its events. The pages and the park live in the files slot_designer.h names.
#include "windows/customleague/slot_designer.h"

#include "engines/customleague/slotpark.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "ui/formevents.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/programart.h"
#include "ui/statusimages.h"
#include "windows/community/join_league.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/slot_designer_shared.h"

int gPoolChoice = 0;
int gCityChoice = 0;
std::string gLastNegroTeamKey;
int gLiveTeamsFilled = 0;
int gNegroTeamsFilled = 0;

namespace slot_designer_cpp {
namespace {

using C = SlotDesignerControl;

constexpr double kWidth = 158, kHeight = 47;
constexpr int kTitleFont = 14; // Arial 18 bold, defined at start-up
const char* const kTabs = " Players by City | Live Teams | Negro League Teams";

PressLook gExitLook, gClearLook;
std::string gSlotParkText; // the shown slot's park text (slotDesignerParkText)

std::string slotItems(int layout)
{
    if (layout != 1 && layout != 2)
        return {};
    std::string items = "Please Select ...";
    if (layout == 1) {
        static const char* const kDivisions[] = {"AL East", "AL West", "NL East", "NL West"};
        for (int s = 1; s <= kDesignSlots4x6; ++s)
            items += std::string("|") + kDivisions[(s - 1) / 6] + ", Team Slot #" + std::to_string(s);
    } else if (layout == 2) {
        for (int s = 1; s <= kDesignSlots2x8; ++s)
            items += std::string("|") + (s <= 8 ? "AL" : "NL") + ", Team Slot #" + std::to_string(s);
    }
    return items;
}

std::string rosterNotes()
{
    const std::string br = "\r\n\r\n";
    return "NOTES:" + br +
           "  (1) Unless qualifying for only 1 season at their positions, players will be randomly assigned a "
           "season. Check 'Use Career Stats' to force all players into Career Mode!" +
           br + "  (2) Negro League Players will always play in Career Mode due to lower seasonal plate appearances." +
           br + "  (3) Fill the ANY slot with a position of your choice." + br +
           "  (4) The OF position provides for a versatile 4th outfielder who can play LF, CF, and RF." + br +
           "  (5) The SSP positions can be filled with either Starters or Spot Starters." + br +
           "  (6) Detailed manager and player settings can be controlled after your league is set up and installed." +
           br + "  (7) A randomly stocked Reserve Roster will be available during the season to meet additional "
                "personnel needs.";
}

std::string negroNotes()
{
    const std::string br = "\r\n\r\n";
    return "1. Teams are placed in a nearby park if visual models are unavailable. " + br +
           "2. Override any park by selecting from the park listing." + br +
           "3. Teams with fewer than 6 games played are excluded in the listing below." + br +
           "4. If empty slots remain after your selection, you can either fill them by overlaying other team(s) or "
           "by using the 'Players by City' Tab to select players." +
           br + "5. Click on a team from the list below to populate rosters.";
}

// The slot's identity, its two parts on two lines.
std::string identityText()
{
    return replaceAll(slotDesignerCaption(gLeagueDesign.alias, gSlotDesignerLayout, gSlotDesignerSlot), "|", "\n");
}

std::string statusPicture(const char* resource)
{
    for (const ImageListEntry& e : kImageList1)
        if (std::string(e.resource) == resource)
            return statusImageDraw(e);
    return {};
}

// The title band: a dark gradient behind the title.
void titleBandDraw()
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (d && d->surface)
        d->surface->gradient(0, 0, d->width, d->height, kit::colorValue(36), kit::colorValue(0));
}

void tabsPaint(int value)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = kSlotDesigner.selected(C::Tabs) == value;
    s.fill(0, 0, item->width, item->height, kit::colorValue(selected ? 749 : 601));
    s.outline(0, 0, item->width, item->height, kit::colorValue(603));
    if (selected) {
        s.line(2, 2, item->width - 3, 2, kit::colorValue(749));
        s.line(2, 2, 2, item->height - 3, kit::colorValue(749));
    }
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, trimBlanks(fieldOfText(kTabs, value + 1, '|')),
           kit::colorValue(selected ? 0 : 600), 0, box);
}

void tabsBackground(int& cancel)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface) {
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(752));
        cancel = 1;
    }
}

// ---- The slot --------------------------------------------------------------------------

void slotChange(int index)
{
    const int slots = gSlotDesignerLayout == 2 ? kDesignSlots2x8 : kDesignSlots4x6;
    if (index <= 0 || index > slots)
        return;
    gSlotDesignerSlot = index;
    const auto s = static_cast<size_t>(index);
    kSlotDesigner.setText(C::TeamName, gLeagueDesign.slotTeamName[s]);
    slotDesignerSetParkText(trimTrailingBlanks(gLeagueDesign.slotPark[s]));
    slotDesignerShowRoster(slotRosterOf(gLeagueDesign.slotRoster[s]));
    slotParkPicture(slotDesignerParkText());
    kSlotDesigner.setText(C::Identity, identityText());
}

void eraseSlot()
{
    slotDesignerShowRoster(SlotRoster{});
    slotDesignerSetParkText("");
    kSlotDesigner.setText(C::TeamName, "");
    kSlotDesigner.call(kit::canvasClear, C::ParkPicture);
    if (gSlotDesignerSlot >= 1 && gSlotDesignerSlot <= kDesignSlots4x6) {
        const auto s = static_cast<size_t>(gSlotDesignerSlot);
        gLeagueDesign.slotRoster[s].clear();
        gLeagueDesign.slotTeamName[s].clear();
        gLeagueDesign.slotPark[s].clear();
    }
    slotDesignerNameHandling();
    slotDesignerPostSave();
}

void clearPark()
{
    slotDesignerSetParkText("");
    kSlotDesigner.call(kit::canvasClear, C::ParkPicture);
}

// ---- Opening and closing ---------------------------------------------------------------

void started() { parkListFill(1); }

void opening()
{
    kit::setFocus(kSlotDesigner.name(), kSlotDesigner.id(C::Exit));
    themedPanel(kSlotDesigner.name(), kSlotDesigner.id(C::PanelLibraries), 0, -1);
    themedPanel(kSlotDesigner.name(), kSlotDesigner.id(C::PanelIdentity), 0, -1);
    themedPanel(kSlotDesigner.name(), kSlotDesigner.id(C::PanelRosters), 0, -1);
    sizeToCanvas_(kSlotDesigner.name(), kSlotDesigner.id(C::BattingPicture), programFile("skn\\batting_roster.jpg"), 0,
                  "", "");
    sizeToCanvas_(kSlotDesigner.name(), kSlotDesigner.id(C::PitchingPicture), programFile("skn\\pitching_roster.jpg"),
                  0, "", "");
    for (C c : {C::RosterNotes, C::LiveHelp, C::NegroNotes})
        kSlotDesigner.setColors(c, 600, 753);
    kSlotDesigner.setColors(C::Identity, 749, -1);
    for (int p = 1; p <= kRosterEntries; ++p)
        kSlotDesigner.setColors(rosterPlaceControl(p), 600, p % 2 == 1 ? 780 : 781);
    kSlotDesigner.setChecked(C::FillNegro, true);

    kSlotDesigner.clearItems(C::Slot);
    for (const std::string& item : splitItems(slotItems(gSlotDesignerLayout), '|'))
        kSlotDesigner.addItem(C::Slot, item);
    if (gSlotDesignerSlot < 1)
        gSlotDesignerSlot = 1;
    kSlotDesigner.select(C::Slot, gSlotDesignerSlot);
    slotChange(gSlotDesignerSlot);
    kSlotDesigner.setText(C::Identity, identityText());
    poolPageOpening();
    kSlotDesigner.setText(C::RosterNotes, rosterNotes());
    kSlotDesigner.setText(C::NegroNotes, negroNotes());
    kSlotDesigner.displayLayer(1);
}

void formEvent(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted: started(); break;
    case kit::EvShown: opening(); break;
    case kit::EvClose: importsClose(); break;
    default: break;
    }
}

// ---- Design ------------------------------------------------------------------------------

void design()
{
    using kit::ControlKind;
    const std::string f = kSlotDesigner.name();
    kit::setColors(f, 0, 0, 36);
    auto make = [](C c, ControlKind kind, const std::string& text, double col, double row, double w, double h,
                   int layer) { kSlotDesigner.create(c, kind, text, col, row, w, h, layer); };
    auto label = [&make](C c, const std::string& text, double col, double row, double w, double h = 1.25) {
        make(c, ControlKind::Label, text, col, row, w, h, 0);
        kSlotDesigner.setColors(c, 600, -1);
    };
    // the three background panels, behind everything
    make(C::PanelLibraries, ControlKind::Canvas, "", 0.5, 4.5, 56, 42, 0);
    make(C::PanelRosters, ControlKind::Canvas, "", 57, 4.5, 51, 42, 0);
    make(C::PanelIdentity, ControlKind::Canvas, "", 108.5, 4.5, 49, 42, 0);

    // the title
    make(C::TitleBand, ControlKind::Label, "", 0.5, 0.5, 157, 3.5, 0);
    kSlotDesigner.call(kit::setOwnerDrawn, C::TitleBand, true);
    make(C::Title, ControlKind::Label, "Team Slot Designer", 2, 1.25, 60, 2, 0);
    kSlotDesigner.setColors(C::Title, 749, -1);
    kSlotDesigner.setFont(C::Title, kTitleFont);
    make(C::Exit, ControlKind::PictureButton, "", 152.5, 0.8, 4, 2.9, 0);
    kSlotDesigner.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    kSlotDesigner.setTooltip(C::Exit, "Close the team slot designer");

    // page 1: players by city
    kit::allowLoadingEvents(true);
    make(C::PlayerList, ControlKind::ListView, "Player{17}{L}|B/T{5}{L}|Debut{7}{L}|Lg{5}{C}|Rank{9}{L}|{0}{L}", 1.5,
         10.8, 54, 30, 1);
    kSlotDesigner.call(kit::lvSetOwnerDraw, C::PlayerList, true);
    kSlotDesigner.call(kit::lvSetColumnWidth, C::PlayerList, 5, 0); // the line the row stands for
    kSlotDesigner.call(kit::dragEnable, C::PlayerList, true);
    make(C::Pool, ControlKind::ComboBox,
         "Please Select ...|Starters|Spot Starters|Relievers|Catchers|First Basemen|Second Basemen|Third "
         "Basemen|Shortstops|Outfielders|Utility",
         1.5, 8.8, 26, 1.5, 1);
    kSlotDesigner.select(C::Pool, 0);
    kSlotDesigner.setTooltip(C::Pool, "Choose the player pool to list");
    make(C::City, ControlKind::ComboBox, "", 28.5, 8.8, 27, 1.5, 1);
    make(C::CareerMode, ControlKind::CheckBox,
         "Use Career Mode for pitchers and position players\nselected on this tab.", 1.5, 41.3, 54, 2.5, 1);
    kSlotDesigner.setColors(C::CareerMode, 600, -1);

    // page 2: live teams
    kit::allowLoadingEvents(true);
    make(C::LiveTeams, ControlKind::ComboBox, "Loading . . .", 1.5, 8.8, 54, 1.5, 2);
    kSlotDesigner.select(C::LiveTeams, 0);
    make(C::LiveHelp, ControlKind::MultiLineText,
         "Selecting a team below will populate batting and pitching rosters with the best match-to-position "
         "possible. You may have to tweak the rosters to complete them.",
         1.5, 11, 54, 4.5, 2);
    kSlotDesigner.call(kit::setReadOnly, C::LiveHelp, true);

    // page 3: Negro league teams
    kit::allowLoadingEvents(true);
    make(C::NegroTeams, ControlKind::ListView, "Team{30}{L}|Season{7}{L}|Lg{5}{C}|Record{9}{C}|{0}{L}", 1.5, 8.8, 54,
         19, 3);
    kSlotDesigner.call(kit::lvSetOwnerDraw, C::NegroTeams, true);
    kSlotDesigner.call(kit::lvSetColumnWidth, C::NegroTeams, 4, 0); // the team's key
    make(C::NegroNotes, ControlKind::MultiLineText, "", 1.5, 28.3, 54, 9.5, 3);
    kSlotDesigner.call(kit::setReadOnly, C::NegroNotes, true);
    make(C::FillMlb, ControlKind::CheckBox, " Fill empty slots with MLB players from same era.", 1.5, 38.5, 54, 1.5,
         3);
    make(C::FillNegro, ControlKind::CheckBox, " Fill empty slots with best-matched Negro Leaguers", 1.5, 40.3, 54,
         1.5, 3);
    kSlotDesigner.setColors(C::FillMlb, 600, -1);
    kSlotDesigner.setColors(C::FillNegro, 600, -1);

    // always shown: the libraries' title, tabs and status
    label(C::LibrariesTitle, "Player Libraries and Team Imports", 1.5, 5, 54);
    kit::allowLoadingEvents(true);
    make(C::Tabs, ControlKind::TabStrip, kTabs, 1.5, 6.5, 54, 1.9, 0);
    kSlotDesigner.call(kit::setOwnerDrawn, C::Tabs, true);
    label(C::Status, "", 1.5, 44.5, 54);

    // the rosters
    label(C::RostersTitle, "Team Rosters", 58, 5, 49);
    make(C::BattingPicture, ControlKind::Canvas, "", 58, 6.7, 24, 2.7, 0);
    make(C::PitchingPicture, ControlKind::Canvas, "", 83, 6.7, 24, 2.7, 0);
    for (int p = 1; p <= kRosterEntries; ++p) {
        const bool batting = p <= kBattingPlaces;
        const double row = 10 + 1.55 * (batting ? p - 1 : p - 1 - kBattingPlaces);
        label(rosterCaptionControl(p), rosterPlaceCaption(p), batting ? 58 : 83, row + 0.1, batting ? 5.5 : 6.5);
        make(rosterPlaceControl(p), ControlKind::TextBox, "", batting ? 63.5 : 89.5, row, batting ? 18.5 : 17.5, 1.45,
             0);
        kSlotDesigner.call(kit::setReadOnly, rosterPlaceControl(p), true);
    }
    make(C::RosterNotes, ControlKind::MultiLineText, "", 58, 34, 49, 12, 0);
    kSlotDesigner.call(kit::setReadOnly, C::RosterNotes, true);

    // the identity
    label(C::IdentityTitle, "Team Identity", 109.5, 5, 47);
    make(C::Identity, ControlKind::Label, "New York Finest\nSlot 4\n24 Teams", 109.5, 6.6, 47, 2.6, 0);
    make(C::Divider, ControlKind::Label, "", 109.5, 9.4, 47, 0.15, 0);
    kSlotDesigner.setColors(C::Divider, 749, 749);
    label(C::SlotLabel, "Team Slot:", 109.5, 10.2, 13);
    make(C::Slot, ControlKind::ComboBox, "", 123, 9.9, 33.5, 1.5, 0);
    label(C::NameLabel, "Team Name (alpha-numeric only) :", 109.5, 12.2, 47);
    make(C::TeamName, ControlKind::TextBox, "", 109.5, 13.5, 47, 1.5, 0);
    label(C::ParkLabel, "Select Park:", 109.5, 15.5, 47);
    make(C::ParkText, ControlKind::TextBox, "", 109.5, 16.8, 42.5, 1.5, 0);
    kSlotDesigner.call(kit::setReadOnly, C::ParkText, true);
    make(C::ClearPark, ControlKind::PictureButton, "", 152.5, 16.7, 4, 1.7, 0);
    kSlotDesigner.call(kit::setPicture, C::ClearPark, statusPicture("$CANCEL"));
    kSlotDesigner.setTooltip(C::ClearPark, "Clear the park of this team slot");
    make(C::ParkPicture, ControlKind::Canvas, "", 109.5, 18.8, 47, 11, 0);
    kit::allowLoadingEvents(true);
    make(C::ParkList, ControlKind::ListView, "YR{5}{C}|LG{5}{C}|CITY{6}{C}|Park{24}{L}", 109.5, 30.3, 47, 12.5, 0);
    kSlotDesigner.call(kit::lvSetOwnerDraw, C::ParkList, true);
    make(C::EraseSlot, ControlKind::Button, "Erase Slot", 109.5, 43.6, 14, 2, 0);
    kSlotDesigner.call(kit::setOwnerDrawn, C::EraseSlot, true);
    kSlotDesigner.setTooltip(C::EraseSlot, "Empty this team slot: name, park and rosters");

    kSlotDesigner.call(kit::canvasClear, C::ParkPicture);
    parkListFill(-1);
    kSlotDesigner.displayLayer(1);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (const int place = rosterPlaceOf(cid); place != 0) {
        if (cmsg == kit::EvDrop)
            rosterPlaceDrop(place);
        return;
    }
    switch (static_cast<C>(cid)) {
    case C::PlayerList: playerListEvents(cmsg, cval, cancel); break;
    case C::Pool:
        if (cmsg == kit::EvChange)
            poolChoiceChanged();
        break;
    case C::City:
        if (cmsg == kit::EvChange)
            cityChoiceChanged();
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Must have played in this city");
        break;
    case C::CareerMode:
        if (cmsg == kit::EvClick)
            careerModeClicked();
        break;
    case C::LiveTeams:
        if (cmsg == kit::EvChange)
            liveTeamChosen();
        break;
    case C::NegroTeams: negroListEvents(cmsg, cval); break;
    case C::FillMlb:
    case C::FillNegro:
        if (cmsg == kit::EvClick)
            fillOptionClicked(static_cast<C>(cid));
        break;
    case C::ClearPark:
        if (kSlotDesigner.call(exitButtonClicked, C::ClearPark, cmsg, gClearLook))
            clearPark();
        break;
    case C::Exit:
        if (kSlotDesigner.call(exitButtonClicked, C::Exit, cmsg, gExitLook))
            kit::formClose(kSlotDesigner.name());
        break;
    case C::TitleBand:
        if (cmsg == kit::EvOwnerDraw)
            titleBandDraw();
        break;
    case C::Slot:
        if (cmsg == kit::EvChange)
            slotChange(cval);
        break;
    case C::ParkList: parkListEvents(cmsg, cval); break;
    case C::TeamName:
        if (cmsg == kit::EvChange && !kSlotDesigner.text(C::TeamName).empty()) {
            slotDesignerNameHandling();
            slotDesignerPostSave();
        }
        break;
    case C::EraseSlot:
        if (cmsg == kit::EvClick)
            eraseSlot();
        else if (cmsg == kit::EvOwnerDraw) {
            std::string form = kSlotDesigner.name();
            drawOwnerButton(form, cid, cval, 4, 15, 0);
        }
        break;
    case C::Tabs:
        if (cmsg == kit::EvOwnerDraw)
            tabsPaint(cval);
        else if (cmsg == kit::EvEraseBackground)
            tabsBackground(cancel);
        else
            tabsEvents(cmsg, cval, cancel);
        break;
    default: routeFormEvent(cid, cmsg, formEvent); break;
    }
}

} // namespace
} // namespace slot_designer_cpp

// ---- Shared with the pages --------------------------------------------------------------

void slotDesignerPostSave()
{
    if (kit::formExists(kDesignerForm))
        kit::post(kDesignerForm, kDesignerSaveButton, kit::EvPosted, 1);
}

std::string slotDesignerParkText()
{
    using namespace slot_designer_cpp;
    return gSlotParkText;
}

void slotDesignerSetParkText(const std::string& parkText)
{
    using namespace slot_designer_cpp;
    gSlotParkText = parkText;
    kSlotDesigner.setText(C::ParkText, slotParkShown(parkText));
}

SlotRoster slotDesignerRoster()
{
    SlotRoster r;
    for (int p = 1; p <= kRosterEntries; ++p)
        r[static_cast<size_t>(p - 1)] = kSlotDesigner.text(rosterPlaceControl(p));
    return r;
}

void slotDesignerSetPlace(int place, const std::string& text)
{
    kSlotDesigner.setText(rosterPlaceControl(place), text);
    // the name and code in view, the key beyond the pad out of it
    kSlotDesigner.call(kit::setTextSelection, rosterPlaceControl(place), 0, 0);
}

void slotDesignerShowRoster(const SlotRoster& roster)
{
    for (int p = 1; p <= kRosterEntries; ++p)
        slotDesignerSetPlace(p, roster[static_cast<size_t>(p - 1)]);
}

void slotDesignerRowDraw(SlotDesignerControl list, int headerSlot, int text, int evenFill, int oddFill)
{
    ReportRowLook look;
    look.text = text;
    look.evenFill = evenFill;
    look.oddFill = oddFill;
    look.selectedText = 603;
    look.selectedFill = 604;
    look.groupLine = 608;
    look.leftIndent = 6;
    reportRowDraw(kSlotDesigner.name(), kSlotDesigner.id(list), headerSlot, gListFont, look);
}

void slotDesignerRowMeasure() { kit::ownerMeasureAnswer(reportRowHeight(gListFont, 1.25)); }

void slotDesignerNameHandling()
{
    using namespace slot_designer_cpp;
    if (gSlotDesignerSlot == 0 && kit::formExists(kSlotDesigner.name()))
        kit::msgBox(kSlotDesigner.name(), "Required Information",
                    "Let's select a team slot to work on from the dropdown control before naming a team.{!}", "OK");
    const std::string typed = kSlotDesigner.text(C::TeamName);
    const std::string clean = teamNameClean(typed);
    if (clean != typed)
        kSlotDesigner.setText(C::TeamName, clean);
    // the designer's slot label takes the name (the designer shows it again
    // on its Save)
    const int field = slotField(gSlotDesignerLayout, gSlotDesignerSlot);
    if (field != 0)
        setSlotFieldText(gLeagueDesign, field, clean);
}

// ---- The window's interface ----------------------------------------------------------------

bool slotDesignerEditing(SlotDesignerEdit& edit)
{
    using namespace slot_designer_cpp;
    if (!kit::formExists(kSlotDesigner.name()) || gSlotDesignerSlot <= 0)
        return false;
    edit.slot = gSlotDesignerSlot;
    edit.teamName = kSlotDesigner.text(C::TeamName);
    edit.park = slotDesignerParkText();
    const SlotRoster r = slotDesignerRoster();
    edit.roster.assign(r.begin(), r.end());
    return true;
}

void leagueDesignSaveWithSlot(const std::filesystem::path& file, const std::function<std::string()>& freshName)
{
    SlotDesignerEdit edit;
    const bool editing = slotDesignerEditing(edit);
    leagueDesignSave(file, gLeagueDesign, freshName, editing ? &edit : nullptr);
}

void FORM30B_Display(const std::string& parent)
{
    using namespace slot_designer_cpp;
    if (parent.empty() && !kit::formExists(kDesignerForm)) {
        // opened on its own (a tool): on the design of the working copy, on
        // the FOUR Division layout unless one is set
        leagueDesignLoad(leagueDesignWorkingCopy(nb_data_loc), gLeagueDesign, {}, {});
        if (gSlotDesignerLayout != 1 && gSlotDesignerLayout != 2)
            gSlotDesignerLayout = 1;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kSlotDesigner.name(), "Custom Team Slot Designer", 0, 0, kWidth, kHeight, "_C", parent);
}

WindowRoute slotDesignerWindow()
{
    using namespace slot_designer_cpp;
    return {kSlotDesigner.name(), design, events, FORM30B_Display};
}
