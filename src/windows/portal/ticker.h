#pragma once
// The news ticker: league news, tips and the owner's team news shown one at
// a time in the dashboard's label 315. It runs on the GUI thread's timer (a
// timer of the main window), one item per tick. Nothing in the program
// starts it.
#include <functional>
#include <string>

// The main window's timer that carries the ticker.
inline constexpr int kNewsTickerTimer = 315;

// Seeds the random numbers from the clock and starts the ticker with the
// interval in milliseconds (on the main window's timer). False when the main
// window is not open.
bool newsTicker(int intervalMs);
void newsTickerStop();
bool newsTickerRunning();

// One tick: draws a whole number from 1 to the sum of the three counts and
// shows that item. A number on an empty tip is drawn again at once; after as
// many empty draws as there are items the tick shows nothing. Returns the
// text shown ("" for none). The draw is injectable for tests.
std::string newsTickerTick();
std::string newsTickerTickWith(const std::function<int(int low, int high)>& draw);
