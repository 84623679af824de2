#pragma once
// The send queue of a league: the one-letter codes of the files that wait to
// be uploaded (C team file, D draft card, B award ballot, L loan request,
// P park change request, E e-mail change request, N franchise name request),
// each followed by "|" in the order they were added, and the marker Z that
// says the loaded result set is older than the newest on the server. It lives
// in the registry (HKEY_CURRENT_USER, "Software\Halcyra Sim Dozidevo", value
// "ftp_send_queue_" + league alias) so that changes made offline are sent at
// the next run.
//
// Every read-modify-write of a queue value, by the windows on the GUI thread
// or by the upload thread, holds gSendQueueLock, so an add and a delete never
// overlap. The pending-send state beside it has its own lock.
#include <string>

inline constexpr const char* kSendQueuePrefix = "ftp_send_queue_";

// One queued code: its upload label and the extension of its file after
// team8 (both empty for Z and for an unknown code).
struct SendQueueCode {
    char code;
    const char* label;
    const char* extension;
};
// C, D, B, L, P, E, N in this order.
const SendQueueCode* sendQueueCodes(int& count);
// The entry of a code, nullptr when it is not an upload code.
const SendQueueCode* findSendQueueCode(const std::string& code);

// The registry value name of the league's queue.
std::string sendQueueValueName(const std::string& alias);

// The queue of the current league (gLeagueAlias). Modes: "get" (no change),
// "add" (the code appended when accepted in the league's phase and not yet
// queued; an empty text when refused, and the value untouched), "delete"
// (every occurrence of the code removed), any other mode rewrites the value
// unchanged. Returns the queue after the change.
std::string ftpSendQueue(const std::string& mode, const std::string& code);

// The same for a given league and phase text (field 4 of the league
// setting 1, "transactions=2", "playoffs=1", ...). The upload deletes through
// this, from the queue of the league it sent.
std::string ftpSendQueueFor(const std::string& alias, const std::string& phase, const std::string& mode,
                            const std::string& code);

// How many files the league's queue holds (its codes but Z, each once).
int queuedFileCount(const std::string& alias);

// Overwrites the league's queue value (the upload's "C|" for custom leagues,
// the packet import's reset to "" or "Z|"), under the same lock.
void sendQueueOverwrite(const std::string& alias, const std::string& text);

// True when the code is accepted for "add" in the phase.
bool sendQueueAccepts(const std::string& code, const std::string& phase);
// The phase text of the loaded league.
std::string leaguePhaseText();

// ---- Pending-send state ---------------------------------------------------------
// gChangesPending (something waits to be sent) and gPendingSendLeague (the
// league whose queue the upload thread sends): read by the main window's
// timer, written by the windows, the queue and the upload thread, always
// under gSendStateLock (through these routines).
bool changesPending();
std::string pendingSendLeague();
// Both at once: pending true with the league, or false with an empty league.
void setPendingSend(bool pending, const std::string& league);
// Sets only the flag (the owner's answer to the retry question).
void setChangesPending(bool pending);
