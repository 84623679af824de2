#pragma once
// Sounds: the system beep and .wav files. Where the machine has no audio
// device (or the file cannot be played) nothing is heard and nothing is
// shown: the kit's log notes it and the call answers false. Any thread may
// call.
#include <string>
#include <vector>

namespace kit {

// The system beep. The sound code names the kind of beep as the program
// gives it: "S" stop, "!" exclamation, "i" information, "?" question, ""
// the default.
void beep(const std::string& code = "");

// Whether an audio output device is there.
bool soundAvailable();

// Plays a .wav file. Asynchronously the call returns as the sound starts;
// otherwise it waits until the sound has ended. False when nothing is played.
bool playSound(const std::string& file, bool async = true);

} // namespace kit

namespace kit::test {

struct RecordedSound {
    bool isBeep = false;
    std::string what; // the beep's code or the file
    bool heard = false;
};
// The beeps and sounds asked for since the last call, in order.
std::vector<RecordedSound> takeSounds();
// Whether the sound output module is loaded (it is loaded by this call when
// it was not yet).
bool soundOutputLoaded();
// The missing audio device is noted once a process: noted again at the next
// sound, as in a fresh process.
void forgetNoDeviceNote();

} // namespace kit::test
