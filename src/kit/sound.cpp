// Sounds: .wav files through the sound output module (Qt Multimedia, loaded
// at the first sound), on the default audio output; the beep through the
// window system's bell.
#include "kit/sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "kit/detail/core.h"
#include "kit/kitlog.h"
#include "platform/nearprogram.h"

namespace kit {
namespace {

std::mutex gSoundsMutex; // guards gSounds
std::vector<test::RecordedSound> gSounds;
bool gToldNoDevice = false; // GUI thread

void record(bool isBeep, const std::string& what, bool heard)
{
    std::lock_guard lock(gSoundsMutex);
    gSounds.push_back({isBeep, what, heard});
}

// The sound output module's routines; both null when the module cannot be
// loaded, and then no device is there.
struct SoundOutput {
    int (*deviceThere)() = nullptr;
    void (*play)(const char* path, int wait, void (*cannotPlay)(const char* file)) = nullptr;
};

// The module beside the program, else the one a build tree keeps in its
// "src" folder above the program's own folder.
const SoundOutput& soundOutput()
{
    static const SoundOutput output = [] {
        SoundOutput out;
        const auto place = findNearProgram({HLX_SOUND_MODULE_NAME, "src/" HLX_SOUND_MODULE_NAME});
        if (void* module = place ? ::dlopen(place->c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr) {
            out.deviceThere = reinterpret_cast<int (*)()>(::dlsym(module, "hlxSoundDeviceThere"));
            out.play = reinterpret_cast<void (*)(const char*, int, void (*)(const char*))>(::dlsym(module, "hlxSoundPlay"));
            if (out.deviceThere && out.play)
                return out;
            out = SoundOutput{};
        }
        kitLog("sound: the sound output module cannot be loaded; sounds are not played");
        return out;
    }();
    return output;
}

bool deviceThere() { return soundOutput().deviceThere && soundOutput().deviceThere() != 0; }

void cannotPlay(const char* file) { kitLog("sound: cannot play \"" + std::string(file) + "\""); }

} // namespace

void beep(const std::string& code)
{
    detail::onGui([code] {
        QApplication::beep();
        record(true, code, deviceThere());
    });
}

bool soundAvailable()
{
    return detail::readOnGui<bool>([] { return deviceThere(); });
}

bool playSound(const std::string& file, bool async)
{
    return detail::readOnGui<bool>([&] {
        const QString path = QString::fromLocal8Bit(file.c_str());
        if (!QFileInfo(path).isFile()) {
            kitLog("sound: no file \"" + file + "\"");
            record(false, file, false);
            return false;
        }
        if (!deviceThere()) {
            if (!gToldNoDevice) {
                gToldNoDevice = true;
                kitLog("sound: no audio device; sounds are not played");
            }
            record(false, file, false);
            return false;
        }
        record(false, file, true);
        soundOutput().play(file.c_str(), async ? 0 : 1, cannotPlay);
        return true;
    });
}

namespace test {

std::vector<RecordedSound> takeSounds()
{
    std::lock_guard lock(gSoundsMutex);
    std::vector<RecordedSound> out;
    out.swap(gSounds);
    return out;
}

bool soundOutputLoaded() { return soundOutput().play != nullptr; }

void forgetNoDeviceNote()
{
    detail::readOnGui<bool>([] {
        gToldNoDevice = false;
        return true;
    });
}

} // namespace test
} // namespace kit
