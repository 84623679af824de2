#pragma once
// The upload thread: it takes the send queue of one league and stores every
// queued file in its row of the server table `blobs` (each file in one
// statement, so that the row holds the previous file or the new one, never an
// empty or cut one), checks that the server holds exactly as many bytes as the
// local file, removes the code from that league's queue and reports each step
// in the main window's status text.
// Nothing is stored while the commissioner has published newer results than
// the loaded ones. Every batch that sent something leaves one `send_audit` row.
#include <cstdint>
#include <functional>
#include <string>

#include "server/threads.h"

// Results of MySQL_SendRoutine.
inline constexpr int kSendFailed = 0;      // something failed; the failed codes stay queued
inline constexpr int kSendDone = 1;        // every queued file stored and verified
inline constexpr int kSendNewerResults = 2;// refused: the server holds newer results
inline constexpr int kSendNothing = 3;     // the queue held nothing to send
inline constexpr int kSendNoLeague = 99;   // empty league alias

// Connection numbers of the upload (outside the pool) and its SQL kit thread slot.
inline constexpr int kUploadReadConnection = 9;
inline constexpr int kUploadWriteConnection = 10;
inline constexpr int kUploadThreadSlot = 4;

// The thread raises StatusChanged after each step, SendLamp for its outcome
// and BallotSent for an award ballot, and asks (SendRefused, SendFailed).

// Thread body: one send of the pending league (argument ignored); returns 0.
int sendChangesThread(int argument);

// Starts the upload thread for the pending league with the loaded league's
// owner; refused (false) while a pass runs and in administrator mode.
bool startSendChangesThread();

// The program's close lets the running pass go (its owner chose to close
// without waiting for a server that does not answer): the pass ends at its
// next step with no further statement, no audit row and no question, and
// leaves its league's queue as it stands (every code not yet verified stays
// queued for the next start). The next startSendChangesThread clears it.
void abandonSendPass();
bool sendPassAbandoned();

// Sends the queue of `league` as the owner `teamName` (team number `team`) of
// the loaded league.
int MySQL_SendRoutine(const std::string& league, const std::string& teamName, int team);
// The same with the league copied beforehand (what the thread runs).
int sendRoutine(const std::string& league, const LeagueSnapshot& owner);

// One `send_audit` row on the connection (nothing for connection 0), with
// the account's user name and the loaded result-set id. The first call of a
// program run first purges SUCCESS rows older than 30 days and other rows
// older than 180 days.
void sendAuditWrite(int connection, const std::string& league, int team, const std::string& code,
                    const std::string& fileName, const std::string& result, const std::string& stage,
                    const std::string& detail);
void sendAuditWriteAs(int connection, const std::string& userName, const std::string& packetId,
                      const std::string& league, int team, const std::string& code, const std::string& fileName,
                      const std::string& result, const std::string& stage, const std::string& detail);

// The file's size in bytes; on an error the error box "Error  53 in
// FileSize64()." and 0.
int64_t FileSize64(const std::string& file);

// Diagnostics: called by the send routine after each server step of an item
// ("inserted": a new row made with the file, "stored": the owner's row
// replaced with it, "verified": its size read back) with the code being sent.
// Empty by default; tests use it to break the link at a chosen step.
void setSendStageProbe(std::function<void(const std::string& stage, const std::string& code)> probe);
