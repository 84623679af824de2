#pragma once
// The replay archive: after an import, the replays of the owner's own games
// of the last game session (Last_GameSession_Replays.txt, replaced by every
// packet) are copied into a file of the league's "Archive\" folder, where the
// replay viewer finds them. A row with exactly one "^" is a game's header;
// field 1 of every row is the number of the game it belongs to, and field 14
// of the first copied header names the archive file. The copied games are
// numbered 1, 2, ... in field 1; every other field stays as it was.
#include <string>

// makeArchive(league folder, replay file, type, key, flag): type 2 copies the
// games whose header holds the key exactly once into "Archive\Archive_" +
// league name + "_" + field 14 + "_Replays.txt" (an earlier file of that name
// is replaced); type 1 copies the whole file as "Archive\Archived_for_Replay_"
// + field 14 of its first line + ".txt"; any other type copies nothing. The
// league folder is relative to the data folder (gLeagueDir); the replay file
// is a full path. The archive file is replaced whole, in one step, or not at
// all: a failure while reading or writing ends the copy silently and leaves
// the old file as it was. Returns an empty text.
std::string makeArchive(const std::string& leagueFolder, const std::string& replayFile, int type,
                        const std::string& key, int flag);

// The league's name in archive file names: the league folder text without
// every "Leagues" and "\", spaces made "_".
std::string archiveLeagueName(const std::string& leagueFolder);

