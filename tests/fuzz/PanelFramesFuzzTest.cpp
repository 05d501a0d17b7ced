// The simulated panel's side of the frames: its frame parser and the whole
// panel behind it, fed with streams of valid frames that were then cut,
// flipped and spliced.

#include "common/link/Frames.h"
#include "common/panel/FrameChecksum.h"
#include "common/panel/PanelModel.h"
#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/FrameParser.h"
#include "panelsim/Rs485Personality.h"
#include "panelsim/SimulatedPanel.h"
#include "tests/fuzz/FuzzMutator.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace talvo::test {
namespace {

using panelsim::FrameParser;
using panelsim::Request;

// Addresses where the panel does something of its own, and their edges.
constexpr std::array<std::uint16_t, 16> kInterestingAddresses{
    0x0000, 0x0053, 0x00D3, 0x7FF0, 0x7FFF, 0x8000, 0x8001, 0x8002,
    0x8003, 0x8004, 0xB020, 0xB028, 0xB214, 0xB2B0, 0xB82B, 0xB880};

// One frame as the console builds it: header, and for a write its data and
// their checksum.
Bytes ConsoleFrame(link::FrameCommand command, std::uint16_t address, int count,
                   FuzzMutator& random) {
    const link::FrameHeader header = link::BuildHeader(command, address, count);
    Bytes frame(header.begin(), header.end());
    if (command == link::FrameCommand::Write) {
        Bytes data(static_cast<std::size_t>(count));
        for (std::uint8_t& b : data) b = random.byte();
        frame.insert(frame.end(), data.begin(), data.end());
        frame.push_back(panel::FrameChecksum(data));
    }
    return frame;
}

Bytes RandomFrame(FuzzMutator& random) {
    const auto command = random.oneIn(2) ? link::FrameCommand::Read : link::FrameCommand::Write;
    const std::uint16_t address =
        random.oneIn(3)
            ? static_cast<std::uint16_t>(random.next())
            : static_cast<std::uint16_t>(kInterestingAddresses[static_cast<std::size_t>(
                                             random.below(int(kInterestingAddresses.size())))] +
                                         random.below(3) - 1);
    // Mostly what the console sends, sometimes the largest count a header holds.
    const int count = random.oneIn(40) ? 1 + random.below(65536) : 1 + random.below(20);
    return ConsoleFrame(command, address, count, random);
}

// A stream of a few frames, mutated as bytes.
Bytes RandomStream(FuzzMutator& random, std::vector<Bytes>& seeds) {
    Bytes stream;
    for (int n = 1 + random.below(3); n > 0; --n) {
        const Bytes frame = RandomFrame(random);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    if (seeds.size() < 32) seeds.push_back(stream);
    return random.oneIn(4) ? stream : random.mutate(stream, seeds);
}

std::vector<Request> Feed(FrameParser& parser, std::span<const std::uint8_t> bytes) {
    std::vector<Request> requests;
    for (std::uint8_t byte : bytes)
        if (auto request = parser.push(byte)) requests.push_back(std::move(*request));
    return requests;
}

// What a request must hold whatever bytes it was assembled from.
void ExpectWellFormed(const Request& request, const FuzzCase& where) {
    ASSERT_EQ(request.header.size(), 6u) << where;
    EXPECT_TRUE(request.header[0] == 0xF0 || request.header[0] == 0x0F) << where;
    EXPECT_EQ(panel::FrameChecksum(std::span(request.header).first(5)), request.header[5]) << where;
    EXPECT_EQ(request.isRead, request.header[0] == 0xF0) << where;
    EXPECT_EQ(request.address, request.header[1] | (request.header[2] << 8)) << where;
    EXPECT_EQ(request.count, (request.header[3] | (request.header[4] << 8)) + 1) << where;
    if (request.isRead)
        EXPECT_TRUE(request.data.empty()) << where;
    else
        EXPECT_EQ(request.data.size(), static_cast<std::size_t>(request.count)) << where;
}

TEST(PanelFramesFuzz, ParserNeverMakesUpBytesAndResynchronisesAfterReset) {
    FuzzMutator random(FuzzSeed());
    random.setDictionary({{0xF0}, {0x0F}, {0xF0, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF}});
    std::vector<Bytes> seeds;
    const int cases = FuzzIterations(4000);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const Bytes stream = RandomStream(random, seeds);
        const FuzzCase where{i, stream};
        FrameParser parser;
        std::size_t consumed = 0;
        for (const Request& request : Feed(parser, stream)) {
            ExpectWellFormed(request, where);
            consumed += 6 + (request.isRead ? 0 : request.data.size() + 1);
        }
        EXPECT_LE(consumed, stream.size()) << where;

        // Whatever came before, a reset and one clean frame give that frame.
        parser.reset();
        const Bytes frame = RandomFrame(random);
        const std::vector<Request> after = Feed(parser, frame);
        ASSERT_EQ(after.size(), 1u) << where;
        EXPECT_EQ(after[0].header, Bytes(frame.begin(), frame.begin() + 6)) << where;
        if (!after[0].isRead) {
            EXPECT_EQ(after[0].data, Bytes(frame.begin() + 6, frame.end() - 1)) << where;
            EXPECT_TRUE(after[0].dataChecksumOk) << where;
        }
        EXPECT_FALSE(parser.midFrame()) << where;
    }
}

TEST(PanelFramesFuzz, NoiseWithoutStartBytesNeverHidesTheNextFrame) {
    FuzzMutator random(FuzzSeed() + 1);
    const int cases = FuzzIterations(4000);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        Bytes stream = random.randomBytes(40);
        for (std::uint8_t& b : stream)
            if (b == 0xF0 || b == 0x0F) b = 0x00;
        const Bytes frame = RandomFrame(random);
        stream.insert(stream.end(), frame.begin(), frame.end());
        const FuzzCase where{i, stream};

        FrameParser parser;
        const std::vector<Request> requests = Feed(parser, stream);
        ASSERT_EQ(requests.size(), 1u) << where;
        EXPECT_EQ(requests[0].header, Bytes(frame.begin(), frame.begin() + 6)) << where;
    }
}

// Fuzzes one personality: every answer is a whole frame for its request.
// `commandsUnanswered`: the personality never answers at command addresses.
void CheckAnswersAreWholeFrames(const std::function<std::unique_ptr<panelsim::Personality>()>& make,
                                bool commandsUnanswered, std::uint32_t seedOffset,
                                std::vector<Bytes> dictionary) {
    FuzzMutator random(FuzzSeed() + seedOffset);
    random.setDictionary(std::move(dictionary));
    std::vector<Bytes> seeds;
    VirtualClock clock;
    const int cases = FuzzIterations(1500);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        panelsim::SimulatedPanel panel(panelsim::PanelState::factoryDefault(8, 0x13), make(),
                                       panelsim::FaultPlan{}, clock);
        const Bytes stream = RandomStream(random, seeds);
        const FuzzCase where{i, stream};

        // The panel's answers, matched with the requests a second parser sees.
        FrameParser parser;
        std::vector<Request> requests;
        std::vector<panelsim::Transmission> answers;
        for (std::uint8_t byte : stream) {
            const std::array<std::uint8_t, 1> one{byte};
            for (panelsim::Transmission& answer : panel.receive(one)) {
                answers.push_back(std::move(answer));
            }
            if (auto request = parser.push(byte)) requests.push_back(std::move(*request));
            // Every answer belongs to the request completed by the same byte.
            ASSERT_LE(answers.size(), requests.size()) << where;
        }
        std::size_t next = 0;
        for (const Request& request : requests) {
            if (commandsUnanswered && link::IsCommandAddress(request.address)) continue;
            if (!request.isRead && !request.dataChecksumOk) continue;
            ASSERT_LT(next, answers.size()) << where;
            const panelsim::Transmission& answer = answers[next++];
            EXPECT_FALSE(answer.unplug) << where;
            ASSERT_GE(answer.bytes.size(), 6u) << where;
            EXPECT_EQ(Bytes(answer.bytes.begin(), answer.bytes.begin() + 6), request.header)
                << where;
            if (request.isRead) {
                ASSERT_EQ(answer.bytes.size(), 6u + static_cast<std::size_t>(request.count) + 1)
                    << where;
                const std::span<const std::uint8_t> data =
                    std::span(answer.bytes).subspan(6, static_cast<std::size_t>(request.count));
                EXPECT_EQ(panel::FrameChecksum(data), answer.bytes.back()) << where;
            } else {
                EXPECT_EQ(answer.bytes.size(), 6u) << where;
            }
        }
        EXPECT_EQ(next, answers.size()) << where;
        EXPECT_EQ(panel.midFrame(), parser.midFrame()) << where;
    }
}

TEST(PanelFramesFuzz, PanelAnswersOnlyWithWholeFrames) {
    CheckAnswersAreWholeFrames([] { return std::make_unique<panelsim::ConfigPortPersonality>(); },
                               true, 2, {{0xF0}, {0x0F}, {0x00, 0x80}, {0x20, 0xB0}});
}

TEST(PanelFramesFuzz, Rs485PanelAnswersEveryFrameWhole) {
    // Triggers, mailbox and code addresses, and the record-request marker.
    CheckAnswersAreWholeFrames(
        [] { return std::make_unique<panelsim::Rs485Personality>(); }, false, 3,
        {{0xF0}, {0x0F}, {0x2C, 0x00}, {0x02}, {0x1A}, {0x00, 0x80}, {0xAA}});
}

}  // namespace
}  // namespace talvo::test
