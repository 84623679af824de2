#pragma once
// Adds the manager windows (manager controls FORM4) to the window dispatch
// table and lists the windows that close before a result import replaces the
// files they write; start-up calls it once.
void registerManagerWindows();
