#pragma once
// The launcher's own routines shared by its two files (launcher.cpp holds the
// form events, launcher_window.cpp the design and the buttons). Not for other
// windows: they reach the launcher through launcher_window.h and
// launcher_window_controls.h.

// Form events of the launcher (control 0); every other control number is ignored.
void FORM1_Start(int& cid, int& cmsg, int& cval, int& cancel);
// The keep-alive timer (KeepAliveTimer): started on 86, stopped on 0, one pass a tick.
void FORM1_KeepAliveTimer(int& cid, int& cmsg, int& cval, int& cancel);

// The open session, when there is one, closes as the main window's own exit
// closes it (the value of the close, main_window_controls.h): its checks,
// then the league's windows, the manager controls' save and queue for upload
// among them, the league let go last. False when the owner chose to stay in
// the session (the main window is still open).
bool launcherCloseSession(int value);
