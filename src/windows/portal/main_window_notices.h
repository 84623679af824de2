#pragma once
// The program's notice sink (server/notices.h): what each notice of the
// server layer draws, decided here, in the main window's module. Notices
// raised on a worker are carried to the GUI thread in the order the worker
// raised them (behind the kit calls it made before); a question waits for the
// owner's answer.
#include <functional>

#include "server/notices.h"

// The sink the program installs.
NoticeSink programNoticeSink();
// Installs it (start-up, and the main window when it opens).
void installProgramNoticeSink();

// Draws one notice; GUI thread only.
void drawNotice(const Notice& notice);
// Asks the question in the window its kind belongs to; any thread.
std::string askInWindow(const Question& question);

// The control of FORM2 to which a worker sends the call that must run on the
// GUI thread (the swap of the league arrays); FORM2's events routine answers
// it with runPendingGuiCall(). With no main window open (nothing reads the
// arrays) the worker runs the call itself.
inline constexpr int kResultRoadGuiControl = 9410;
bool runPendingGuiCall();
