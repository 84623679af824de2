#pragma once
// What the batting and pitching override windows share, beside their logo
// fade (personnel_fade.h): the events both answer alike (the form's own, the
// fade's ticks, the exit, workbench and reports picture buttons, the
// briefing toggle, the player chooser, the assessment rows and the
// biography's links), the briefing's two layers, the assessment rows'
// drawing, the darkened backdrop, the player's photo and the name font.
//
// Each window describes itself once in a PersonnelWindow (its form, the
// numbers of the shared controls, its own routines) and keeps a
// PersonnelState while it is open; its events routine hands every event to
// personnelEvent first and answers only what that leaves.
#include <string>
#include <vector>

#include "kit/draw.h"
#include "kit/formref.h"
#include "ui/canvas.h"
#include "ui/places.h"

// The form's own events: started, shown, posted (fill), closing, freed.
struct PersonnelFormEvents {
    void (*started)() = nullptr;
    void (*shown)() = nullptr;
    void (*fill)() = nullptr;
    void (*closing)() = nullptr;
    void (*freed)() = nullptr;
};

// The shared controls' actions.
struct PersonnelActions {
    void (*exitClicked)() = nullptr; // also when another window posts to the exit
    void (*workbenchClicked)() = nullptr;
    void (*reportsClicked)() = nullptr;
    void (*chooserChanged)(int item) = nullptr;
    void (*runAssessment)() = nullptr;
};

struct PersonnelWindow {
    const char* form = "";
    // the shared controls
    int exit = 0, workbench = 0, reports = 0; // picture buttons
    int briefing = 0;                         // the BRIEFING / OVERRIDES button
    int chooser = 0;                          // the combo of the team's players
    int assessment = 0;                       // the owner-drawn list of the assessment
    int biography = 0;                        // the rich-text biography
    int assessmentFont = 0;                   // the rows' font; 0 the list's own
    PersonnelFormEvents on;
    PersonnelActions act;
    // whether the window shows a player; while it does not, the events of
    // its controls are dropped (null: they never are)
    bool (*showsPlayer)() = nullptr;
};

// The window of a control enum that names the shared controls Exit,
// Workbench, Reports, Briefing, Chooser and Biography; its assessment list
// is named by the window.
template <class Control>
PersonnelWindow personnelWindowOf(const kit::FormRef<Control>& f, Control assessment, int assessmentFont,
                                  PersonnelFormEvents on, PersonnelActions act, bool (*showsPlayer)() = nullptr)
{
    return {f.formName(),        f.id(Control::Exit),    f.id(Control::Workbench), f.id(Control::Reports),
            f.id(Control::Briefing), f.id(Control::Chooser), f.id(assessment),         f.id(Control::Biography),
            assessmentFont,      on,                     act,                      showsPlayer};
}

struct PersonnelState {
    PressLook exit, workbench, reports;
    int briefingOn = 0;   // 1 while the briefing layer shows
    std::string photo;    // kit picture of the player's photo
    bool fillAwaited = false; // personnelFillAfterDrawing's turn has not come yet
};

// The shared part of the window's events; true when the event was answered
// (or dropped) here.
bool personnelEvent(const PersonnelWindow& w, PersonnelState& s, int cid, int cmsg, int cval, int& cancel);

// The window's fill (its on.fill) in an event loop turn of its own, once
// the loop has drawn the window and has nothing else to do (a one-shot tick
// of the form's timer kPersonnelFillTimer): the window's opening and its
// first drawing do not wait for the player's fill. The fill counts as an
// answer awaited (kit/threads.h) until it ran or the window was freed.
constexpr int kPersonnelFillTimer = 2;
void personnelFillAfterDrawing(const PersonnelWindow& w, PersonnelState& s);

// The briefing button: layer 2 with a fresh assessment ("OVERRIDES" on the
// button), or back to layer 1 ("BRIEFING").
void personnelBriefingToggle(const PersonnelWindow& w, PersonnelState& s);

// One row of the assessment list: "{SECTION}~title" a band, "{HEADER}~basis"
// the column titles (basis "HISTORICAL" when empty), else
// "statistic~basis~this season".
void personnelDrawAssessmentRow(const PersonnelWindow& w);
void personnelMeasureAssessmentRow(const PersonnelWindow& w);

// The player's photo in the framed canvas; the picture shown before is freed.
void personnelShowPhoto(const PersonnelWindow& w, int canvas, PersonnelState& s, int playerNumber);
// The photo freed (at closing).
void personnelFreePhoto(PersonnelState& s);
// The window's frame, painted on a worker while the window opens and shown
// canvas by canvas as it is painted (paintCanvasesLater, ui/pictures.h): the
// backdrop canvas (a ground from top to bottom colour under
// Graphics\darkened.bmp, scaled to it), the header canvas (the picture file
// over it; left cleared when the file is not there) and the themed panels.
struct PersonnelFrame {
    int backdrop = 0;
    kit::Colour top = 0, bottom = 0;
    int header = 0;
    std::string headerFile; // program path
    struct Panel {
        int canvas = 0;
        PanelDecor decor = PanelDecor::None;
    };
    std::vector<Panel> panels;
};
void personnelPaintFrame(const PersonnelWindow& w, const PersonnelFrame& frame);
// The player's name font: Agency FB where installed, else by the skin.
void personnelDefineNameFont(int font);
