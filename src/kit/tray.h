#pragma once
// Tray icons: each form may have one icon in the desktop's notification
// area, with a tip, a menu and balloons. Its events reach the form (control
// 0): 505 when the icon is clicked, 506 when a menu item is chosen, 507 when
// a balloon is clicked.
//
// Not every desktop has a tray (the offscreen platform and a bare X server
// have none). There trayAvailable() is false, icons are kept but not shown,
// and trayBalloon answers false so that the program shows the note in its
// status text instead; the kit's log says once that the tray is missing.
//
// Balloon texts are the program's: "title/B/message//tip" with an optional
// symbol code at the end: "{i}" information, "{!}" warning, "{S}" stop
// (error), "{?}" question. Any thread may call; the work is done on the GUI
// thread.
#include <string>
#include <vector>

namespace kit {

bool trayAvailable();

// Sets the form's tray icon (a kit picture) and tip; an empty picture and an
// empty tip remove the icon. The icon goes with its form.
void traySetIcon(const std::string& form, const std::string& picture, const std::string& tip);
bool trayHasIcon(const std::string& form);
std::string trayTip(const std::string& form);
// The icon's menu: captions joined by "|" (empty: no menu).
void traySetMenu(const std::string& form, const std::string& items);

struct Balloon {
    std::string title;
    std::string message;
    std::string tip;   // the tip the icon takes with the balloon ("" leaves it)
    char symbol = 0;   // 'i', '!', 'S', '?' or 0
};
// Splits a balloon text into its title, message, tip and symbol.
Balloon parseBalloon(const std::string& text);

// Shows a balloon on the form's tray icon; picture (when given) becomes the
// icon first. True when shown; false when the desktop has no tray.
bool trayBalloon(const std::string& form, const std::string& text, const std::string& picture = "");

} // namespace kit

namespace kit::test {

// A desktop with a tray, for tests: icons and balloons are recorded instead
// of shown, and trayAvailable() is true. Off by default.
void simulateTray(bool on);

struct RecordedBalloon {
    std::string form;
    std::string text;   // as the program gave it
    Balloon parsed;
    bool shown = false; // false: the desktop had no tray
};
// The balloons asked for since the last call, in order.
std::vector<RecordedBalloon> takeBalloons();

// The user acts on the form's tray icon: a click or double click (event 505),
// a menu item (506), the balloon (507). False when the form has no icon (or
// no such item).
bool clickTrayIcon(const std::string& form, bool twice = false);
bool chooseTrayMenuItem(const std::string& form, int index);
bool clickBalloon(const std::string& form);

} // namespace kit::test
