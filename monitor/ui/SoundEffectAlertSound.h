#pragma once

#include "monitor/ui/AlertSound.h"

#include <memory>

class QSoundEffect;

namespace talvo::monitor {

// The alert sound on the desktop's audio output, looping until stopped. A
// missing file or a machine without audio plays nothing and harms nothing.
class SoundEffectAlertSound final : public AlertSound {
public:
    SoundEffectAlertSound();
    ~SoundEffectAlertSound() override;

    void play(const QString& file) override;
    void stop() override;
    // The file set to play, empty when the last one could not be.
    [[nodiscard]] QString file() const;
    // True while the file set is still being read in the background.
    [[nodiscard]] bool loading() const;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace talvo::monitor
