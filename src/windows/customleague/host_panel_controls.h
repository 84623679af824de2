#pragma once
// The controls of the simulation host control panel FORM40, named once, with
// its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class HostPanelControl : int {
    Form = 0,               // a posted event (410) refreshes the panel
    HostLabel = 100,        // "HOST: " and the host's status
    Playing = 105,          // the "Playing" steps
    FromCaption = 110,
    From = 115,             // first day of the next event, " Playoffs" or " Season Over"
    Simulate = 145,         // "Simulate Games"; also the number of the panel's check timer
    Messages = 150,
    Rpl = 155,
    RplCaption = 160,
    Through = 165,
    ThroughCaption = 170,
    AutoResults = 175,      // "Get results automatically"
    LightQueued = 180,
    QueuedCaption = 185,
    LightInSim = 190,
    LightFinished = 195,
    LightReady = 200,
    InSimCaption = 205,
    FinishedCaption = 210,
    ReadyCaption = 215,
    Designer = 220,         // "Design New League"
    Reset = 225,            // "Reset and Replay"
    Terminate = 230,        // "Terminate League"
    LeagueName = 235,
    Environment = 240,
    Panel = 245,            // the themed panel behind the controls
    Background = 250,
};

inline constexpr kit::FormRef<HostPanelControl> kHostPanel{"FORM40"};

// The panel's check timer: a timer of the form numbered as Simulate Games. The
// status check runs on every fourth tick; the result getter stops the timer
// while it downloads and starts it again at this interval.
inline constexpr int kHostPanelTimer = static_cast<int>(HostPanelControl::Simulate);
inline constexpr int kHostPanelTickMs = 750;

// The window's row of the dispatch table.
WindowRoute hostPanelWindow();
