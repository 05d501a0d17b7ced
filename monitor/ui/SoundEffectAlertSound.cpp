#include "monitor/ui/SoundEffectAlertSound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace talvo::monitor {

SoundEffectAlertSound::SoundEffectAlertSound() : effect_(std::make_unique<QSoundEffect>()) {
    effect_->setLoopCount(QSoundEffect::Infinite);
}

SoundEffectAlertSound::~SoundEffectAlertSound() = default;

void SoundEffectAlertSound::play(const QString& file) {
    effect_->stop();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        effect_->setSource(QUrl());
        return;
    }
    const QUrl source = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (effect_->source() != source) effect_->setSource(source);
    // Loading is asynchronous; play() waits for it, and an effect that
    // cannot load (no audio device) stays silent.
    effect_->play();
}

void SoundEffectAlertSound::stop() { effect_->stop(); }

QString SoundEffectAlertSound::file() const { return effect_->source().toLocalFile(); }

bool SoundEffectAlertSound::loading() const { return effect_->status() == QSoundEffect::Loading; }

}  // namespace talvo::monitor
