#pragma once
// The launcher's own routines shared by its two files (launcher.cpp holds the
// form events, launcher_window.cpp the design and the buttons). Not for other
// windows: they reach the launcher through launcher_window.h and
// launcher_window_controls.h.

// Form events of the launcher (control 0); every other control number is ignored.
void FORM1_Start(int& cid, int& cmsg, int& cval, int& cancel);
// The keep-alive timer (KeepAliveTimer): started on 86, stopped on 0, one pass a tick.
void FORM1_KeepAliveTimer(int& cid, int& cmsg, int& cval, int& cancel);
