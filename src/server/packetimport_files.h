#pragma once
// The league files an accepted packet writes (team files and their archive
// copies, the custom index, the stat cluster and its backup), put into effect
// together through the deferred-flush form of the one atomic-write helper:
// each file goes to a temporary file beside it while the import goes on, and
// commit() flushes them all, renames them in the order added and flushes each
// folder once. A crash leaves each file old or new and whole, and a failure
// before the renames leaves every file as it was.
//
// Every file is flushed, the copies too: a copy that is renamed over its old
// file is written out with the next flush of the folder anyway on the usual
// Linux file systems, so leaving it out would save nothing and lose the
// guarantee where a file system does not do that.
#include "platform/atomic_write.h"

using LeagueFileBatch = AtomicWriteBatch;
