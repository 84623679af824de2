// The kit's sound output over Qt Multimedia, built as a module of its own:
// the kit loads it when a sound is first asked for, so that a run that plays
// nothing never maps Qt Multimedia and the audio libraries under it. Its
// routines run on the GUI thread (the kit calls them there).
#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <string>

#define HLX_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

// 1 when an audio output device is there.
HLX_SOUND_EXPORT int hlxSoundDeviceThere() { return QMediaDevices::audioOutputs().isEmpty() ? 0 : 1; }

// Starts the .wav file on the default output; with wait, returns once it has
// ended. A file that turns out unplayable is told to cannotPlay.
HLX_SOUND_EXPORT void hlxSoundPlay(const char* path, int wait, void (*cannotPlay)(const char* file))
{
    const std::string file = path;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path)));
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, file, cannotPlay] {
        if (effect->status() == QSoundEffect::Error) {
            if (cannotPlay)
                cannotPlay(file.c_str());
            effect->deleteLater();
        }
    });
    effect->play();
    if (wait) {
        QEventLoop loop;
        QObject::connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
