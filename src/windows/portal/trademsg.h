#pragma once
// The trade-message pop-up: a small window that announces a trade message,
// counts down from 08 to 00 at half-second steps with a flashing border and
// closes itself on the step that shows 00. Nothing in the program opens it.
#include <string>

#include "frame/dispatch.h"
#include "kit/formref.h"

enum class TradePopupControl : int {
    Message = 500,         // canvas: the announcement and the countdown
    CountdownTimer = 2001, // half-second steps of the countdown
};

inline constexpr kit::FormRef<TradePopupControl> kTradePopup{"TRADEMSG"};

// Name, design, events and display of the pop-up.
WindowRoute tradePopupWindow();

// The pop-up's remaining ticks, from 8 down to -1.
extern int gTradePopupCountdown;

// Creates the pop-up (over the main window when it is open). Its creation
// starts the countdown; each step of its timer writes the countdown, flashes
// the border and counts down.
void tradeMessagePopup();

// The countdown line as the pop-up writes it at creation and at each tick.
std::string tradePopupFirstLine(int countdown); // "Closing in . . . 08     "
std::string tradePopupTickLine(int countdown);  // "Closing in: 07    "
// The text the pop-up shows now ("" when it is not open).
std::string tradePopupShownLine();
