#pragma once
// The logo fade of the override windows: under the player's photo a box of
// 200 x 100 pixels shows the historical team logo of the player, faded in.
// For a career-mode player (a name holding the character 153) the logos of
// all the seasons listed for him in dat\id_structure.db are faded in and out
// in turn, each with the caption of its player record, until another player
// is chosen or the window closes.
//
// The fade runs on a timer of the window's own form: each tick is one step,
// so nothing draws from another thread and nothing is waited for. A new
// player (personnelFadeReselect) starts his logo at the next tick; stopping
// (at closing) ends the timer and frees the sprite at once.
#include <functional>
#include <string>
#include <vector>

// What distinguishes the pitching window's fade from the batting window's.
struct FadeTwin {
    std::string form;        // the window ("FORM5")
    int canvas = 0;          // the logo box, 200 x 100 pixels
    int caption = 0;         // the label above it
    int sprite = 1;          // the sprite's number on the canvas
    int timer = 1;           // the form's timer number driving the steps
    // The slot the window shows, and the player arrays of the owner's team by slot.
    std::function<int()> slot;
    std::function<int(int)> number; // league player number
    std::function<int(int)> dbId;   // player database id
    std::function<std::string(int)> name;
    std::string readErrText; // after "Err=" and the number: " reading id_structure() in MyFade5()."
    std::string fadeErrText; // after "Error " and the number: " in fadeInEffect5Personnel()."
};

// Step time of the fade in milliseconds (40); below 1 a logo shows at full
// strength at once. Idle checks (a logo that stays) run every 100 ms.
int& personnelFadeStepMs();
constexpr int kFadeIdleMs = 100;

// Starts (or starts over) the fade of the twin's window for the player it shows.
void personnelFadeStart(const FadeTwin& twin);
// Another player was chosen in the window: the running logo stops and the
// next tick starts the new player's.
void personnelFadeReselect(const std::string& form);
// The window closes: the timer stops and the sprite is freed now.
void personnelFadeStop(const std::string& form);
// One step; the window's events routine hands it the ticks of the twin's
// timer. False when the tick is not the fade's.
bool personnelFadeTick(const std::string& form, int timer);

// What the fade is doing, for the window's tests.
struct FadeView {
    bool running = false;   // a run exists and its timer is on
    unsigned generation = 0; // grows with every start, reselect and stop
    int level = 0;          // blend level of the logo shown (0 none)
    int id = 0;             // player database id of the logo shown
    int listIndex = 0;      // position in a career player's list
    std::string phase;      // "start", "in", "out", "hold", "ended", "none"
};
FadeView personnelFadeView(const std::string& form);

