#pragma once

#include "common/link/CommDevice.h"
#include "common/link/OpenFailure.h"
#include "common/monitor/poll/EventRecord.h"
#include "common/platform/Clock.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace talvo::test {

// A panel on the RS-485 line as the poller sees it, in virtual time: it
// answers the status, code and mailbox frames from its memory image after
// a short line delay, and carries out what the mailbox holds when the
// control byte is written. Each test picks its faults.
class FakeRs485Panel {
public:
    explicit FakeRs485Panel(VirtualClock& clock);

    // The port's opener: refuses as `refuseOpen` says, else a line to the panel.
    std::unique_ptr<link::CommDevice> open(link::OpenFailure* failure);
    [[nodiscard]] bool lineOpen() const { return lineOpen_; }
    [[nodiscard]] int opens() const { return opens_; }

    // Memory 0x0000..0x002B and the level-2 code bytes 0x8000..0x8003.
    std::array<std::uint8_t, 44> status{};
    std::array<std::uint8_t, 4> code{0x00, 0x07, 0x58, 0x00};  // 5807
    // The event ring; `newest` is the slot written last.
    std::array<monitor::EventRecord, 50> ring{};
    int newest = 0;
    void logEvent(std::uint8_t code, std::uint8_t argument, int days, int minutes);

    // Faults.
    link::OpenFailure refuseOpen = link::OpenFailure::None;
    bool mute = false;                 // answers nothing
    bool unplugged = false;            // the line is lost
    int shortBy = 0;                   // drops the last bytes of every reply
    std::set<std::uint16_t> badSumAt;  // reads of these addresses get a wrong sum
    bool wrongTriggerEcho = false;     // the echo of a control-byte write differs
    int unservedReads = 0;             // mailbox reads after each request that still say 0xAA
    bool neverServes = false;

    // What the panel was asked and did.
    struct Command {
        std::array<std::uint8_t, 7> keys;
        bool evacuate;
    };
    std::vector<Command> commands;
    std::vector<std::vector<std::uint8_t>> frames;  // every frame received, whole
    [[nodiscard]] int framesAt(std::uint8_t command, std::uint16_t address) const;
    std::vector<int> requestedIndexes;  // ring indexes asked for

private:
    class Line;
    void receive(std::uint8_t byte);
    void answer(const std::vector<std::uint8_t>& frame);
    void reply(std::vector<std::uint8_t> bytes);

    VirtualClock& clock_;
    bool lineOpen_ = false;
    int opens_ = 0;
    std::vector<std::uint8_t> partial_;
    struct Incoming {
        Clock::TimePoint due;
        std::uint8_t value;
    };
    std::deque<Incoming> incoming_;
    std::array<std::uint8_t, 9> mailbox_{};
    int readsLeftUnserved_ = 0;
};

}  // namespace talvo::test
