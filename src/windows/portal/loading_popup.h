#pragma once
// The loading pop-up FORM11: a small window without caption that says
// "Loading . . ." while the window a button opens is being built. It closes
// itself three seconds after it opened, at the first timer tick the GUI
// thread gets to; its caller never closes it.
#include <string>

void FORM11_Display(const std::string& parent);
void FORM11_Design();
void FORM11_Events(int& cid, int& cmsg, int& cval, int& cancel);
void FORM11_Show(int& cid, int& cmsg, int& cval, int& cancel);
void FORM11_Timer(const std::string& formName, int& cid, int& cmsg, int& cval, int& cancel);

// The pop-up's life in milliseconds (3000; tests shorten it).
extern int gForm11LifeMs;

// Adds FORM11 to the window dispatch table.
void registerForm11();
