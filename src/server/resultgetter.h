#pragma once
// The result getter: when the owner asks for new results, a worker thread
// takes the league's newest result packet from the server (asking first when
// the same set was taken before, or when a championship and a rollover set
// both wait), saves it in the league folder, records the set taken in the
// server table `stamps`, hands over to the league loader and then makes the
// open windows refill. It raises notices (server/notices.h) and asks through
// the sink; the league arrays change only in the loader's one call on the GUI
// thread. The thread works on a snapshot of the session taken when it starts.
#include <atomic>
#include <string>

#include "server/threads.h"

// Private connection numbers of the download and of the stamp, and the SQL
// kit thread slot of the thread.
inline constexpr int kPacketConnection = 11;
inline constexpr int kStampReadConnection = 17;
inline constexpr int kStampWriteConnection = 18;
inline constexpr int kResultGetterSlot = 3;

// packetReceiver results.
inline constexpr int kPacketNone = 0;    // no packet in the league folder after the call
inline constexpr int kPacketPresent = 2; // a packet file of the league is in its folder

// Box texts of the questions.
inline constexpr const char* kOverwriteTitle = "Overwrite Warning!";
inline constexpr const char* kTwoSetsTitle = "Season Rollover or Championship Results?";
// The status after the owner cancelled either question: nothing was downloaded.
inline constexpr const char* kFetchCancelledStatus = "Download cancelled. The loaded results are kept. ";

extern ServerThread gGetResultsThread;
// The dashboard's run state (2 stops the dashboard's rotator); 1 after new results.
extern std::atomic<int> gDashboardState;

// What a pass of the thread does (its argument).
inline constexpr int kGetterFetch = 1;         // the main window's get-results run: download, then load
inline constexpr int kGetterWaitingPacket = 2; // the packet already in the league folder is loaded
inline constexpr int kGetterOpeningLoad = 3;   // no packet waits: the league is loaded as it stands

// Thread body; returns 0.
int getResultsThread(int argument);
// The main window's get-results event: starts the thread unless a run is
// still active. True when started.
bool startGetResultsThread();
// The main window's opening: the league is loaded on the thread whether a
// packet waits (imported there as a fetched one is) or not (the owner's team file
// read back, with no fetch shown), and the pass ends with WaitingPacketLoaded
// carrying the loader's result. False (nothing started, the caller loads on
// its own thread) while a pass is active or the threads are held.
bool startOpeningLoad();

// Downloads the packet of `alias` into the league folder (nb_data_loc +
// gLeagueDir). mode "routine" (the main window's get-results run) asks the
// owner before a set already loaded is fetched again and which of two sets to
// take; "install" never asks and never touches the send queue. The loaded
// set is the loaded league's (gPacketId); loadedId and the two integers are
// not used. Returns kPacketPresent or kPacketNone.
int packetReceiver(const std::string& loadedId, const std::string& mode, const std::string& alias, int unused1,
                   int unused2);
// The same for a session copied beforehand: its alias, folder, owner and the
// loaded set (packetId, to which the owner compares the offered set).
int packetReceiverFor(const LeagueSnapshot& session, const std::string& mode);

// Records the set name as the account's stamp of the league (not in
// administrator mode, not for a custom league).
void updateStamp(const std::string& alias, const std::string& setName);
void updateStampAs(const LeagueSnapshot& session, const std::string& setName);
