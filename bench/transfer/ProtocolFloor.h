#pragma once

// The floor a transfer cannot go below: the exchanges the protocol itself
// prescribes for it, each timed as its bytes cross a 9600 baud 8E1 line (11
// bits a character), plus the pauses the protocol mandates (PauseLocal after
// each read block, 100 ms after each acknowledged write, 200 ms between the
// blocks of a range, the devices' waits, the progress window's half second
// at the end of each section). A request to a command address is never
// answered and crosses the line during the pause that follows it. Exchanges
// the console adds of its own (marks in the mailbox, read-backs) are not
// part of the floor: what they cost shows in the ratio.

#include "common/config/ConfigRecords.h"
#include "common/link/Frames.h"
#include "common/link/Protocol.h"
#include "common/transfer/sections/WireCodec.h"

#include <QString>

#include <cstdint>

namespace talvo::bench {

class ProtocolFloor {
public:
    ProtocolFloor(int pauseLocalMs, std::uint8_t panelType)
        : pauseLocalMs_(pauseLocalMs), panelType_(panelType) {}

    void read(std::uint16_t address, int count) {
        for (int done = 0; done < count;) {
            const int length = link::ReadBlockLength(static_cast<std::uint16_t>(address + done),
                                                     count - done, panelType_);
            characters(6 + 6 + length + 1);
            pause(pauseLocalMs_);
            done += length;
        }
    }
    void write(std::uint16_t address, int count) {
        for (int done = 0; done < count;) {
            const int length = link::WriteBlockLength(static_cast<std::uint16_t>(address + done),
                                                      count - done, panelType_);
            characters(6 + length + 1 + 6);
            pause(100);
            done += length;
            if (done < count) pause(200);
        }
    }
    void pause(int milliseconds) { seconds_ += milliseconds / 1000.0; }
    void sectionEnd() { pause(500); }
    [[nodiscard]] double seconds() const { return seconds_; }

private:
    void characters(int count) { seconds_ += count * 11.0 / 9600.0; }

    int pauseLocalMs_;
    std::uint8_t panelType_;
    double seconds_ = 0;
};

constexpr std::uint16_t kPresenceA = 0x42;
constexpr std::uint16_t kPresenceB = 0x45;

inline int FittedBoards(const config::Tag_GlobalBuffer& image) {
    int fitted = 0;
    for (const auto& board : image.Espansioni) fitted += board.Presente != 0 ? 1 : 0;
    return fitted;
}
inline int FittedModules(const config::Tag_GlobalBuffer& image) {
    int fitted = 0;
    for (const auto& module : image.ModuliExt) fitted += module.Presente != 0 ? 1 : 0;
    return fitted;
}

// Every section of an 8/24-zone panel read, after the identity check; the
// panel's devices are those fitted in `image`.
inline double FullReadFloor(const config::Tag_GlobalBuffer& image, int pauseLocalMs,
                            std::uint8_t panelType, const QString& release) {
    ProtocolFloor floor(pauseLocalMs, panelType);
    floor.read(0x8001, 2);
    floor.read(kPresenceA, 1);  // expansion boards
    floor.sectionEnd();
    floor.read(kPresenceA, 1);  // extinguishing modules
    const int n = transfer::ModuleReadLength(release, panelType);
    for (int m = 0; m < FittedModules(image); ++m) {
        floor.pause(500);
        floor.read(link::kMailboxAddress, n + 2);
    }
    floor.sectionEnd();
    floor.read(kPresenceA, 1);  // power stations
    floor.sectionEnd();
    floor.read(kPresenceB, 1);  // remote devices
    floor.sectionEnd();
    floor.read(0x00, 48);  // zones
    floor.read(0x38, 8);
    for (int block = 0; block < 7 * FittedBoards(image); ++block) {
        floor.pause(500);
        floor.read(link::kMailboxAddress, 10);
    }
    floor.sectionEnd();
    floor.read(0x30, 5);  // outputs
    floor.read(0x40, 2);
    floor.read(0x36, 1);
    floor.sectionEnd();
    for (const auto& [address, count] :
         {std::pair{0x35, 1}, {0x37, 1}, {0x43, 2}, {0x4A, 6}, {0x8000, 4}, {0x48, 2}, {0x50, 2}})
        floor.read(static_cast<std::uint16_t>(address), count);  // panel settings
    floor.sectionEnd();
    return floor.seconds();
}

// Every section sent, after the identity check.
inline double FullSendFloor(const config::Tag_GlobalBuffer& image, int pauseLocalMs,
                            std::uint8_t panelType, const QString& release) {
    ProtocolFloor floor(pauseLocalMs, panelType);
    floor.read(0x8001, 2);
    floor.read(kPresenceA, 1);  // expansion boards
    floor.write(kPresenceA, 1);
    floor.sectionEnd();
    floor.read(kPresenceA, 1);  // extinguishing modules
    floor.write(kPresenceA, 1);
    const int n = transfer::ModuleSendLength(release);
    for (int m = 0; m < FittedModules(image); ++m) {
        floor.write(link::kMailboxAddress, n);
        floor.read(link::kMailboxAddress, n + 2);
        floor.pause(150);
    }
    floor.sectionEnd();
    floor.read(kPresenceA, 1);  // power stations
    floor.write(kPresenceA, 1);
    floor.sectionEnd();
    floor.write(kPresenceB, 1);  // remote devices
    floor.sectionEnd();
    floor.write(0x00, 48);  // zones
    floor.write(0x38, 8);
    for (int block = 0; block < 7 * FittedBoards(image); ++block) {
        floor.write(link::kMailboxAddress, 8);
        floor.pause(150);
        floor.read(link::kMailboxAddress, 10);
    }
    floor.sectionEnd();
    floor.write(0x30, 5);  // outputs
    floor.write(0x40, 2);
    floor.write(0x36, 1);
    floor.sectionEnd();
    for (const auto& [address, count] :
         {std::pair{0x35, 1}, {0x8000, 4}, {0x37, 1}, {0x43, 2}, {0x4A, 6}, {0x48, 2}, {0x50, 2}})
        floor.write(static_cast<std::uint16_t>(address), count);  // panel settings
    floor.sectionEnd();
    return floor.seconds();
}

// The 25 zone names sent to `keypads` keypads: per text the number to the
// mailbox and the selection, then the name to the mailbox and the keypad.
inline double KeypadNamesSendFloor(int keypads, int pauseLocalMs, std::uint8_t panelType) {
    ProtocolFloor floor(pauseLocalMs, panelType);
    for (int text = 0; text < 25 * keypads; ++text) {
        floor.write(link::kMailboxAddress, 1);
        floor.pause(150);
        floor.write(link::kMailboxAddress, 16);
        floor.pause(150);
    }
    floor.sectionEnd();
    return floor.seconds();
}

// The 25 zone names read from one keypad.
inline double KeypadNamesReadFloor(int pauseLocalMs, std::uint8_t panelType) {
    ProtocolFloor floor(pauseLocalMs, panelType);
    for (int text = 0; text < 25; ++text) {
        floor.write(link::kMailboxAddress, 1);
        floor.pause(150);
        floor.pause(150);
        floor.read(link::kMailboxAddress, 16);
    }
    floor.sectionEnd();
    return floor.seconds();
}

}  // namespace talvo::bench
