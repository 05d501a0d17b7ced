#pragma once

#include "common/platform/Clock.h"
#include "panelsim/PanelConditions.h"

#include <QString>

#include <optional>
#include <vector>

namespace talvo::panelsim {

// One line of the control language, e.g. "p2:alarm 5" or "clear fault 3":
//   [pK:][clear ]alarm|prealarm|fault ZONE     zone 1-24
//   [pK:][clear ]general BIT|NAME              bit 0-7, or mains, sounder,
//                                              earth, supply, battery, nac
// K is the panel, counted from 1 (panel 1 when left out).
struct ControlCommand {
    int panel = 0;  // from 0
    Condition condition = Condition::Alarm;
    int index = 0;  // zone from 1, or the general fault bit
    bool raise = true;

    friend bool operator==(const ControlCommand&, const ControlCommand&) = default;
};

// The outcome of one line: a command, nothing (blank or a # comment) or an
// error, which names what is wrong.
struct ParsedControlLine {
    std::optional<ControlCommand> command;
    QString error;
};

[[nodiscard]] ParsedControlLine ParseControlLine(const QString& line, int panelCount);

struct PanelState;
// Carries the command out on its panel's state at the host's time (the
// panel's clock offset applied); false when it changed nothing.
bool ApplyControlCommand(const ControlCommand& command, PanelState& state,
                         const QDateTime& hostTime);

// Timed control lines, "MS COMMAND": the command is carried out MS
// milliseconds after the script starts. Lines run in time order; lines of
// the same time in the order written.
class ControlScript {
public:
    struct Step {
        Clock::Duration at;
        ControlCommand command;
    };

    // Null with *error naming the line when the text is malformed.
    static std::optional<ControlScript> Parse(const QString& text, int panelCount, QString* error);

    void start(Clock::TimePoint now) { start_ = now; }
    // The commands due by `now` that have not been taken yet.
    [[nodiscard]] std::vector<ControlCommand> takeDue(Clock::TimePoint now);
    // When the next command falls due; null when none is left.
    [[nodiscard]] std::optional<Clock::TimePoint> nextDue() const;
    [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Clock::TimePoint start_{};
};

}  // namespace talvo::panelsim
