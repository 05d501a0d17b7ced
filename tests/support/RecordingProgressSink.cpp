#include "tests/support/RecordingProgressSink.h"

namespace talvo::test {

void RecordingProgressSink::post(ProgressAction action, int value) {
    messages_.push_back({action, value, title_});
}

int RecordingProgressSink::advancedSinceMaximum() const {
    int sum = 0;
    for (const Message& m : messages_) {
        if (m.action == ProgressAction::SetMaximum) sum = 0;
        if (m.action == ProgressAction::Advance) sum += m.value;
    }
    return sum;
}

int RecordingProgressSink::lastMaximum() const {
    for (auto it = messages_.rbegin(); it != messages_.rend(); ++it)
        if (it->action == ProgressAction::SetMaximum) return it->value;
    return -1;
}

}  // namespace talvo::test
