#pragma once
// Server jobs: what a window asks of the league server, run on a worker thread
// of its own so that the GUI thread never waits for the server. The window
// copies what the job needs (the session snapshot, the texts it typed) before
// the job starts; the job runs the statements (the functions of the server
// modules), and its answer goes back to the GUI thread, which alone writes
// program state and draws (ui/serverreply.h posts it there).
//
// A job that waits on a stalled server waits out the link's time-outs
// (gServerLink) on its worker; shut-down waits for every job to end.
#include <functional>

// Runs `work` on a new worker thread; finished workers are joined at the
// next start and by joinServerJobs.
void startServerJob(std::function<void()> work);
// Jobs started and not yet ended.
int serverJobsRunning();
// Waits for every job to end (shut-down, tests).
void joinServerJobs();
