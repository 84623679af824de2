// The kit sampler: a test window holding one control of each kind the kit
// offers, drawn the way the windows draw them (owner-drawn buttons, a themed
// report list with sort keys, painted canvases, a badge, a rich-text link),
// so that one screenshot shows whether the kit looks finished.
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/places.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/testdriver.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/formstyle.h"
#include "kit/printing.h"
#include "kit/tray.h"
#include "ui/logos.h"
#include "ui/programart.h"
#include "verbs.h"

namespace {

constexpr const char* kForm = "KITSAMPLER";
constexpr int kReportSlot = 136;
const char* const kReportColumns = "#{3}{L}|Player{17}{L}|Pos{4}{C}|G{4}{R}|AVG{6}{R}|HR{4}{R}|OPS{6}{R}";

enum Sampler : int {
    Title = 10, Caption = 11, OwnerButton = 12, PlainButton = 13, PictureButton = 14, Name = 15, Notes = 16,
    League = 17, Teams = 18, AutoOffers = 19, Home = 20, Away = 21, Progress = 22, Tabs = 23, Status = 24,
    Box = 25, Level = 26, Pressed = 27, Report = 30, Panel = 31, Badge = 32, Logo = 33, Park = 34, Links = 35, Modules = 36, Drawing = 37,
    Print = 38,
};

// The sprite of the drawing canvas that stands half blended over it.
constexpr int kBlendSprite = 1;

void fillReport()
{
    const std::vector<std::vector<std::string>> rows = {
        {"1", " Marsh, Abel", "RF", "152", ".378", "54", "1.382"},  {"2", " Quill, Otto", "1B", "155", ".373", "47", "1.240"},
        {"3", " Farrow, Ned", "2B", "153", ".309", "18", ".866"}, {"4", " Tolliver, Amos", "CF", "152", ".356", "6", ".925"},
        {"5", " Prentiss, Cal", "LF", "135", ".337", "8", ".903"},    {"6", " Dunmore, Lew", "SS", "123", ".285", "3", ".702"},
        {"7", " Hatch, Wiley", "3B", "112", ".269", "2", ".647"},    {"", "TOTAL", "", "155", ".307", "158", ".872"},
    };
    kit::lvSetRedraw(kForm, Report, false);
    kit::lvClear(kForm, Report);
    for (const auto& r : rows)
        kit::lvAddRow(kForm, Report, r);
    kit::lvSetRedraw(kForm, Report, true);
    listViewNumericSortKeys(kForm, Report, 0, kit::lvRowCount(kForm, Report) - 1, 3, 6, 1);
    kit::lvSelectRow(kForm, Report, 1);
}

void paintCanvases()
{
    framedPanel(kForm, Panel, "");
    kit::canvasDraw(kForm, Panel, [](kit::Surface& s) {
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(10, 10, s.width() - 12, 34, "Framed panel", kit::colorValue(700), 11, box);
        s.pattern("{{BIG_ARROWUP}}", 20, 40, 52, 72, kit::colorValue(748), kit::colorValue(701));
        s.pattern("STAR", 60, 40, 92, 72, kit::colorValue(749), kit::colorValue(701));
        s.pattern("LIGHT", 100, 44, 124, 68, kit::rgb(117, 205, 156), kit::colorValue(701));
        s.pattern("CHECK", 132, 40, 164, 72, kit::colorValue(604), kit::colorValue(701));
    });
    drawLogoBadge(kForm, Badge, "", "Kansas City Monarchs");
    std::string logo = nb_prog_loc + "log\\al\\00-09-1903.png";
    drawLogoBadge(kForm, Logo, logo, "New York Highlanders");
    sizeToCanvas_(kForm, Park, nb_prog_loc + "xgr\\ai_stadium_1.jpg", 0, "", "");
    int w = 0, h = 0;
    kit::canvasSize(kForm, Drawing, w, h);
    kit::canvasDraw(kForm, Drawing, [w, h](kit::Surface& s) {
        drawThemedFrame(s, w, h);
        s.gradient(12, 12, w - 12, 40, kit::rgb(47, 105, 162), kit::rgb(18, 26, 32), true);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(12, 12, w - 12, 40, "Gradients and shapes", kit::rgb(245, 245, 238), 11, box);
        s.solid(20, 50, 80, 90, kit::colorValue(612), kit::colorValue(605), kit::Shape::Rounded, 8);
        s.solid(90, 50, 150, 90, kit::colorValue(607), kit::colorValue(615), kit::Shape::Ellipse);
        s.line(160, 50, w - 20, 90, kit::colorValue(614), 3);
        box.ellipsis = true;
        box.align = kit::Align::Left;
        s.text(20, 96, w - 20, h - 10, "A caption too long for its box ends with an ellipsis in every font",
               kit::rgb(232, 206, 142), 6, box);
    });
    // the program's icon as a sprite at half its blend level
    std::string icon = programPicture("$HLXICON1");
    if (!icon.empty()) {
        kit::spriteCreate(kForm, Drawing, kBlendSprite, icon, w - 76, 44);
        kit::spriteBlend(kForm, Drawing, kBlendSprite, 50);
        kit::pictureFree(icon);
    }
}

// The window's icon, its tray icon and a status bar in three panes.
void styleWindow()
{
    std::string icon = programPicture("$HLXICON1");
    kit::formSetIcon(kForm, icon);
    kit::traySetIcon(kForm, icon, "Kit sampler");
    kit::traySetMenu(kForm, "Show|Print drawing");
    kit::pictureFree(icon);
    kit::statusBarPanes(kForm, Status, {360, 600, -1});
    kit::statusBarSetText(kForm, Status, 1, kit::trayAvailable() ? "Tray: shown" : "Tray: none on this desktop");
    kit::statusBarSetText(kForm, Status, 2, "Printers: " + std::to_string(kit::printerNames().size()));
}

// Prints the drawing canvas where the print dialog says.
void printDrawing()
{
    kit::PrintSetup setup;
    if (!kit::printDialog(kForm, setup))
        return;
    const bool printed = kit::printCanvas(setup, kForm, Drawing);
    kit::statusBarSetText(kForm, Status, 0, printed ? "Printed the drawing" : "The drawing was not printed");
}

// Owner-drawn combo items and tabs: the chosen one in the accent colour.
void drawSamplerItem(int cid, int item)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    kit::Surface& s = *d->surface;
    const bool accent = d->selected || (cid == League && item == kit::selectedIndex(kForm, League));
    s.gradient(0, 0, d->width, d->height, kit::colorValue(accent ? 604 : 701), kit::colorValue(accent ? 603 : 530),
               true);
    kit::TextBox box;
    box.align = cid == Tabs ? kit::Align::Centre : kit::Align::Left;
    s.text(6, 0, d->width - 4, d->height, kit::itemText(kForm, cid, item),
           kit::colorValue(accent ? 700 : 533), 11, box);
}

void KITSAMPLER_Design()
{
    using K = kit::ControlKind;
    kit::setColors(kForm, 0, -1, 530);
    kit::controlCreate(kForm, Title, K::Label, "Kit sampler: one control of each kind", 1, 0.5, 60, 1.5);
    kit::setFont(kForm, Title, 14);
    kit::controlCreate(kForm, OwnerButton, K::Button, "Owner-drawn", 1, 2.5, 16, 1.75);
    kit::setOwnerDrawn(kForm, OwnerButton, true);
    kit::controlCreate(kForm, PlainButton, K::Button, "Push button", 18, 2.5, 14, 1.75);
    kit::controlCreate(kForm, PictureButton, K::PictureButton, "", 33, 2.5, 5, 1.75);
    std::string trash = loadPictureFile(nb_prog_loc + "skn\\trash.png", 0, 0, true);
    kit::setPicture(kForm, PictureButton, trash);
    kit::pictureFree(trash);
    kit::controlCreate(kForm, Pressed, K::PictureButton, "", 39, 2.5, 5, 1.75);
    std::string star = loadPictureFile(nb_prog_loc + "skn\\trash.png", 0, 0, true);
    kit::setPicture(kForm, Pressed, star);
    kit::pictureFree(star);
    kit::subclassControl(kForm, Pressed, true);
    kit::controlCreate(kForm, Caption, K::Label, "Team:", 45, 2.7, 5, 1.25);
    kit::controlCreate(kForm, Name, K::TextBox, "Kansas City Monarchs", 50, 2.5, 24, 1.5);
    kit::controlCreate(kForm, League, K::ComboBox, "Deadball Classic|Live Ball Era|Modern Times", 1, 5, 22, 1.5);
    kit::controlCreate(kForm, AutoOffers, K::CheckBox, "Automatic offers", 25, 5, 18, 1.5);
    kit::setChecked(kForm, AutoOffers, true);
    kit::controlCreate(kForm, Home, K::OptionButton, "Home", 44, 5, 9, 1.5);
    kit::controlCreate(kForm, Away, K::OptionButton, "Away", 54, 5, 9, 1.5);
    kit::setChecked(kForm, Home, true);
    kit::controlCreate(kForm, Progress, K::ProgressBar, "", 64, 5.25, 16, 1);
    kit::controlCreate(kForm, Level, K::Slider, "", 81, 5, 17, 1.75);
    kit::setSliderRange(kForm, Level, 1, 30);
    kit::setSliderTicks(kForm, Level, 3);
    kit::setSliderValue(kForm, Level, 18);
    kit::setProgress(kForm, Progress, 62);
    kit::setOwnerDrawn(kForm, League, true);
    kit::controlCreate(kForm, Tabs, K::TabStrip, "Batting|Pitching|Defense", 1, 7, 50, 1.75);
    kit::setOwnerDrawn(kForm, Tabs, true);
    kit::allowLoadingEvents(true);
    kit::controlCreate(kForm, Report, K::ListView, kReportColumns, 1, 8.75, 50, 12);
    kit::controlCreate(kForm, Teams, K::ListBox, "Harbor City Mariners|Lakeport Foxes|Granite Falls Miners|Kansas City Monarchs",
                       76, 2.5, 22, 2.5);
    // a marking list box: single clicks mark and unmark; two teams marked
    kit::setItemMarking(kForm, Teams, true);
    kit::setItemMarked(kForm, Teams, 1, true);
    kit::setItemMarked(kForm, Teams, 3, true);
    kit::controlCreate(kForm, Box, K::Frame, "Notes", 52, 7, 46, 6);
    kit::controlCreate(kForm, Notes, K::MultiLineText, "Rotation set for the next sim.\nClosers rested.", 53, 8.25,
                       44, 4.5);
    kit::controlCreate(kForm, Links, K::RichText,
                       "<p style='font-family:sans-serif'><b>League office:</b> rules and schedule at "
                       "<a href='https://league.example.org/rules'>league.example.org/rules</a>.</p>",
                       52, 13.5, 46, 3);
    kit::customControlCreate(kForm, Modules, 1, "Module{14}{L}|Build{8}{R}", 52, 17, 46, 4);
    kit::setColors(kForm, Modules, 124, 122);
    for (const char* m : {"v7_app", "v7_dat", "v7_pho", "v7_skn"})
        kit::lvAddRow(kForm, Modules, {m, "8.0.2"});
    kit::controlCreate(kForm, Panel, K::Canvas, "", 1, 21.5, 22, 6.5);
    kit::controlCreate(kForm, Badge, K::Canvas, "", 24, 21.5, 13, 6.5);
    kit::controlCreate(kForm, Logo, K::Canvas, "", 38, 21.5, 13, 6.5);
    kit::controlCreate(kForm, Park, K::Picture, "", 52, 21.5, 20, 6.5);
    std::string park = loadPictureFile(nb_prog_loc + "xgr\\ai_stadium_1.jpg", 0, 0, true);
    kit::setPicture(kForm, Park, park);
    kit::pictureFree(park);
    kit::controlCreate(kForm, Drawing, K::Canvas, "", 73, 21.5, 25, 8);
    kit::controlCreate(kForm, Status, K::StatusBar, "Ready: league loaded, 24 teams", 0, 0, 0, 0);
    kit::controlCreate(kForm, Print, K::Button, "Print...", 52, 28.25, 10, 1.4);
}

void KITSAMPLER_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    std::string form = kForm;
    if (cid == Report) {
        if (cmsg == kit::EvCreating) {
            kit::setLoadText("T", kReportColumns);
            setColumnAlignment(kReportSlot, kReportColumns);
        } else if (cmsg == kit::EvShown) {
            kit::setColors(kForm, Report, 533, 530);
            kit::lvSetOwnerDraw(kForm, Report, true);
            listViewHeaderSubclass(kForm, Report, kReportSlot);
            listViewHeaderRedraw(kForm, Report);
        } else if (cmsg == kit::EvMeasureItem) {
            kit::ownerMeasureAnswer(reportRowHeight(121, 1.35));
        } else if (cmsg == kit::EvOwnerDraw) {
            reportRowDraw(kForm, Report, kReportSlot, 121);
        } else if (cmsg == kit::EvChange) {
            kit::lvSort(kForm, Report, cval, cval <= 2);
        }
    } else if ((cid == League || cid == Tabs) && cmsg == kit::EvOwnerDraw) {
        drawSamplerItem(cid, cval);
    } else if (cid == Pressed) {
        static int left = 0, top = 0, saved = 0, down = 0;
        pictureButtonPress(form, cid, cmsg, left, top, saved, down);
    } else if (cid == OwnerButton && cmsg == kit::EvOwnerDraw) {
        drawOwnerButton(form, cid, cval, 604, 603, 11);
    } else if (cid == Print && cmsg == kit::EvClick) {
        printDrawing();
    } else if (cid == 0 && cmsg == kit::EvTrayMenu && cval == 1) {
        printDrawing();
    } else if (cid == 0 && cmsg == kit::EvStarted) {
        fillReport();
        paintCanvases();
        styleWindow();
    } else if (cid == 0 && cmsg == kit::EvShown) {
        // the screenshot shows the picture button held down
        kit::test::pointerPress(kForm, Pressed, 4, 4);
    }
}

void KITSAMPLER_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Kit sampler", 2, 2, 100, 31, "", parent);
}

} // namespace

void registerKitSampler()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    definePalette();
    defineBadgeFont();
    kit::defineFont(6, "Arial", 10, "V");
    kit::defineFont(11, "Verdana", 10, "B");
    kit::defineFont(14, "Arial", 14, "B");
    kit::defineFont(121, "Calibri", 10, "L+V");
    kit::defineColor(122, 255, 251, 244);
    kit::defineColor(124, 233, 240, 246);
    applySkin(false);
    listBarRegister(1);
    registerWindow(kForm, KITSAMPLER_Design, KITSAMPLER_Events, KITSAMPLER_Display);
}
