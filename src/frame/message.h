#pragma once
// The program's message boxes and where they go. Every box of the layers
// below the windows (the error trap's too) is handed to one box sink; the
// program installs the kit's box as the sink at start-up. Until then, and
// whenever no sink is installed, a box becomes one line of the audit log and
// is answered with its first button.
//
// showMessage: kind 0 is an error, titled "Error Message"; kind 1 a critical
// message, titled "Message - CRITICAL"; both have the one OK button. Any other
// kind shows nothing. Returns 0.
//
// Secrets never reach a box or the diagnostics log: the account's password,
// the administrator phrase and whatever else is registered as secret are
// masked in every text shown or logged.
#include <string>

int showMessage(std::string text, int kind);

// ---- The box sink ----------------------------------------------------------
// A box: the owner window's name ("" none), the title, the text (with the
// kit's markers "{!}", "{i}", "{?}", "{OK}") and the buttons as captions
// joined by "|" ("" one OK button); the result is the caption chosen, or ""
// when the owner put the box away without choosing one. The kit's
// kit::msgBox has exactly this shape.
using BoxSink = std::string (*)(const std::string& parent, const std::string& title, const std::string& text,
                                const std::string& buttons);
// Installs the sink of every later box; nullptr brings back the default (the
// audit log). Any thread may call showBox; the sink must accept that.
void setBoxSink(BoxSink sink);
BoxSink boxSink();
// The windows a box of a lower layer stands over, by role: the launcher (a
// player record that cannot be read) and the box score viewer (a box score
// that cannot be loaded).
inline constexpr const char* kBoxOverLauncher = "FORM1";
inline constexpr const char* kBoxOverBoxScores = "FORM9";
// Hands one box to the sink and returns its answer.
std::string showBox(const std::string& parent, const std::string& title, const std::string& text,
                    const std::string& buttons = "");
// The default sink: one audit-log line "Box <title>: <text>" (secrets masked);
// the answer is the first button ("OK" when none is given).
std::string boxToAuditLog(const std::string& parent, const std::string& title, const std::string& text,
                          const std::string& buttons);

// The titles of the two kinds.
extern const char* const kTitleError;    // "Error Message"
extern const char* const kTitleCritical; // "Message - CRITICAL"

// Registers a secret text (a password read at start-up, a pass phrase) to be
// masked wherever a text is shown or logged. Empty texts are ignored.
void registerSecret(const std::string& secret);
void clearRegisteredSecrets();

// The text with every secret masked: registered secrets, `gInstallCode`,
// `gAdminPhrase`, and the values of "PWD=" and "PASSWORD=" in connection texts.
std::string withoutSecrets(std::string text);
