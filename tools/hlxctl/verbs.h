#pragma once
// The verbs of hlxctl; each takes its own arguments with argv[0] = the verb.

// screenshot FORM OUT.png: opens the window offscreen, lets it finish opening
// and saves it as a PNG file. Exit code 0 when saved, 1 when the window does
// not exist or the file cannot be written, 2 on wrong usage.
int screenshotVerb(int argc, char** argv);

// Registers the kit sampler window "KITSAMPLER" (one control of each kind);
// its pictures come from the program folder (nb_prog_loc).
void registerKitSampler();

// artgen DIR: draws the program's own pictures into DIR (skn\, xgr\, log\).
int artgenVerb(int argc, char** argv);
