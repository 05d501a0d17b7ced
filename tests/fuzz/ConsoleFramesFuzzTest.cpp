// The console's side of the frames: the header it builds must parse back on
// the panel's side, and the protocol must take a reply only when it is a
// whole, matching answer, whatever the line delivered instead.

#include "common/link/Frames.h"
#include "common/link/Protocol.h"
#include "common/panel/FrameChecksum.h"
#include "common/panel/PanelModel.h"
#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/FrameParser.h"
#include "panelsim/SimulatedPanel.h"
#include "tests/fuzz/FuzzMutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

namespace talvo::test {
namespace {

using std::chrono::milliseconds;

// A line to a simulated panel that damages the panel's answers: each answer
// is passed on intact or mutated (cut, flipped, stretched, case-changed
// echo...). Every byte of an answer is due at once, so an attempt only ever
// sees its own answer (late answers are a fault of their own, not fuzzed
// here). Records each request with the reply that was actually sent.
class FuzzedLine final : public link::CommDevice {
public:
    struct Exchange {
        Bytes header;  // as the console wrote it
        Bytes reply;   // as the console received it
    };

    FuzzedLine(panelsim::SimulatedPanel& panel, VirtualClock& clock, FuzzMutator& random)
        : panel_(panel), clock_(clock), random_(random) {}

    int available() override { return static_cast<int>(incoming_.size()); }
    int read(std::span<std::uint8_t> buffer) override {
        const std::size_t count = std::min(buffer.size(), incoming_.size());
        for (std::size_t i = 0; i < count; ++i) {
            buffer[i] = incoming_.front();
            incoming_.pop_front();
        }
        return static_cast<int>(count);
    }
    int write(std::span<const std::uint8_t> bytes) override {
        std::vector<panelsim::Transmission> answers = panel_.receive(bytes);
        for (std::uint8_t byte : bytes) {
            if (auto request = parser_.push(byte)) {
                Bytes genuine;
                if (!answers.empty()) {
                    genuine = std::move(answers.front().bytes);
                    answers.erase(answers.begin());
                }
                const Bytes reply = random_.oneIn(3) ? genuine : random_.mutate(genuine, seeds_, 3);
                exchanges_.push_back({request->header, reply});
                incoming_.insert(incoming_.end(), reply.begin(), reply.end());
                if (seeds_.size() < 16 && !genuine.empty()) seeds_.push_back(genuine);
            }
        }
        return static_cast<int>(bytes.size());
    }
    void waitForInput(int count, Clock::Duration timeout) override {
        if (static_cast<int>(incoming_.size()) < count) clock_.advance(timeout);
    }
    bool lineLost() const override { return false; }
    bool setDtr(bool) override { return true; }
    std::uint32_t takeLineErrors() override { return 0; }
    QString systemError() const override { return {}; }
    bool close() override { return true; }

    [[nodiscard]] const std::vector<Exchange>& exchanges() const { return exchanges_; }

private:
    panelsim::SimulatedPanel& panel_;
    VirtualClock& clock_;
    FuzzMutator& random_;
    panelsim::FrameParser parser_;
    std::deque<std::uint8_t> incoming_;
    std::vector<Exchange> exchanges_;
    std::vector<Bytes> seeds_;
};

// One transfer over a fuzzed line to a panel with random memory.
struct FuzzedTransfer {
    explicit FuzzedTransfer(FuzzMutator& random) {
        panelsim::PanelState state = panelsim::PanelState::factoryDefault(8, 0x13);
        for (std::uint8_t& b : state.memory) b = random.byte();
        panel = std::make_unique<panelsim::SimulatedPanel>(
            std::move(state), std::make_unique<panelsim::ConfigPortPersonality>(),
            panelsim::FaultPlan{}, clock);
        port.clock = &clock;
        port.opener = [this, &random](link::TComm&, QString*) {
            auto device = std::make_unique<FuzzedLine>(*panel, clock, random);
            line = device.get();
            return std::unique_ptr<link::CommDevice>(std::move(device));
        };
        params.clock = &clock;
        params.TipoCentrale = random.oneIn(2)
                                  ? panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24)
                                  : panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
        params.Retry = 1 + random.below(3);
        params.PauseLocal = 50;
    }

    VirtualClock clock;
    std::unique_ptr<panelsim::SimulatedPanel> panel;
    link::TComm port;
    link::LinkParams params;
    FuzzedLine* line = nullptr;
};

// The data of `reply` when it is a whole answer to a read of `count` bytes
// under `header`: the echo (letters compared without case, as the console
// does), the data and their checksum. Bytes after it are never looked at.
std::optional<Bytes> AcceptableReadReply(const Bytes& reply, const link::FrameHeader& header,
                                         int count) {
    const auto needed = 6 + static_cast<std::size_t>(count) + 1;
    if (reply.size() < needed || !link::EchoMatches(std::span(reply).first(6), header))
        return std::nullopt;
    const Bytes data(reply.begin() + 6, reply.begin() + 6 + count);
    if (panel::FrameChecksum(data) != reply[needed - 1]) return std::nullopt;
    return data;
}

bool AcceptableWriteReply(const Bytes& reply, const link::FrameHeader& header) {
    return reply.size() >= 6 && link::EchoMatches(std::span(reply).first(6), header);
}

// Longest a block may take before its last attempt gives up: per attempt the
// echo and one data byte may each wait their limit (whole seconds, plus one),
// then the pauses and the flush.
milliseconds AttemptBound(int limitSeconds) {
    return milliseconds(2 * (limitSeconds + 1) * 1000 + 1000);
}

TEST(ConsoleFramesFuzz, EveryHeaderParsesBackOnThePanelSide) {
    FuzzMutator random(FuzzSeed());
    const int cases = FuzzIterations(5000);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const bool isRead = random.oneIn(2);
        const auto address = static_cast<std::uint16_t>(random.next());
        const int count = 1 + random.below(random.oneIn(50) ? 65536 : 300);
        const link::FrameHeader header = link::BuildHeader(
            isRead ? link::FrameCommand::Read : link::FrameCommand::Write, address, count);
        Bytes frame(header.begin(), header.end());
        Bytes data;
        if (!isRead) {
            data = random.randomBytes(count);
            data.resize(static_cast<std::size_t>(count), 0x55);
            frame.insert(frame.end(), data.begin(), data.end());
            frame.push_back(panel::FrameChecksum(data));
        }
        const FuzzCase where{i, frame};
        EXPECT_TRUE(link::EchoMatches(header, header)) << where;

        panelsim::FrameParser parser;
        std::vector<panelsim::Request> requests;
        for (std::uint8_t byte : frame)
            if (auto request = parser.push(byte)) requests.push_back(std::move(*request));
        ASSERT_EQ(requests.size(), 1u) << where;
        EXPECT_EQ(requests[0].isRead, isRead) << where;
        EXPECT_EQ(requests[0].address, address) << where;
        EXPECT_EQ(requests[0].count, count) << where;
        EXPECT_EQ(requests[0].data, data) << where;
        EXPECT_TRUE(requests[0].dataChecksumOk) << where;
    }
}

TEST(ConsoleFramesFuzz, ReadRangeTakesOnlyWholeMatchingReplies) {
    FuzzMutator random(FuzzSeed() + 10);
    random.setDictionary({{0xF0}, {0x0F}, {0x00}, {0xFF}});
    const int cases = FuzzIterations(800);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        FuzzedTransfer transfer(random);
        ASSERT_TRUE(link::CommOpen(transfer.port));
        const auto address = static_cast<std::uint16_t>(
            random.oneIn(8) ? link::kMailboxAddress + random.below(2) : random.below(0x7F00));
        const int count = 1 + random.below(48);
        Bytes destination(static_cast<std::size_t>(count), 0xA5);
        const bool result =
            link::ReadRange(address, count, destination, transfer.port, transfer.params);

        // Walk the recorded exchanges as the protocol should have.
        const std::vector<FuzzedLine::Exchange>& exchanges = transfer.line->exchanges();
        std::size_t next = 0;
        int done = 0;
        bool expected = true;
        milliseconds bound{0};
        Bytes assembled;
        while (done < count && expected) {
            const auto current = static_cast<std::uint16_t>(address + done);
            const int length =
                link::ReadBlockLength(current, count - done, transfer.params.TipoCentrale);
            const link::FrameHeader header =
                link::BuildHeader(link::FrameCommand::Read, current, length);
            std::optional<Bytes> accepted;
            for (int attempt = 0; attempt < transfer.params.Retry && !accepted; ++attempt) {
                ASSERT_LT(next, exchanges.size()) << "case " << i << ": attempt missing";
                const FuzzedLine::Exchange& exchange = exchanges[next++];
                const FuzzCase where{i, exchange.reply};
                ASSERT_EQ(exchange.header, Bytes(header.begin(), header.end())) << where;
                accepted = AcceptableReadReply(exchange.reply, header, length);
                bound += AttemptBound(link::ReadEchoLimitSeconds(length));
            }
            if (accepted)
                assembled.insert(assembled.end(), accepted->begin(), accepted->end());
            else
                expected = false;
            done += length;
        }
        EXPECT_EQ(result, expected) << "case " << i;
        EXPECT_EQ(next, exchanges.size()) << "case " << i << ": attempts after the end";
        // Blocks taken arrive in place; the rest of the destination is untouched.
        EXPECT_TRUE(std::equal(assembled.begin(), assembled.end(), destination.begin()))
            << "case " << i;
        EXPECT_TRUE(std::all_of(destination.begin() + static_cast<std::ptrdiff_t>(assembled.size()),
                                destination.end(), [](std::uint8_t b) { return b == 0xA5; }))
            << "case " << i;
        EXPECT_LE(transfer.clock.elapsed(), bound) << "case " << i;
    }
}

TEST(ConsoleFramesFuzz, WriteRangeTakesOnlyMatchingEchoes) {
    FuzzMutator random(FuzzSeed() + 11);
    random.setDictionary({{0xF0}, {0x0F}, {0x00}});
    const int cases = FuzzIterations(800);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        FuzzedTransfer transfer(random);
        ASSERT_TRUE(link::CommOpen(transfer.port));
        const auto address = static_cast<std::uint16_t>(random.below(0x7F00));
        const int count = 1 + random.below(48);
        const Bytes source = random.randomBytes(count);
        Bytes padded = source;
        padded.resize(static_cast<std::size_t>(count), 0x3C);
        const bool result =
            link::WriteRange(address, count, padded, transfer.port, transfer.params);

        const std::vector<FuzzedLine::Exchange>& exchanges = transfer.line->exchanges();
        std::size_t next = 0;
        int done = 0;
        bool expected = true;
        while (done < count && expected) {
            const auto current = static_cast<std::uint16_t>(address + done);
            const int length =
                link::WriteBlockLength(current, count - done, transfer.params.TipoCentrale);
            const link::FrameHeader header =
                link::BuildHeader(link::FrameCommand::Write, current, length);
            bool accepted = false;
            for (int attempt = 0; attempt < transfer.params.Retry && !accepted; ++attempt) {
                ASSERT_LT(next, exchanges.size()) << "case " << i << ": attempt missing";
                const FuzzedLine::Exchange& exchange = exchanges[next++];
                const FuzzCase where{i, exchange.reply};
                ASSERT_EQ(exchange.header, Bytes(header.begin(), header.end())) << where;
                accepted = AcceptableWriteReply(exchange.reply, header);
            }
            expected = accepted;
            done += length;
        }
        EXPECT_EQ(result, expected) << "case " << i;
        EXPECT_EQ(next, exchanges.size()) << "case " << i << ": attempts after the end";
        if (result) {
            // The panel took every block intact: only the echoes were damaged.
            const auto& memory = transfer.panel->state().memory;
            EXPECT_TRUE(std::equal(padded.begin(), padded.end(), memory.begin() + address))
                << "case " << i;
        }
    }
}

}  // namespace
}  // namespace talvo::test
