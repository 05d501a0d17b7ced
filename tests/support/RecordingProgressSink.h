#pragma once

#include "common/platform/ProgressSink.h"

#include <vector>

namespace talvo::test {

// Keeps every progress message, with the title that was current at the time.
class RecordingProgressSink final : public ProgressSink {
public:
    struct Message {
        ProgressAction action;
        int value;
        QString title;
    };

    void post(ProgressAction action, int value) override;
    void setSectionTitle(const QString& title) override { title_ = title; }
    void setStopEnabled(bool enabled) override { stopEnabled_ = enabled; }
    void processEvents() override { ++eventsProcessed_; }

    [[nodiscard]] const std::vector<Message>& messages() const { return messages_; }
    // Sum of the Advance messages since the last SetMaximum.
    [[nodiscard]] int advancedSinceMaximum() const;
    [[nodiscard]] int lastMaximum() const;
    [[nodiscard]] bool stopEnabled() const { return stopEnabled_; }
    [[nodiscard]] int eventsProcessed() const { return eventsProcessed_; }
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
    QString title_;
    bool stopEnabled_ = true;
    int eventsProcessed_ = 0;
};

}  // namespace talvo::test
