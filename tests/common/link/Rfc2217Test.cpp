// The Telnet Com Port Control negotiation over byte streams, against the
// option and command codes of RFC 2217 and the bytes a device server sends.
#include "common/link/NetworkPort.h"
#include "common/link/Rfc2217.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvo::link {
namespace {

using Bytes = std::vector<std::uint8_t>;
using rfc2217::Answer;
using rfc2217::Session;
using rfc2217::Setting;

// What a session started by us and told DO COM-PORT-OPTION has agreed to.
Session AgreedSession() {
    Session session;
    (void)session.start();
    Bytes data;
    Bytes reply;
    session.receive(Bytes{0xFF, 0xFD, 0x00, 0xFF, 0xFB, 0x00, 0xFF, 0xFD, 0x2C}, data, reply);
    return session;
}

struct EscapeCase {
    const char* name;
    Bytes data;
    Bytes wire;
};

class EscapeData : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeData, DoublesEveryIacAndBackAgain) {
    EXPECT_EQ(rfc2217::EscapeData(GetParam().data), GetParam().wire);
    Session session = AgreedSession();
    EXPECT_EQ(session.encode(GetParam().data), GetParam().wire);
    Bytes data;
    Bytes reply;
    session.receive(GetParam().wire, data, reply);
    EXPECT_EQ(data, GetParam().data);
    EXPECT_TRUE(reply.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, EscapeData,
    ::testing::Values(EscapeCase{"Nothing", {}, {}},
                      EscapeCase{"PlainBytes", {0x01, 0x0D, 0x00, 0xFE}, {0x01, 0x0D, 0x00, 0xFE}},
                      EscapeCase{"OneIac", {0xFF}, {0xFF, 0xFF}},
                      EscapeCase{"IacsInARow", {0xFF, 0xFF, 0x05}, {0xFF, 0xFF, 0xFF, 0xFF, 0x05}},
                      EscapeCase{"IacBeforeSe", {0xFF, 0xF0}, {0xFF, 0xFF, 0xF0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct CommandCase {
    const char* name;
    Setting setting;
    std::uint32_t value;
    Bytes wire;
};

class ComPortRequest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ComPortRequest, IsTheRfcsSubnegotiation) {
    Session session = AgreedSession();
    EXPECT_EQ(session.request(GetParam().setting, GetParam().value), GetParam().wire);
    ASSERT_TRUE(session.answer(GetParam().setting).has_value());
    EXPECT_EQ(session.answer(GetParam().setting)->state, Answer::State::Asked);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, ComPortRequest,
    ::testing::Values(
        CommandCase{"Baud9600",
                    Setting::BaudRate,
                    9600,
                    {0xFF, 0xFA, 44, 1, 0x00, 0x00, 0x25, 0x80, 0xFF, 0xF0}},
        // A value byte of 0xFF is doubled inside the subnegotiation too.
        CommandCase{"Baud65535",
                    Setting::BaudRate,
                    65535,
                    {0xFF, 0xFA, 44, 1, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}},
        CommandCase{"EightDataBits", Setting::DataSize, 8, {0xFF, 0xFA, 44, 2, 8, 0xFF, 0xF0}},
        CommandCase{"EvenParity", Setting::Parity, 3, {0xFF, 0xFA, 44, 3, 3, 0xFF, 0xF0}},
        CommandCase{"OneStopBit", Setting::StopSize, 1, {0xFF, 0xFA, 44, 4, 1, 0xFF, 0xF0}},
        CommandCase{"DtrOn", Setting::Dtr, 8, {0xFF, 0xFA, 44, 5, 8, 0xFF, 0xF0}},
        CommandCase{"DtrOff", Setting::Dtr, 9, {0xFF, 0xFA, 44, 5, 9, 0xFF, 0xF0}},
        CommandCase{"RtsOn", Setting::Rts, 11, {0xFF, 0xFA, 44, 5, 11, 0xFF, 0xF0}},
        CommandCase{"RtsOff", Setting::Rts, 12, {0xFF, 0xFA, 44, 5, 12, 0xFF, 0xF0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Rfc2217, NoRequestBeforeTheServerAgreed) {
    Session session;
    (void)session.start();
    EXPECT_TRUE(session.request(Setting::BaudRate, 9600).empty());
    EXPECT_FALSE(session.answer(Setting::BaudRate).has_value());
}

struct AnswerCase {
    const char* name;
    Setting setting;
    std::uint32_t asked;
    Bytes answer;
    Answer::State state;
    std::uint32_t answered;
};

class ServerAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ServerAnswer, AcceptsOnlyTheValueAsked) {
    const AnswerCase& c = GetParam();
    Session session = AgreedSession();
    (void)session.request(c.setting, c.asked);
    Bytes data;
    Bytes reply;
    // Data on either side of the answer passes through untouched.
    Bytes stream{0x41};
    stream.insert(stream.end(), c.answer.begin(), c.answer.end());
    stream.push_back(0x42);
    session.receive(stream, data, reply);
    EXPECT_EQ(data, (Bytes{0x41, 0x42}));
    const auto answer = session.answer(c.setting);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->state, c.state);
    if (c.state != Answer::State::Asked) {
        EXPECT_EQ(answer->answered, c.answered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, ServerAnswer,
    ::testing::Values(AnswerCase{"BaudAccepted",
                                 Setting::BaudRate,
                                 9600,
                                 {0xFF, 0xFA, 44, 101, 0x00, 0x00, 0x25, 0x80, 0xFF, 0xF0},
                                 Answer::State::Accepted,
                                 9600},
                      AnswerCase{"BaudRefused",
                                 Setting::BaudRate,
                                 9600,
                                 {0xFF, 0xFA, 44, 101, 0x00, 0x00, 0x12, 0xC0, 0xFF, 0xF0},
                                 Answer::State::Refused,
                                 4800},
                      AnswerCase{"BaudAnswerTooShort",
                                 Setting::BaudRate,
                                 9600,
                                 {0xFF, 0xFA, 44, 101, 0x25, 0x80, 0xFF, 0xF0},
                                 Answer::State::Refused,
                                 0xFFFFFFFFu},
                      AnswerCase{"DataBitsAccepted",
                                 Setting::DataSize,
                                 8,
                                 {0xFF, 0xFA, 44, 102, 8, 0xFF, 0xF0},
                                 Answer::State::Accepted,
                                 8},
                      AnswerCase{"ParityAccepted",
                                 Setting::Parity,
                                 3,
                                 {0xFF, 0xFA, 44, 103, 3, 0xFF, 0xF0},
                                 Answer::State::Accepted,
                                 3},
                      AnswerCase{"ParityRefused",
                                 Setting::Parity,
                                 3,
                                 {0xFF, 0xFA, 44, 103, 1, 0xFF, 0xF0},
                                 Answer::State::Refused,
                                 1},
                      AnswerCase{"StopBitsRefused",
                                 Setting::StopSize,
                                 1,
                                 {0xFF, 0xFA, 44, 104, 3, 0xFF, 0xF0},
                                 Answer::State::Refused,
                                 3},
                      AnswerCase{"DtrOffAccepted",
                                 Setting::Dtr,
                                 9,
                                 {0xFF, 0xFA, 44, 105, 9, 0xFF, 0xF0},
                                 Answer::State::Accepted,
                                 9},
                      AnswerCase{"RtsOffRefused",
                                 Setting::Rts,
                                 12,
                                 {0xFF, 0xFA, 44, 105, 11, 0xFF, 0xF0},
                                 Answer::State::Refused,
                                 11},
                      // A DTR answer says nothing about RTS.
                      AnswerCase{"RtsNotAnsweredByDtr",
                                 Setting::Rts,
                                 12,
                                 {0xFF, 0xFA, 44, 105, 9, 0xFF, 0xF0},
                                 Answer::State::Asked,
                                 0},
                      // The client's own command code is not an answer.
                      AnswerCase{"ClientCodeIgnored",
                                 Setting::Parity,
                                 3,
                                 {0xFF, 0xFA, 44, 3, 3, 0xFF, 0xF0},
                                 Answer::State::Asked,
                                 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Rfc2217, AnswerSplitAcrossReadsIsWhole) {
    Session session = AgreedSession();
    (void)session.request(Setting::Parity, 3);
    const Bytes stream{0x10, 0xFF, 0xFA, 44, 103, 3, 0xFF, 0xF0, 0xFF, 0xFF, 0x11};
    Bytes data;
    Bytes reply;
    for (std::uint8_t byte : stream) session.receive(Bytes{byte}, data, reply);
    EXPECT_EQ(data, (Bytes{0x10, 0xFF, 0x11}));
    EXPECT_EQ(session.answer(Setting::Parity)->state, Answer::State::Accepted);
}

struct GreetingCase {
    const char* name;
    bool startedFirst;
    Bytes server;
    Bytes reply;
    bool agreed;
    bool refused;
};

class Negotiation : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(Negotiation, AnswersOnlyChangesOfState) {
    const GreetingCase& c = GetParam();
    Session session;
    if (c.startedFirst) (void)session.start();
    Bytes data;
    Bytes reply;
    session.receive(c.server, data, reply);
    EXPECT_EQ(reply, c.reply);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(session.comPortAgreed(), c.agreed);
    EXPECT_EQ(session.comPortRefused(), c.refused);
}

// The greeting ser2net sends on a telnet(rfc2217) port: WILL SGA, DO SGA,
// WILL ECHO, DONT ECHO, DO BINARY, WILL BINARY, DO COM-PORT-OPTION.
const Bytes kGreeting{0xFF, 0xFB, 3,    0xFF, 0xFD, 3,    0xFF, 0xFB, 1,    0xFF, 0xFE,
                      1,    0xFF, 0xFD, 0,    0xFF, 0xFB, 0,    0xFF, 0xFD, 44};

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, Negotiation,
    ::testing::Values(
        // Everything but ECHO was asked for already: only ECHO is refused.
        GreetingCase{"GreetingAfterOurOffer", true, kGreeting, {0xFF, 0xFE, 1}, true, false},
        GreetingCase{"GreetingFirst",
                     false,
                     kGreeting,
                     {0xFF, 0xFD, 3, 0xFF, 0xFB, 3, 0xFF, 0xFE, 1, 0xFF, 0xFB, 0, 0xFF, 0xFD, 0,
                      0xFF, 0xFB, 44},
                     true,
                     false},
        GreetingCase{"RepeatedDoIsNotAnsweredTwice",
                     true,
                     {0xFF, 0xFD, 44, 0xFF, 0xFD, 44},
                     {},
                     true,
                     false},
        GreetingCase{"ComPortRefused", true, {0xFF, 0xFE, 44}, {}, false, true},
        GreetingCase{"ComPortAgreedThenWithdrawn",
                     true,
                     {0xFF, 0xFD, 44, 0xFF, 0xFE, 44},
                     {0xFF, 0xFC, 44},
                     false,
                     true},
        GreetingCase{"UnknownOptionsRefused",
                     true,
                     {0xFF, 0xFD, 24, 0xFF, 0xFB, 31, 0xFF, 0xF1},
                     {0xFF, 0xFC, 24, 0xFF, 0xFE, 31},
                     false,
                     false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Rfc2217, StartOffersBinaryGoAheadsAndComPort) {
    Session session;
    EXPECT_EQ(session.start(),
              (Bytes{0xFF, 0xFB, 0, 0xFF, 0xFD, 0, 0xFF, 0xFB, 3, 0xFF, 0xFD, 3, 0xFF, 0xFB, 44}));
}

TEST(Rfc2217, OutsideBinaryModeCarriageReturnTravelsWithNul) {
    Session session;
    (void)session.start();
    EXPECT_EQ(session.encode(Bytes{0x0D, 0x0A, 0xFF}), (Bytes{0x0D, 0x00, 0x0A, 0xFF, 0xFF}));
    Bytes data;
    Bytes reply;
    session.receive(Bytes{0x0D, 0x00, 0x0A, 0x00}, data, reply);
    EXPECT_EQ(data, (Bytes{0x0D, 0x0A, 0x00}));
}

TEST(Rfc2217, LineStateReportsGatherUntilTaken) {
    Session session = AgreedSession();
    Bytes data;
    Bytes reply;
    // Parity error with data ready and the transmitter empty; then a break.
    session.receive(
        Bytes{0xFF, 0xFA, 44, 106, 0x65, 0xFF, 0xF0, 0xFF, 0xFA, 44, 106, 0x10, 0xFF, 0xF0}, data,
        reply);
    EXPECT_EQ(session.takeLineState(), rfc2217::LineState::ParityError | rfc2217::LineState::Break);
    EXPECT_EQ(session.takeLineState(), 0);
}

struct ValueTextCase {
    Setting setting;
    std::uint32_t value;
    const char* text;
};

TEST(Rfc2217, SettingsAndValuesAsTheUserReadsThem) {
    EXPECT_EQ(rfc2217::SettingName(Setting::Parity), QStringLiteral("parity"));
    EXPECT_EQ(rfc2217::SettingName(Setting::BaudRate), QStringLiteral("baud rate"));
    for (const ValueTextCase& c :
         {ValueTextCase{Setting::Parity, 3, "even"}, ValueTextCase{Setting::Parity, 1, "none"},
          ValueTextCase{Setting::StopSize, 3, "1.5"}, ValueTextCase{Setting::StopSize, 2, "2"},
          ValueTextCase{Setting::BaudRate, 9600, "9600"}, ValueTextCase{Setting::Dtr, 9, "off"},
          ValueTextCase{Setting::Rts, 11, "on"}})
        EXPECT_EQ(rfc2217::SettingValueText(c.setting, c.value), QString::fromLatin1(c.text))
            << c.text;
}

struct NameCase {
    const char* name;
    bool network;
    std::optional<NetworkAddress> address;
};

class NetworkPortName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NetworkPortName, Parses) {
    const NameCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(IsNetworkPortName(name), c.network);
    QString error;
    const auto address = ParseNetworkPortName(name, &error);
    EXPECT_EQ(address, c.address);
    EXPECT_EQ(error.isEmpty(), c.address.has_value());
    if (address) {
        EXPECT_EQ(ParseNetworkPortName(address->text()), address);
    }
}

using Kind = NetworkAddress::Kind;

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, NetworkPortName,
    ::testing::Values(
        NameCase{"rfc2217://127.0.0.1:7001", true,
                 NetworkAddress{Kind::Rfc2217, QStringLiteral("127.0.0.1"), 7001}},
        NameCase{"RFC2217://panels.example:4001/", true,
                 NetworkAddress{Kind::Rfc2217, QStringLiteral("panels.example"), 4001}},
        NameCase{"tcp://10.0.0.5:4002", true,
                 NetworkAddress{Kind::RawTcp, QStringLiteral("10.0.0.5"), 4002}},
        NameCase{" tcp://[::1]:23 ", true, NetworkAddress{Kind::RawTcp, QStringLiteral("::1"), 23}},
        NameCase{"tcp://::1:23", true, std::nullopt},
        NameCase{"rfc2217://host", true, std::nullopt},
        NameCase{"rfc2217://:7001", true, std::nullopt},
        NameCase{"rfc2217://host:0", true, std::nullopt},
        NameCase{"rfc2217://host:65536", true, std::nullopt},
        NameCase{"tcp://host:port", true, std::nullopt},
        NameCase{"/dev/ttyUSB0", false, std::nullopt},
        NameCase{"telnet://host:23", false, std::nullopt}),
    [](const auto& tested) { return "Case" + std::to_string(tested.index); });

}  // namespace
}  // namespace talvo::link
