#pragma once
// The diagnostics log for failures of the SQL kit. In administrator mode a
// failure is appended to "audit.txt" in the data folder as one 12-line record
// and the number of pending SQL errors is shown on the main window (control
// 235 of FORM2); in every other case the calling thread's pending SQL errors
// are only cleared. Either way the thread leaves with no pending SQL errors.
// Secrets are masked in every line (frame/message.h).
#include <string>

// `procedure` says what failed; `force` 1 logs even with no pending error.
// Returns 0.
int auditLog(const std::string& procedure, int force);

// One line in "audit.txt" of the data folder, in every mode: the time and
// the text (secrets masked); nothing while no data folder is known. For what an owner's support must be able to see
// later, such as a font drawn with a stand-in.
void auditNote(const std::string& text);

// Where the number of pending SQL errors is shown: the text of control 235 of
// FORM2. Start-up sets it (to a call of the kit's setText) once the kit is up;
// until then the number is not shown.
using AuditCountDisplay = void (*)(const std::string& digits);
void setAuditCountDisplay(AuditCountDisplay display);

// The name of the server routine that started last, as line 4 of a record
// shows it. Several threads set it; it is kept under a lock.
void setRoutineName(const std::string& name);
std::string routineName();
