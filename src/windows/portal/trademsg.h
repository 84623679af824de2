#pragma once
// The trade-message pop-up: a small window that announces a trade message,
// counts down from 08 to 00 at half-second steps with a flashing border and
// closes itself on the step that shows 00. Nothing in the program opens it.
#include <string>

inline constexpr const char* kTradePopupForm = "TRADEMSG";
inline constexpr int kTradePopupControl = 500;
inline constexpr int kTradePopupTimer = 2001;

// The pop-up's remaining ticks, from 8 down to -1.
extern int gTradePopupCountdown;

// Creates the pop-up (over the main window when it is open).
void tradeMessagePopup();
// The pop-up's events: its creation starts the countdown, each tick of timer
// 2001 writes the countdown, flashes the border and counts down.
void tradeMessagePopupProc(int& cid, int& cmsg, int& cval, int& cancel);
void tradeMessagePopupDesign();

// The countdown line as the pop-up writes it at creation and at each tick.
std::string tradePopupFirstLine(int countdown); // "Closing in . . . 08     "
std::string tradePopupTickLine(int countdown);  // "Closing in: 07    "
// The text the pop-up shows now ("" when it is not open).
std::string tradePopupShownLine();
