#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/link/Frames.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

// Mailbox devices under a lost command or a late reply: the operation either
// moves the right data or fails naming the device, never succeeds with the
// data of another block.

namespace talvo::test {
namespace {

using Exchange = SimulatedLine::Exchange;

bool IsCommand(const Exchange& e) { return e.address >= 0xB000 && e.address <= 0xBFFF; }

// A device operation: prepares the panel and the image, runs, then tells
// whether the device and the image agree.
struct DeviceOperation {
    const char* name;
    std::function<void(SectionFixture&)> prepare;
    std::function<bool(SectionFixture&)> run;
    std::function<bool(const SectionFixture&)> agrees;
    std::function<bool(const Exchange&)> isCommand;  // the commands a fault may hit
    QString device;                                  // the name text 10215 must carry
};

std::uint8_t Pattern(int i, int seed) { return static_cast<std::uint8_t>(seed + 7 * i + 1); }

DeviceOperation BoardRead() {
    return {
        "board read",
        [](SectionFixture& f) {
            f.image.Espansioni[0].Presente = 1;
            auto& image = f.panel().expansions[0].image;
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = Pattern(static_cast<int>(i), 3);
        },
        [](SectionFixture& f) { return transfer::ReadZones(f.link.port, f.image, f.link.params); },
        [](const SectionFixture& f) {
            return transfer::PackExpansionImage(f.image.Zone, 0) == f.panel().expansions[0].image;
        },
        [](const Exchange& e) { return IsCommand(e) && (e.address & 0xFF00) == 0xB200; },
        QString()};
}

// Every block alike and equal to the one before (a board as delivered): no
// reply differs from the mailbox unless a mark went first.
DeviceOperation BoardReadAlike() {
    DeviceOperation operation = BoardRead();
    operation.name = "alike board read";
    operation.prepare = [](SectionFixture& f) {
        f.image.Espansioni[0].Presente = 1;
        f.panel().expansions[0].image.fill(0x00);
    };
    return operation;
}

DeviceOperation BoardSend() {
    return {
        "board send",
        [](SectionFixture& f) {
            f.image.Espansioni[0].Presente = 1;
            transfer::ExpansionImage image{};
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = Pattern(static_cast<int>(i), 5);
            transfer::UnpackExpansionImage(image, f.image.Zone, 0, f.link.params.Rel_firmware);
        },
        [](SectionFixture& f) { return transfer::SendZones(f.link.port, f.image, f.link.params); },
        [](const SectionFixture& f) {
            return transfer::PackExpansionImage(f.image.Zone, 0) == f.panel().expansions[0].image;
        },
        [](const Exchange& e) { return IsCommand(e) && (e.address & 0xFF00) == 0xB200; },
        QString()};
}

bool ModulesAgree(const SectionFixture& f) {
    for (int m = 0; m < 2; ++m) {
        const auto packed = transfer::PackModule(f.image.ModuliExt[static_cast<std::size_t>(m)],
                                                 f.link.params.Rel_firmware);
        if (packed != f.panel().modules[static_cast<std::size_t>(m)].data) return false;
    }
    return true;
}

DeviceOperation ModuleRead() {
    return {"module read",
            [](SectionFixture& f) {
                f.panel().memory[0x42] = 0x03;
                for (std::size_t m = 0; m < 2; ++m)
                    for (std::size_t i = 0; i < 10; ++i)
                        f.panel().modules[m].data[i] =
                            Pattern(static_cast<int>(i), 11 + 40 * static_cast<int>(m));
            },
            [](SectionFixture& f) {
                return transfer::ReadModules(f.link.port, f.image, f.link.params);
            },
            ModulesAgree,
            IsCommand,
            QString()};
}

DeviceOperation ModuleReadAlike() {
    DeviceOperation operation = ModuleRead();
    operation.name = "alike module read";
    operation.prepare = [](SectionFixture& f) {
        f.panel().memory[0x42] = 0x03;
        for (auto& module : f.panel().modules) module.data.fill(0x00);
    };
    return operation;
}

DeviceOperation ModuleSend() {
    return {"module send",
            [](SectionFixture& f) {
                for (int m = 0; m < 2; ++m) {
                    config::Tag_ModuloExt& module = f.image.ModuliExt[static_cast<std::size_t>(m)];
                    module.Presente = 1;
                    module.ElettroOn = 5 * (10 + m);
                    module.Preestinz = static_cast<std::uint8_t>(20 + m);
                    module.Zone_A = static_cast<std::uint8_t>(0x11 << m);
                    module.TInibizioneReset = static_cast<std::uint8_t>(30 + m);
                    module.TPreestinzManuale = static_cast<std::uint8_t>(40 + m);
                }
            },
            [](SectionFixture& f) {
                return transfer::SendModules(f.link.port, f.image, f.link.params);
            },
            ModulesAgree,
            IsCommand,
            QString()};
}

QString KeypadName(int zone) { return QStringLiteral("Zone name %1").arg(zone, 6); }

bool KeypadAgrees(const SectionFixture& f) {
    const auto& texts = f.panel().keypads[0].texts;
    for (int z = 0; z < 25; ++z) {
        const auto it = texts.find(z + 2);
        if (it == texts.end() || QString::fromLatin1(it->second) !=
                                     f.image.Zone[static_cast<std::size_t>(z)].Descrizione)
            return false;
    }
    return true;
}

DeviceOperation KeypadRead() {
    return {"keypad read",
            [](SectionFixture& f) {
                for (int z = 0; z < 25; ++z)
                    f.panel().keypads[0].texts[z + 2] = KeypadName(z + 1).toLatin1();
            },
            [](SectionFixture& f) {
                return transfer::ReadKeypadZoneNames(f.link.port, 0, f.image, f.link.params);
            },
            KeypadAgrees,
            [](const Exchange& e) { return e.address == 0xB880; },
            QString()};
}

DeviceOperation KeypadSend() {
    return {"keypad send",
            [](SectionFixture& f) {
                for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
                f.image.Lcds[0].Presente = 1;
                for (int z = 0; z < 25; ++z)
                    f.image.Zone[static_cast<std::size_t>(z)].Descrizione = KeypadName(z + 1);
            },
            [](SectionFixture& f) {
                return transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params);
            },
            KeypadAgrees,
            [](const Exchange& e) { return IsCommand(e); },
            QString()};
}

enum class Fault { LostCommand, LateReply, CommandAlwaysLost };

struct FaultCase {
    DeviceOperation operation;
    Fault fault;
    int occurrence;  // which of the operation's commands (from 1) the fault hits
    panelsim::KeypadStatus keypadStatus = panelsim::KeypadStatus::Byte;
};

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::LostCommand:
            return "LostCommand";
        case Fault::LateReply:
            return "LateReply";
        case Fault::CommandAlwaysLost:
            return "CommandAlwaysLost";
    }
    return "";
}

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.operation.name << ", " << FaultName(c.fault) << " at command " << c.occurrence
        << ", keypads " << KeypadStatusName(c.keypadStatus);
}

// The exchange numbers (from 1) of a clean run: the faults are placed on them.
std::vector<Exchange> CleanRun(const DeviceOperation& operation,
                               panelsim::KeypadStatus keypadStatus) {
    SectionFixture f(8, 0x13, {}, keypadStatus);
    operation.prepare(f);
    EXPECT_TRUE(operation.run(f));
    EXPECT_TRUE(operation.agrees(f));
    return f.exchanges();
}

QString FaultsFor(const FaultCase& c) {
    const std::vector<Exchange> clean = CleanRun(c.operation, c.keypadStatus);
    int seen = 0;
    std::size_t command = 0;
    for (std::size_t i = 0; i < clean.size(); ++i)
        if (c.operation.isCommand(clean[i]) && ++seen == c.occurrence) {
            command = i;
            break;
        }
    EXPECT_GT(seen, 0);
    // Exchanges count from 1, the identity check is not part of this run.
    const auto number = [](std::size_t index) { return static_cast<int>(index) + 1; };
    switch (c.fault) {
        case Fault::LostCommand:
            return QStringLiteral("noecho@%1").arg(number(command));
        case Fault::LateReply: {
            // The first mailbox read after the command answers after its attempt
            // ended; the exchange after it answers late too.
            std::size_t reply = command + 1;
            while (reply < clean.size() &&
                   !(clean[reply].isRead && clean[reply].address == link::kMailboxAddress))
                ++reply;
            return QStringLiteral("delay@%1:5000,delay@%2:2000")
                .arg(number(reply))
                .arg(number(reply + 1));
        }
        case Fault::CommandAlwaysLost: {
            // Every attempt of the command is lost: the command and its two
            // retries, each after the mailbox read of the one before and the
            // mark that follows it.
            const int first = number(command);
            return QStringLiteral("noecho@%1,noecho@%2,noecho@%3")
                .arg(first)
                .arg(first + 3)
                .arg(first + 6);
        }
    }
    return {};
}

class MailboxFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MailboxFaults, NeverReportSuccessWithOtherData) {
    const FaultCase& c = GetParam();
    SectionFixture f(8, 0x13, FaultsFor(c), c.keypadStatus);
    c.operation.prepare(f);
    const bool ok = c.operation.run(f);
    if (c.fault == Fault::CommandAlwaysLost) {
        EXPECT_FALSE(ok);
        ASSERT_EQ(f.dialogs.shown().size(), 1u);
        EXPECT_TRUE(f.dialogs.lastText().startsWith(QStringLiteral("T10215 ")))
            << f.dialogs.lastText().toStdString();
        EXPECT_FALSE(f.dialogs.lastText().trimmed() == QStringLiteral("T10215"))
            << "the device is named";
        return;
    }
    EXPECT_TRUE(ok) << "a retry recovers: " << f.dialogs.lastText().toStdString();
    EXPECT_TRUE(c.operation.agrees(f)) << "the device and the image differ";
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = std::string(info.param.operation.name) + "_" + FaultName(info.param.fault) +
                       "_" + std::to_string(info.param.occurrence);
    if (std::string(info.param.operation.name).starts_with("keypad"))
        name += "_" + KeypadStatusName(info.param.keypadStatus);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

constexpr auto kNoStatus = panelsim::KeypadStatus::None;

INSTANTIATE_TEST_SUITE_P(
    Devices, MailboxFaults,
    ::testing::Values(FaultCase{BoardRead(), Fault::LostCommand, 3},
                      FaultCase{BoardRead(), Fault::LateReply, 5},
                      FaultCase{BoardRead(), Fault::CommandAlwaysLost, 4},
                      FaultCase{BoardReadAlike(), Fault::LostCommand, 1},
                      FaultCase{BoardReadAlike(), Fault::LostCommand, 3},
                      FaultCase{BoardReadAlike(), Fault::LateReply, 5},
                      FaultCase{BoardReadAlike(), Fault::CommandAlwaysLost, 4},
                      FaultCase{BoardSend(), Fault::LostCommand, 3},
                      FaultCase{BoardSend(), Fault::LateReply, 5},
                      FaultCase{BoardSend(), Fault::CommandAlwaysLost, 2},
                      FaultCase{ModuleRead(), Fault::LostCommand, 2},
                      FaultCase{ModuleRead(), Fault::LateReply, 1},
                      FaultCase{ModuleReadAlike(), Fault::LostCommand, 2},
                      FaultCase{ModuleReadAlike(), Fault::CommandAlwaysLost, 2},
                      FaultCase{ModuleSend(), Fault::LostCommand, 1},
                      FaultCase{ModuleSend(), Fault::LateReply, 2},
                      FaultCase{ModuleSend(), Fault::CommandAlwaysLost, 2},
                      FaultCase{KeypadRead(), Fault::LostCommand, 4},
                      FaultCase{KeypadRead(), Fault::LateReply, 6},
                      FaultCase{KeypadRead(), Fault::CommandAlwaysLost, 2},
                      FaultCase{KeypadSend(), Fault::LostCommand, 7},
                      FaultCase{KeypadSend(), Fault::LateReply, 8},
                      FaultCase{KeypadRead(), Fault::LostCommand, 4, kNoStatus},
                      FaultCase{KeypadRead(), Fault::LateReply, 6, kNoStatus},
                      FaultCase{KeypadRead(), Fault::CommandAlwaysLost, 2, kNoStatus},
                      FaultCase{KeypadSend(), Fault::LostCommand, 7, kNoStatus},
                      FaultCase{KeypadSend(), Fault::LateReply, 8, kNoStatus}),
    CaseName);

// A board read whose blocks all differ needs one mark, before the first
// block: then each reply differs from the block before it. Blocks whose
// bytes are all alike are each marked beforehand, and still arrive whole;
// blocks equal to the one before are told apart by a mark and a repeat.
TEST(MailboxMarks, WrittenOnlyWhereTheDataMayRepeat) {
    struct Case {
        const char* name;
        std::function<std::uint8_t(std::size_t)> byte;
        int marks;
        int commands;
    };
    const std::vector<Case> cases{
        {"distinct", [](std::size_t i) { return Pattern(static_cast<int>(i), 3); }, 1, 7},
        {"all alike", [](std::size_t) { return std::uint8_t{0x11}; }, 7, 7},
        // Blocks 0 and 1 alike but not uniform: block 1 runs twice, block 2
        // is marked beforehand.
        {"first two blocks equal",
         [](std::size_t i) {
             return i < 16 ? static_cast<std::uint8_t>(i % 8) : Pattern(static_cast<int>(i), 5);
         },
         3, 8},
    };
    for (const Case& c : cases) {
        SectionFixture f;
        f.image.Espansioni[0].Presente = 1;
        f.image.Espansioni[1].Presente = 0;
        auto& image = f.panel().expansions[0].image;
        for (std::size_t i = 0; i < image.size(); ++i) image[i] = c.byte(i);
        ASSERT_TRUE(transfer::ReadZones(f.link.port, f.image, f.link.params)) << c.name;
        EXPECT_EQ(transfer::PackExpansionImage(f.image.Zone, 0), image) << c.name;
        int marks = 0;
        int commands = 0;
        for (const Exchange& e : f.exchanges()) {
            marks += !e.isRead && e.address == link::kMailboxAddress ? 1 : 0;
            commands += IsCommand(e) ? 1 : 0;
        }
        EXPECT_EQ(marks, c.marks) << c.name;
        EXPECT_EQ(commands, c.commands) << c.name;
    }
}

// A command lost while every block is alike: its mark is still there after
// the command, so the block is repeated once, under a mark unlike both that
// one and the data expected, and arrives whole. Each mark is one byte.
TEST(MailboxMarks, LostCommandAmongAlikeBlocksCostsOneRepeat) {
    for (const int lost : {1, 2, 4, 7}) {
        const std::vector<Exchange> clean =
            CleanRun(BoardReadAlike(), panelsim::KeypadStatus::Byte);
        int seen = 0;
        int number = 0;
        for (std::size_t i = 0; i < clean.size() && number == 0; ++i)
            if (IsCommand(clean[i]) && ++seen == lost) number = static_cast<int>(i) + 1;
        ASSERT_GT(number, 0) << lost;
        SectionFixture f(8, 0x13, QStringLiteral("noecho@%1").arg(number));
        BoardReadAlike().prepare(f);
        ASSERT_TRUE(transfer::ReadZones(f.link.port, f.image, f.link.params))
            << lost << ": " << f.dialogs.lastText().toStdString();
        EXPECT_EQ(transfer::PackExpansionImage(f.image.Zone, 0), f.panel().expansions[0].image)
            << lost;
        int commands = 0;
        int marks = 0;
        for (const Exchange& e : f.exchanges()) {
            commands += IsCommand(e) ? 1 : 0;
            if (!e.isRead && e.address == link::kMailboxAddress) {
                ++marks;
                // The first mark, with nothing of the mailbox known, covers it all.
                if (marks > 1) {
                    EXPECT_EQ(e.count, 1) << lost;
                }
            }
        }
        EXPECT_EQ(commands, 8) << lost;
        EXPECT_EQ(marks, 8) << lost;
    }
}

class SilentKeypad : public ::testing::TestWithParam<panelsim::KeypadStatus> {};

TEST_P(SilentKeypad, FailsNamingIt) {
    for (const bool send : {true, false}) {
        SectionFixture f(8, 0x13, QStringLiteral("silent:lcd2"), GetParam());
        for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
        f.image.Lcds[1].Presente = 1;
        f.image.Lcds[1].Descrizione = QStringLiteral("Keypad hall");
        const config::Tag_Zona before = f.image.Zone[0];
        const bool ok = send
                            ? transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params)
                            : transfer::ReadKeypadZoneNames(f.link.port, 1, f.image, f.link.params);
        EXPECT_FALSE(ok) << send;
        EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 Keypad hall")) << send;
        EXPECT_EQ(f.image.Zone[0], before) << "no mailbox garbage taken as a name";
        EXPECT_TRUE(f.panel().keypads[1].texts.find(2) == f.panel().keypads[1].texts.end() ||
                    !send);
    }
}

INSTANTIATE_TEST_SUITE_P(PanelReadings, SilentKeypad,
                         ::testing::Values(panelsim::KeypadStatus::Byte,
                                           panelsim::KeypadStatus::None),
                         [](const ::testing::TestParamInfo<panelsim::KeypadStatus>& param) {
                             return KeypadStatusName(param.param);
                         });

TEST(KeypadLanguage, MoreLinesThanTextNumbersIsRefusedBeforeAnythingMoves) {
    SectionFixture f;
    QStringList lines;
    for (int n = 0; n < 258; ++n) lines << QStringLiteral("L16Text %1").arg(n);
    EXPECT_FALSE(transfer::SendKeypadLanguageLines(f.link.port, lines, f.image, f.link.params));
    EXPECT_TRUE(f.exchanges().empty());
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10673"));
    lines.removeLast();
    lines.removeLast();
    EXPECT_TRUE(transfer::SendKeypadLanguageLines(f.link.port, lines, f.image, f.link.params));
}

}  // namespace
}  // namespace talvo::test
