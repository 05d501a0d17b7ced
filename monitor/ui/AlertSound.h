#pragma once

#include <QString>

namespace talvo::monitor {

// The looping sound of an alert. Built without an audio library the
// monitor plays nothing, and a sound that cannot be played is ignored.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Starts `file` looping, replacing what plays.
    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;
};

class SilentAlertSound final : public AlertSound {
public:
    void play(const QString&) override {}
    void stop() override {}
};

}  // namespace talvo::monitor
