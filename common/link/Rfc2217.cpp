#include "common/link/Rfc2217.h"

namespace talvo::link::rfc2217 {

namespace {

constexpr std::uint8_t kCarriageReturn = 0x0D;

bool weMay(std::uint8_t option) {
    return option == Option::Binary || option == Option::SuppressGoAhead ||
           option == Option::ComPort;
}

bool serverMay(std::uint8_t option) {
    return option == Option::Binary || option == Option::SuppressGoAhead;
}

void append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

// An answer too short or too long for its setting.
constexpr std::uint32_t kUnreadable = 0xFFFFFFFFu;

std::uint32_t valueOf(std::span<const std::uint8_t> bytes, std::size_t width) {
    if (bytes.size() != width) return kUnreadable;
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes) value = (value << 8) | byte;
    return value;
}

}  // namespace

QString SettingName(Setting setting) {
    switch (setting) {
        case Setting::BaudRate:
            return QStringLiteral("baud rate");
        case Setting::DataSize:
            return QStringLiteral("data bits");
        case Setting::Parity:
            return QStringLiteral("parity");
        case Setting::StopSize:
            return QStringLiteral("stop bits");
        case Setting::Dtr:
            return QStringLiteral("DTR");
        case Setting::Rts:
            return QStringLiteral("RTS");
    }
    return {};
}

QString SettingValueText(Setting setting, std::uint32_t value) {
    if (value == kUnreadable) return QStringLiteral("an unreadable value");
    switch (setting) {
        case Setting::Parity:
            switch (value) {
                case Parity::None:
                    return QStringLiteral("none");
                case Parity::Odd:
                    return QStringLiteral("odd");
                case Parity::Even:
                    return QStringLiteral("even");
                case Parity::Mark:
                    return QStringLiteral("mark");
                case Parity::Space:
                    return QStringLiteral("space");
                default:
                    break;
            }
            break;
        case Setting::StopSize:
            if (value == StopSize::OneAndHalf) return QStringLiteral("1.5");
            break;
        case Setting::Dtr:
        case Setting::Rts:
            if (value == Control::DtrOn || value == Control::RtsOn) return QStringLiteral("on");
            if (value == Control::DtrOff || value == Control::RtsOff) return QStringLiteral("off");
            break;
        default:
            break;
    }
    return QString::number(value);
}

std::vector<std::uint8_t> EscapeData(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    out.reserve(data.size() + 4);
    for (std::uint8_t byte : data) {
        out.push_back(byte);
        if (byte == Telnet::Iac) out.push_back(Telnet::Iac);
    }
    return out;
}

std::vector<std::uint8_t> ComPortCommand(std::uint8_t command,
                                         std::span<const std::uint8_t> value) {
    std::vector<std::uint8_t> out{Telnet::Iac, Telnet::Sb, Option::ComPort, command};
    const std::vector<std::uint8_t> escaped = EscapeData(value);
    out.insert(out.end(), escaped.begin(), escaped.end());
    append(out, {Telnet::Iac, Telnet::Se});
    return out;
}

std::vector<std::uint8_t> Session::start() {
    std::vector<std::uint8_t> out;
    for (std::uint8_t option : {Option::Binary, Option::SuppressGoAhead}) {
        append(out, {Telnet::Iac, Telnet::Will, option, Telnet::Iac, Telnet::Do, option});
        localAsked_.insert(option);
        remoteAsked_.insert(option);
    }
    append(out, {Telnet::Iac, Telnet::Will, Option::ComPort});
    localAsked_.insert(Option::ComPort);
    return out;
}

void Session::receive(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& data,
                      std::vector<std::uint8_t>& reply) {
    for (std::uint8_t byte : bytes) {
        switch (parse_) {
            case Parse::Data:
                if (byte == Telnet::Iac) {
                    parse_ = Parse::Iac;
                    break;
                }
                // Outside binary mode a carriage return travels as CR NUL.
                if (byte == 0 && lastWasCr_ && !remote_.contains(Option::Binary)) {
                    lastWasCr_ = false;
                    break;
                }
                lastWasCr_ = byte == kCarriageReturn;
                data.push_back(byte);
                break;
            case Parse::Iac:
                if (byte == Telnet::Iac) {
                    data.push_back(byte);
                    lastWasCr_ = false;
                    parse_ = Parse::Data;
                } else if (byte >= Telnet::Will) {
                    verb_ = byte;
                    parse_ = Parse::Option;
                } else if (byte == Telnet::Sb) {
                    sub_.clear();
                    parse_ = Parse::Sub;
                } else {
                    // NOP, go-ahead and the other two-byte commands carry
                    // nothing for a serial line.
                    parse_ = Parse::Data;
                }
                break;
            case Parse::Option:
                handleOption(verb_, byte, reply);
                parse_ = Parse::Data;
                break;
            case Parse::Sub:
                if (byte == Telnet::Iac)
                    parse_ = Parse::SubIac;
                else
                    sub_.push_back(byte);
                break;
            case Parse::SubIac:
                if (byte == Telnet::Iac) {
                    sub_.push_back(byte);
                    parse_ = Parse::Sub;
                } else {
                    // IAC SE ends it; anything else after IAC also ends a
                    // malformed one rather than swallowing the stream.
                    handleSubnegotiation();
                    parse_ = Parse::Data;
                }
                break;
        }
    }
}

void Session::handleOption(std::uint8_t verb, std::uint8_t option,
                           std::vector<std::uint8_t>& reply) {
    // Answer only a change of state, so that two ends never loop.
    switch (verb) {
        case Telnet::Do:
            if (!weMay(option)) {
                append(reply, {Telnet::Iac, Telnet::Wont, option});
            } else if (!local_.contains(option)) {
                local_.insert(option);
                if (!localAsked_.contains(option))
                    append(reply, {Telnet::Iac, Telnet::Will, option});
                localAsked_.erase(option);
            }
            break;
        case Telnet::Dont:
            if (option == Option::ComPort) comPortRefused_ = true;
            if (local_.erase(option) != 0) append(reply, {Telnet::Iac, Telnet::Wont, option});
            localAsked_.erase(option);
            break;
        case Telnet::Will:
            if (!serverMay(option)) {
                append(reply, {Telnet::Iac, Telnet::Dont, option});
            } else if (!remote_.contains(option)) {
                remote_.insert(option);
                if (!remoteAsked_.contains(option))
                    append(reply, {Telnet::Iac, Telnet::Do, option});
                remoteAsked_.erase(option);
            }
            break;
        case Telnet::Wont:
            if (remote_.erase(option) != 0) append(reply, {Telnet::Iac, Telnet::Dont, option});
            remoteAsked_.erase(option);
            break;
        default:
            break;
    }
}

void Session::handleSubnegotiation() {
    if (sub_.size() < 2 || sub_[0] != Option::ComPort || sub_[1] < kServerOffset) return;
    const std::uint8_t command = static_cast<std::uint8_t>(sub_[1] - kServerOffset);
    const std::span<const std::uint8_t> value = std::span(sub_).subspan(2);
    const auto settle = [this](Setting setting, std::uint32_t answered) {
        const auto found = answers_.find(setting);
        // Answers nobody waits for (the server's own reports) change nothing.
        if (found == answers_.end() || found->second.state != Answer::State::Asked) return;
        found->second.answered = answered;
        found->second.state =
            answered == found->second.asked ? Answer::State::Accepted : Answer::State::Refused;
    };
    switch (command) {
        case Command::SetBaudRate:
            settle(Setting::BaudRate, valueOf(value, 4));
            break;
        case Command::SetDataSize:
            settle(Setting::DataSize, valueOf(value, 1));
            break;
        case Command::SetParity:
            settle(Setting::Parity, valueOf(value, 1));
            break;
        case Command::SetStopSize:
            settle(Setting::StopSize, valueOf(value, 1));
            break;
        case Command::SetControl: {
            const std::uint32_t code = valueOf(value, 1);
            // 7..9 are DTR's codes, 10..12 RTS's; the others are flow control.
            if (code >= 7 && code <= 9) settle(Setting::Dtr, code);
            if (code >= 10 && code <= 12) settle(Setting::Rts, code);
            break;
        }
        case Command::NotifyLineState:
            if (value.size() == 1)
                lineState_ |= static_cast<std::uint8_t>(
                    value[0] & (LineState::Overrun | LineState::ParityError |
                                LineState::FramingError | LineState::Break));
            break;
        default:
            break;
    }
}

std::vector<std::uint8_t> Session::encode(std::span<const std::uint8_t> data) const {
    if (local_.contains(Option::Binary)) return EscapeData(data);
    std::vector<std::uint8_t> out;
    out.reserve(data.size() + 4);
    for (std::uint8_t byte : data) {
        out.push_back(byte);
        if (byte == Telnet::Iac) out.push_back(Telnet::Iac);
        if (byte == kCarriageReturn) out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> Session::request(Setting setting, std::uint32_t value) {
    if (!comPortAgreed()) return {};
    std::vector<std::uint8_t> bytes;
    std::uint8_t command = Command::SetControl;
    switch (setting) {
        case Setting::BaudRate:
            command = Command::SetBaudRate;
            bytes = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                     static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
            break;
        case Setting::DataSize:
            command = Command::SetDataSize;
            break;
        case Setting::Parity:
            command = Command::SetParity;
            break;
        case Setting::StopSize:
            command = Command::SetStopSize;
            break;
        case Setting::Dtr:
        case Setting::Rts:
            break;
    }
    if (bytes.empty()) bytes.push_back(static_cast<std::uint8_t>(value));
    answers_[setting] = Answer{Answer::State::Asked, value, 0};
    return ComPortCommand(command, bytes);
}

std::optional<Answer> Session::answer(Setting setting) const {
    const auto found = answers_.find(setting);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
}

std::uint8_t Session::takeLineState() {
    const std::uint8_t state = lineState_;
    lineState_ = 0;
    return state;
}

}  // namespace talvo::link::rfc2217
