#include "cli/CliArguments.h"

#include <gtest/gtest.h>

namespace talvo::cli {
namespace {

QStringList Args(const char* line) { return QString::fromLatin1(line).split(QLatin1Char(' ')); }

CliRequest Parsed(const char* line) {
    const auto result = ParseCliArguments(Args(line));
    const auto* request = std::get_if<CliRequest>(&result);
    EXPECT_NE(request, nullptr) << line;
    return request ? *request : CliRequest{};
}

TEST(CliArguments, ReadWithEveryOption) {
    const CliRequest r = Parsed(
        "read --device /dev/pts/3 --model 2 --firmware 1.10 --sections panel,zones,expansions "
        "--yes --out a.json --language Italiano");
    EXPECT_EQ(r.command, CliCommand::Read);
    EXPECT_EQ(r.device, QStringLiteral("/dev/pts/3"));
    EXPECT_EQ(r.panelType, panel::PanelTypeByte(panel::PanelTypeCode::Talvo2));
    EXPECT_EQ(r.firmware, QStringLiteral("1.10"));
    EXPECT_EQ(r.sections,
              (transfer::SectionSet{transfer::Section::Expansions, transfer::Section::Zones,
                                    transfer::Section::PanelSettings}));
    EXPECT_TRUE(r.yes);
    EXPECT_EQ(r.outFile, QStringLiteral("a.json"));
    EXPECT_EQ(r.language, QStringLiteral("Italiano"));
}

TEST(CliArguments, DefaultsAndEqualsForm) {
    const CliRequest r = Parsed("send --in=b.json --device=/dev/ttyS0");
    EXPECT_EQ(r.command, CliCommand::Send);
    EXPECT_EQ(r.inFile, QStringLiteral("b.json"));
    EXPECT_EQ(r.sections, transfer::SectionSet::all()) << "without --sections every section";
    EXPECT_FALSE(r.yes) << "the model question is answered No";
    EXPECT_FALSE(r.panelType.has_value());
    EXPECT_EQ(r.language, QStringLiteral("English"));
}

TEST(CliArguments, EachCommandAndItsNumbers) {
    struct Case {
        const char* line;
        CliCommand command;
    };
    for (const Case& c : {
             Case{"log --device d --out o", CliCommand::Log},
             Case{"keypad-names read --device d --keypad 4 --out o", CliCommand::KeypadNamesRead},
             Case{"keypad-names send --device d --in i", CliCommand::KeypadNamesSend},
             Case{"keypad-language send --device d --in i --file f.lcd5",
                  CliCommand::KeypadLanguageSend},
             Case{"zone-levels --device d --zone 24", CliCommand::ZoneLevels},
             Case{"ports", CliCommand::Ports},
             Case{"diff --device d --in i --sections zones --yes", CliCommand::Diff},
             Case{"monitor", CliCommand::Monitor},
         })
        EXPECT_EQ(Parsed(c.line).command, c.command) << c.line;
    EXPECT_EQ(Parsed("keypad-names read --device d --keypad 4 --out o").keypad, 3);
    EXPECT_EQ(Parsed("zone-levels --device d --zone 24").zone, 23);
    EXPECT_TRUE(Parsed("ports --json").json);
    EXPECT_FALSE(Parsed("ports").json);
    const CliRequest monitor = Parsed("monitor --folder m --for 90 --archive-every=2");
    EXPECT_EQ(monitor.folder, QStringLiteral("m"));
    EXPECT_EQ(monitor.forSeconds, 90);
    EXPECT_EQ(monitor.archiveEverySeconds, 2);
    EXPECT_FALSE(Parsed("monitor").folder.has_value()) << "the program folder rule decides";
    EXPECT_FALSE(Parsed("monitor").forSeconds.has_value()) << "runs until stopped";
    EXPECT_EQ(Parsed("monitor").archiveEverySeconds, 30);
    EXPECT_EQ(Parsed("read --device d --model 4 --out o").panelType,
              panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    EXPECT_EQ(Parsed("read --device d --model 8 --out o").panelType,
              panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
}

TEST(CliArguments, RefusalsNameTheirFault) {
    struct Case {
        const char* line;
        int text;
        const char* detail;
    };
    for (const Case& c : {
             Case{"copy --device d", kUnknownCommandText, "copy --device d"},
             Case{"keypad-names --device d", kUnknownCommandText, "keypad-names --device d"},
             Case{"read --out o", kMissingOptionText, "--device"},
             Case{"read --device d", kMissingOptionText, "--out"},
             Case{"send --device d --in i --model 8", kUnknownOptionText, "--model"},
             Case{"log --device d --out o --yes", kUnknownOptionText, "--yes"},
             Case{"read --device d --device e --out o", kUnknownOptionText, "--device"},
             Case{"read --device d --out", kMissingValueText, "--out"},
             Case{"read --device d --out o stray", kUnknownOptionText, "stray"},
             Case{"read --device d --model 3 --out o", kInvalidValueText, "--model 3"},
             Case{"read --device d --firmware 1.x --out o", kInvalidValueText, "--firmware 1.x"},
             Case{"zone-levels --device d --zone 25", kInvalidValueText, "--zone 25"},
             Case{"keypad-names read --device d --keypad 0 --out o", kInvalidValueText,
                  "--keypad 0"},
             Case{"read --device d --sections zones,doors --out o", kUnknownSectionText, "doors"},
             Case{"read --device d --sections , --out o", kInvalidValueText, "--sections ,"},
             Case{"ports --device d", kUnknownOptionText, "--device"},
             Case{"diff --device d --in i --changed-only", kUnknownOptionText, "--changed-only"},
             Case{"diff --device d", kMissingOptionText, "--in"},
             Case{"send --device d --in i --changed-only=yes", kUnknownOptionText,
                  "--changed-only=yes"},
             Case{"read --device d --out o --json", kUnknownOptionText, "--json"},
             Case{"monitor --for 0", kInvalidValueText, "--for 0"},
             Case{"monitor --for 1.5", kInvalidValueText, "--for 1.5"},
             Case{"monitor --archive-every -1", kInvalidValueText, "--archive-every -1"},
             Case{"monitor --folder", kMissingValueText, "--folder"},
             Case{"monitor --device d", kUnknownOptionText, "--device"},
         }) {
        const auto result = ParseCliArguments(Args(c.line));
        const auto* error = std::get_if<CliUsageError>(&result);
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_EQ(error->text, c.text) << c.line;
        EXPECT_EQ(error->detail, QString::fromLatin1(c.detail)) << c.line;
    }
}

TEST(CliArguments, SectionNames) {
    EXPECT_EQ(SectionFromName(QStringLiteral("stations")), transfer::Section::PowerStations);
    EXPECT_EQ(SectionFromName(QStringLiteral("Remote")), transfer::Section::RemoteDevices);
    EXPECT_FALSE(SectionFromName(QStringLiteral("modules2")).has_value());
    for (const transfer::SectionInfo& info : transfer::SectionOrder())
        EXPECT_EQ(SectionFromName(SectionName(info.section)), info.section);
}

TEST(CliArguments, SendChangedOnlyIsAFlagOfSendAlone) {
    const auto send = ParseCliArguments(
        QStringLiteral("send --device d --in i --changed-only").split(QLatin1Char(' ')));
    ASSERT_TRUE(std::holds_alternative<CliRequest>(send));
    EXPECT_TRUE(std::get<CliRequest>(send).changedOnly);
    const auto plain =
        ParseCliArguments(QStringLiteral("send --device d --in i").split(QLatin1Char(' ')));
    ASSERT_TRUE(std::holds_alternative<CliRequest>(plain));
    EXPECT_FALSE(std::get<CliRequest>(plain).changedOnly);
}

}  // namespace
}  // namespace talvo::cli
