#pragma once
// The launcher FORM1 as far as start-up needs it: the window with its
// caption, opened when start-up succeeds. Its league wire, league selector
// and account panel come with the launcher itself.
#include <string>

inline constexpr const char* kForm1Caption = "Halcyra Sim Dozidevo 2027 Portal";

void FORM1_Display(const std::string& parent);
void FORM1_Design();
void FORM1_Events(int& cid, int& cmsg, int& cval, int& cancel);

// Adds FORM1 to the window dispatch table.
void registerForm1();
