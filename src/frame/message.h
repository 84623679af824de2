#pragma once
// The program's message box. Kind 0 is an error, titled "Error Message";
// kind 1 a critical message, titled "Message - CRITICAL"; both have the one OK
// button. Any other kind shows nothing. Returns 0.
//
// Secrets never reach a box or the diagnostics log: the account's password,
// the administrator phrase and whatever else is registered as secret are
// masked in every text shown or logged.
#include <string>

int showMessage(std::string text, int kind);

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
