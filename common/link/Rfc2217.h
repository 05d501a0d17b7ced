#pragma once

// Telnet with the Com Port Control option, as serial device servers speak
// it: the option negotiation, the line-setting requests and their answers,
// and the data stream with its IAC escapes. Pure logic over bytes; the
// network device feeds it what the socket delivers and sends what it gives.

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace talvo::link::rfc2217 {

namespace Telnet {
inline constexpr std::uint8_t Se = 240;
inline constexpr std::uint8_t Nop = 241;
inline constexpr std::uint8_t Sb = 250;
inline constexpr std::uint8_t Will = 251;
inline constexpr std::uint8_t Wont = 252;
inline constexpr std::uint8_t Do = 253;
inline constexpr std::uint8_t Dont = 254;
inline constexpr std::uint8_t Iac = 255;
}  // namespace Telnet

namespace Option {
inline constexpr std::uint8_t Binary = 0;
inline constexpr std::uint8_t SuppressGoAhead = 3;
inline constexpr std::uint8_t ComPort = 44;
}  // namespace Option

// Client-to-server command codes; the server answers each with the code
// plus kServerOffset.
namespace Command {
inline constexpr std::uint8_t SetBaudRate = 1;
inline constexpr std::uint8_t SetDataSize = 2;
inline constexpr std::uint8_t SetParity = 3;
inline constexpr std::uint8_t SetStopSize = 4;
inline constexpr std::uint8_t SetControl = 5;
inline constexpr std::uint8_t NotifyLineState = 6;
inline constexpr std::uint8_t NotifyModemState = 7;
}  // namespace Command
inline constexpr std::uint8_t kServerOffset = 100;

namespace Parity {
inline constexpr std::uint8_t None = 1;
inline constexpr std::uint8_t Odd = 2;
inline constexpr std::uint8_t Even = 3;
inline constexpr std::uint8_t Mark = 4;
inline constexpr std::uint8_t Space = 5;
}  // namespace Parity

namespace StopSize {
inline constexpr std::uint8_t One = 1;
inline constexpr std::uint8_t Two = 2;
inline constexpr std::uint8_t OneAndHalf = 3;
}  // namespace StopSize

namespace Control {
inline constexpr std::uint8_t DtrOn = 8;
inline constexpr std::uint8_t DtrOff = 9;
inline constexpr std::uint8_t RtsOn = 11;
inline constexpr std::uint8_t RtsOff = 12;
}  // namespace Control

// Bits of a NOTIFY-LINESTATE value that report receive errors.
namespace LineState {
inline constexpr std::uint8_t Overrun = 0x02;
inline constexpr std::uint8_t ParityError = 0x04;
inline constexpr std::uint8_t FramingError = 0x08;
inline constexpr std::uint8_t Break = 0x10;
}  // namespace LineState

// What a request sets; each has one answer outstanding at most.
enum class Setting { BaudRate, DataSize, Parity, StopSize, Dtr, Rts };
// The setting's name in messages ("baud rate", "parity", ...).
[[nodiscard]] QString SettingName(Setting setting);
// A value as the user knows it ("9600", "even", "1.5", "off").
[[nodiscard]] QString SettingValueText(Setting setting, std::uint32_t value);

// The data bytes with every 0xFF doubled.
[[nodiscard]] std::vector<std::uint8_t> EscapeData(std::span<const std::uint8_t> data);
// IAC SB COM-PORT-OPTION <command> <value, escaped> IAC SE.
[[nodiscard]] std::vector<std::uint8_t> ComPortCommand(std::uint8_t command,
                                                       std::span<const std::uint8_t> value);

struct Answer {
    enum class State { Asked, Accepted, Refused };
    State state = State::Asked;
    std::uint32_t asked = 0;
    std::uint32_t answered = 0;
};

// One connection's Telnet state, from the client's side.
class Session {
public:
    // What opens the connection: binary both ways, no go-aheads, and the
    // offer of the Com Port Control option.
    [[nodiscard]] std::vector<std::uint8_t> start();

    // Takes bytes from the server: data goes to `data`, option negotiation
    // and answers are handled, and whatever must go back is added to `reply`.
    void receive(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& data,
                 std::vector<std::uint8_t>& reply);

    // Data to send, escaped (and with CR NUL while the line is not binary).
    [[nodiscard]] std::vector<std::uint8_t> encode(std::span<const std::uint8_t> data) const;

    // The request that sets `setting` to `value` (a control code for the
    // modem lines), noted as awaiting its answer. Empty before the server
    // has agreed to the option.
    [[nodiscard]] std::vector<std::uint8_t> request(Setting setting, std::uint32_t value);
    [[nodiscard]] std::optional<Answer> answer(Setting setting) const;

    [[nodiscard]] bool comPortAgreed() const { return local_.contains(Option::ComPort); }
    [[nodiscard]] bool comPortRefused() const { return comPortRefused_; }
    // Line-error bits reported since the last call (LineState values).
    std::uint8_t takeLineState();

private:
    void handleOption(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& reply);
    void handleSubnegotiation();

    enum class Parse { Data, Iac, Option, Sub, SubIac };
    Parse parse_ = Parse::Data;
    std::uint8_t verb_ = 0;
    bool lastWasCr_ = false;
    std::vector<std::uint8_t> sub_;
    // Options enabled on our side (we WILL) and on the server's (it WILL),
    // and those we asked for and await.
    std::set<std::uint8_t> local_;
    std::set<std::uint8_t> remote_;
    std::set<std::uint8_t> localAsked_;
    std::set<std::uint8_t> remoteAsked_;
    bool comPortRefused_ = false;
    std::map<Setting, Answer> answers_;
    std::uint8_t lineState_ = 0;
};

}  // namespace talvo::link::rfc2217
