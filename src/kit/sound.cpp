// Sounds over Qt Multimedia: .wav files through a sound effect on the default
// audio output; the beep through the window system's bell.
#include "kit/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <mutex>

#include "kit/detail/core.h"
#include "kit/kitlog.h"

namespace kit {
namespace {

std::mutex gMutex; // guards gSounds
std::vector<test::RecordedSound> gSounds;
bool gToldNoDevice = false; // GUI thread

void record(bool isBeep, const std::string& what, bool heard)
{
    std::lock_guard lock(gMutex);
    gSounds.push_back({isBeep, what, heard});
}

bool deviceThere() { return !QMediaDevices::audioOutputs().isEmpty(); }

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
        auto* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(path));
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, file] {
            if (effect->status() == QSoundEffect::Error) {
                kitLog("sound: cannot play \"" + file + "\"");
                effect->deleteLater();
            }
        });
        effect->play();
        record(false, file, true);
        if (!async) {
            QEventLoop loop;
            QObject::connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    });
}

namespace test {

std::vector<RecordedSound> takeSounds()
{
    std::lock_guard lock(gMutex);
    std::vector<RecordedSound> out;
    out.swap(gSounds);
    return out;
}

} // namespace test
} // namespace kit
