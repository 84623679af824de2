#pragma once
// The verbs of hlxctl; each takes its own arguments with argv[0] = the verb.

// screenshot FORM OUT.png [--league ALIAS]: opens the window offscreen, lets it
// finish opening and saves it as a PNG file; screenshot --all DIR does so for
// every registered window (DIR/FORMn.png). With a key store that names a data
// folder the program starts up as it would (without the launcher); with
// --league the league is loaded first (the launcher and the main window load
// it themselves). Exit code 0 when saved, 1 when a window does not exist, does
// not open or cannot be written, 2 on wrong usage. With --frame the picture
// shows the window's caption bar (its icon and caption) above it, as the
// desktop frames it; a pop-up without caption shows none.
int screenshotVerb(int argc, char** argv);
// Its usage, every option named (hlxctl --help prints it too).
extern const char kScreenshotUsage[];

// print FORM OUT.pdf [--league ALIAS] [--paper letter|a4|legal|fit]
// [--landscape]: draws the window as screenshot does and prints that picture
// into a PDF file: on Letter paper by default (scaled down to the page when
// larger), or on a page of the picture's own size (fit). Exit codes as for
// screenshot.
int printVerb(int argc, char** argv);

// Registers the kit sampler window "KITSAMPLER" (one control of each kind);
// its pictures come from the program folder (nb_prog_loc).
void registerKitSampler();

// artgen DIR [PARKCONFIG]: draws the program's own pictures into DIR (skn\, xgr\, log\),
// the park pictures from the park configuration records of PARKCONFIG.
int artgenVerb(int argc, char** argv);

// import PACKET --league ALIAS: puts the packet into the installed league's
// folder and imports it as the league loader would, signed in with the key
// store's account (older packets that wait in the folder go in first, in name
// order; a failure stops there). Prints the import result code; exit code 0 for results 0
// and 1, 1 for any other, 2 on wrong usage.
int importVerb(int argc, char** argv);

// check-team FILE [--team N]: reads a team file as the owner's team N (1 by
// default) and checks it: read to its end without a run-time error, ended by
// the integrity tag, as many lines as its counts make, and written back byte
// for byte. Prints OK or FAIL with the reason; exit code 0, 1 or 2 (usage).
int checkTeamVerb(int argc, char** argv);

// account DATA_FOLDER --server-env ENV --account FILE --password-file FILE
// [--program DIR] [--builds LIST]: points the key store (HLX_REGISTRY_DIR) at
// an owner's account on a league server: the data folder, the account
// ("name=value" lines of username, userid, email), its password (read from the
// file, never printed), the server's place from its env file, the
// administrator account's and the update server's passwords when the env file
// holds them, and the installed module builds.
int accountVerb(int argc, char** argv);

// screen OUT.png: saves the whole X screen of DISPLAY as it stands, with the
// windows of every program on it (the running client's among them). Exit code
// 0 when saved, 1 without a display or when the file cannot be written, 2 on
// wrong usage.
int screenVerb(int argc, char** argv);
