#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace talvo::panelsim {

enum class FaultKind {
    NoEcho,        // the panel ignores the exchange
    WrongEcho,     // one echo byte altered
    WrongSum,      // read: data checksum off by one; write: taken as a bad checksum, no echo
    DropByte,      // read: one data byte missing; write: the frame never completes, no echo
    Delay,         // the answer starts `argument` ms late (default 5000)
    Noise,         // `argument` random bytes (default 3) ahead of the answer
    SilentDevice,  // the named mailbox device does not answer (status 0xFF)
    Unplug,        // the pseudo-terminal is closed; back after `argument` ms when given
    Unserved,      // a record request stays unserved for `argument` mailbox reads (none: never)
    Mute,          // the panel carries the exchange out but sends nothing back
};

// Largest arguments a fault list may give: a delay of ten minutes already
// outlasts every timeout of the suite, and a few kilobytes of noise any frame.
inline constexpr int kMaximumDelayMs = 600'000;
inline constexpr int kMaximumNoiseBytes = 4096;
inline constexpr int kMaximumUnservedReads = 1000;
// An argument that was not given and has no default.
inline constexpr int kNoArgument = -1;

// Which exchanges a fault hits. Exchanges are numbered from 1 in the order
// the panel receives their frames, command exchanges included.
struct FaultWhen {
    int first = 1;
    int last = -1;                      // -1: no end
    std::optional<double> probability;  // per exchange, drawn from the seeded generator
};

struct FaultRule {
    FaultKind kind;
    FaultWhen when;
    int argument = 0;    // Delay: ms; Noise: byte count; Unplug: ms until back; Unserved: reads
    std::string device;  // SilentDevice: exp1, exp2, ext1, ext2, lcd1-lcd4
};

// The faults that hit one exchange.
struct ExchangeFaults {
    bool noEcho = false;
    bool wrongEcho = false;
    bool wrongSum = false;
    bool dropByte = false;
    bool unplug = false;
    int replugAfterMs = kNoArgument;  // the line stays away when not given
    bool mute = false;
    std::optional<int> unservedReads;  // kNoArgument: never served
    int delayMs = 0;
    int noiseBytes = 0;
    std::vector<std::string> silentDevices;
};

// Parses and applies the --faults list: KIND[@WHEN][:ARG], comma-separated.
// WHEN is N, N-M, N-, * or pP (probability P per exchange).
class FaultPlan {
public:
    FaultPlan() = default;
    FaultPlan(std::vector<FaultRule> rules, std::uint32_t seed);

    // Null with *error set when the list is malformed.
    static std::optional<FaultPlan> parse(const QString& faultList, std::uint32_t seed,
                                          QString* error);

    // Faults of the next exchange; advances the exchange counter.
    ExchangeFaults next();
    [[nodiscard]] int exchangesSeen() const { return exchange_; }
    [[nodiscard]] const std::vector<FaultRule>& rules() const { return rules_; }
    // Random bytes for line noise.
    std::uint8_t randomByte();

    // Splits a list whose items may be addressed to one of `panelCount`
    // panels by a "pK:" prefix (K from 1); items without it go to every
    // panel. Null with *error set when K names no panel.
    static std::optional<std::vector<QString>> SplitByPanel(const QString& faultList,
                                                            int panelCount, QString* error);

private:
    std::vector<FaultRule> rules_;
    std::mt19937 random_{0};
    int exchange_ = 0;
};

}  // namespace talvo::panelsim
