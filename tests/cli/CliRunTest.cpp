// The commands of talvo-cli in-process, in virtual time, against the
// simulated panel: the parts the pseudo-terminal runs do not reach.
#include "tests/support/FakeSerialMachine.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"
#include "tests/support/link/SimulatedLine.h"

#include "cli/CliRun.h"
#include "common/config/ConfigJson.h"
#include "common/config/ConfigReset.h"
#include "common/panel/AddressMap.h"
#include "common/platform/UserSettings.h"
#include "panelsim/ConfigPortPersonality.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <variant>

namespace talvo::cli {
namespace {

class NoProgress final : public ProgressSink {
public:
    void post(ProgressAction, int) override {}
    void setSectionTitle(const QString&) override {}
    void setStopEnabled(bool) override {}
    void processEvents() override {}
};

class CliRunTest : public ::testing::Test {
protected:
    void usePanel(panelsim::PanelState state) {
        panel_ = std::make_unique<panelsim::SimulatedPanel>(
            std::move(state), std::make_unique<panelsim::ConfigPortPersonality>(),
            panelsim::FaultPlan{}, clock_);
    }

    int run(const QStringList& arguments) {
        const auto parsed = ParseCliArguments(arguments);
        EXPECT_TRUE(std::holds_alternative<CliRequest>(parsed));
        if (!std::holds_alternative<CliRequest>(parsed)) return -1;
        if (out_) std::fclose(out_);
        if (err_) std::fclose(err_);
        out_ = std::tmpfile();
        err_ = std::tmpfile();
        CliEnvironment env;
        env.text = test::NumberedText;
        env.dialogs = &dialogs_;
        env.progressView = &view_;
        env.clock = &clock_;
        env.opener = [this](link::TComm&, QString*) -> std::unique_ptr<link::CommDevice> {
            if (unplugged_) return nullptr;
            auto line = std::make_unique<test::SimulatedLine>(*panel_, clock_);
            line->copyWritesTo(&transcript_);
            return line;
        };
        env.out = out_;
        env.err = err_;
        env.portRoots = portRoots_;
        env.settingsKeys = settingsKeys_;
        return RunCli(std::get<CliRequest>(parsed), env);
    }

    static QString contents(std::FILE* file) {
        std::rewind(file);
        QByteArray bytes;
        char buffer[256];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
            bytes.append(buffer, static_cast<qsizetype>(n));
        return QString::fromUtf8(bytes);
    }

    bool load(const QString& path, config::Tag_Cliente& cliente, config::Tag_GlobalBuffer& image) {
        return config::ReadConfigJsonFile(
            path,
            config::ResetSources{test::NumberedText, QStringLiteral("0001"),
                                 clock_.currentDateTime()},
            cliente, image);
    }

    void TearDown() override {
        if (out_) std::fclose(out_);
        if (err_) std::fclose(err_);
    }

    // The addresses the console wrote to, in order.
    std::vector<std::uint16_t> writtenAddresses() const {
        std::vector<std::uint16_t> addresses;
        for (const auto& exchange : test::SimulatedLine::ExchangesIn(transcript_))
            if (!exchange.isRead) addresses.push_back(exchange.address);
        return addresses;
    }

    // The panel's configuration as a file, read from it; `change` edits the
    // file's image before it is written to `in`.
    QString panelFile(const std::function<void(config::Tag_GlobalBuffer&)>& change) {
        const QString read = folder_.file(QStringLiteral("panel.json"));
        EXPECT_EQ(run({"read", "--device", "sim", "--model", "8", "--out", read}), kExitDone);
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        EXPECT_TRUE(load(read, cliente, image));
        change(image);
        const QString in = folder_.file(QStringLiteral("in.json"));
        EXPECT_TRUE(config::WriteConfigJsonFile(in, cliente, image));
        transcript_.clear();
        return in;
    }

    VirtualClock clock_;
    bool unplugged_ = false;
    std::vector<std::uint8_t> transcript_;
    link::SerialPortRoots portRoots_;
    SettingsKeys settingsKeys_;
    std::unique_ptr<panelsim::SimulatedPanel> panel_;
    test::ScriptedDialogs dialogs_;
    NoProgress view_;
    test::TestFolder folder_;
    std::FILE* out_ = nullptr;
    std::FILE* err_ = nullptr;
};

TEST_F(CliRunTest, LogOfARelease1_2PanelHoldsItsFiftySlotsOldestFirst) {
    panelsim::PanelState state = panelsim::PanelState::factoryDefault(8, 0x12);
    for (int k = 0; k < 57; ++k) state.appendEvent({static_cast<std::uint16_t>(k), 8000, 4, 1});
    usePanel(state);
    const QString out = folder_.file(QStringLiteral("log.json"));
    ASSERT_EQ(run({"log", "--device", "sim", "--firmware", "1.2", "--out", out}), kExitDone)
        << contents(err_).toStdString();
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    ASSERT_TRUE(load(out, cliente, image));
    EXPECT_EQ(image.Eventi[0].Ora, 7);
    EXPECT_EQ(image.Eventi[49].Ora, 56);
    EXPECT_EQ(image.Eventi[50].Evento, config::kEmptyEventCode)
        << "beyond the ring: the reset value";
    EXPECT_TRUE(dialogs_.shown().empty()) << "no identity check before the log";
}

TEST_F(CliRunTest, KeypadNamesReadKeepsTheRestOfTheInputFile) {
    panelsim::PanelState state = panelsim::PanelState::factoryDefault(8, 0x13);
    state.keypads[1].texts[4] = "Kitchen";
    usePanel(state);
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ResetImage(
        image, cliente,
        config::ResetSources{test::NumberedText, QStringLiteral("0001"), clock_.currentDateTime()});
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    image.Uscite.PatternRele = 0x3C;
    const QString in = folder_.file(QStringLiteral("in.json"));
    const QString out = folder_.file(QStringLiteral("out.json"));
    ASSERT_TRUE(config::WriteConfigJsonFile(in, cliente, image));
    ASSERT_EQ(
        run({"keypad-names", "read", "--device", "sim", "--keypad", "2", "--in", in, "--out", out}),
        kExitDone)
        << contents(err_).toStdString();
    config::Tag_GlobalBuffer back;
    ASSERT_TRUE(load(out, cliente, back));
    EXPECT_EQ(back.Zone[2].Descrizione, QStringLiteral("Kitchen         "));
    EXPECT_EQ(back.Uscite.PatternRele, 0x3C);
}

TEST_F(CliRunTest, ZoneLevelsPrintTheZonesBoard) {
    panelsim::PanelState state = panelsim::PanelState::factoryDefault(8, 0x13);
    state.readings[8] = 0x42;
    state.expansions[0].readings = {1, 2, 3, 4, 5, 6, 7, 8};
    usePanel(state);
    ASSERT_EQ(run({"zone-levels", "--device", "sim", "--zone", "12", "--yes"}), kExitDone);
    const QStringList lines = contents(out_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("T10400 9: 1"));
    EXPECT_EQ(lines[7], QStringLiteral("T10400 16: 8"));
    EXPECT_EQ(lines[8], QStringLiteral("T13613: 66"));
    EXPECT_EQ(dialogs_.shown().size(), 1u)
        << "the reset header's 4-zone type asked about the model";
}

TEST_F(CliRunTest, SendMovesOnlyTheNamedSections) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ResetImage(
        image, cliente,
        config::ResetSources{test::NumberedText, QStringLiteral("0001"), clock_.currentDateTime()});
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    image.Uscite.PatternPreNac1 = 0x99;
    image.Centrale.TOut_Tacitazione = 0x77;
    const QString in = folder_.file(QStringLiteral("in.json"));
    ASSERT_TRUE(config::WriteConfigJsonFile(in, cliente, image));
    ASSERT_EQ(run({"send", "--device", "sim", "--in", in, "--sections", "outputs"}), kExitDone);
    EXPECT_EQ(panel_->state().memory[0x30], 0x99);
    EXPECT_EQ(panel_->state().memory[0x35], 0) << "panel settings were not named";
}

TEST_F(CliRunTest, PortsListsTheComputersPortsAsTextAndJson) {
    const test::TestFolder folder;
    const test::FakeSerialMachine machine = test::MakeFakeSerialMachine(folder.path());
    portRoots_ = {machine.sysRoot, machine.devRoot};

    EXPECT_EQ(run({QStringLiteral("ports"), QStringLiteral("--json")}), kExitDone);
    const QJsonArray ports = QJsonDocument::fromJson(contents(out_).toUtf8()).array();
    ASSERT_EQ(ports.size(), 4);
    const QJsonObject ftdi = ports[2].toObject();
    EXPECT_EQ(ftdi[QStringLiteral("name")].toString(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(ftdi[QStringLiteral("path")].toString(), machine.ftdiById);
    EXPECT_EQ(ftdi[QStringLiteral("usbId")].toString(), QStringLiteral("0403:6001"));
    EXPECT_EQ(ftdi[QStringLiteral("kind")].toString(), QStringLiteral("usb-adapter"));
    EXPECT_TRUE(ftdi[QStringLiteral("accessible")].toBool());

    EXPECT_EQ(run({QStringLiteral("ports")}), kExitDone);
    const QStringList lines = contents(out_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("ttyUSB0\tFTDI FT232R USB UART\t0403:6001\tA50285BI\t") +
                            machine.ftdiById);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("ttyS0\tT11118"))) << qPrintable(lines[1]);
}

TEST_F(CliRunTest, PortsListsTheNetworkPortsOfTheSettingsAfterTheLocalOnes) {
    const test::TestFolder folder;
    const test::FakeSerialMachine machine = test::MakeFakeSerialMachine(folder.path());
    portRoots_ = {machine.sysRoot, machine.devRoot};
    IniFile ini = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    ini.writeString(QStringLiteral("Communication"), QStringLiteral("Device1"),
                    QStringLiteral("/dev/ttyUSB0"));
    ini.writeString(QStringLiteral("Communication"), QStringLiteral("Device3"),
                    QStringLiteral("rfc2217://10.1.2.3:7001"));
    ini.writeString(QStringLiteral("Communication"), QStringLiteral("Device6"),
                    QStringLiteral("tcp://panels.example:4001"));
    ASSERT_TRUE(ini.save());
    settingsKeys_ = {QStringLiteral("Software\\Talvoi"), {}};

    EXPECT_EQ(run({QStringLiteral("ports")}), kExitDone);
    const QStringList lines = contents(out_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], QStringLiteral("COM3\tT10746\t\t\trfc2217://10.1.2.3:7001"));
    EXPECT_EQ(lines[5], QStringLiteral("COM6\tT10747\t\t\ttcp://panels.example:4001"));

    EXPECT_EQ(run({QStringLiteral("ports"), QStringLiteral("--json")}), kExitDone);
    const QJsonArray ports = QJsonDocument::fromJson(contents(out_).toUtf8()).array();
    ASSERT_EQ(ports.size(), 6);
    EXPECT_EQ(ports[4].toObject()[QStringLiteral("kind")].toString(), QStringLiteral("rfc2217"));
    EXPECT_EQ(ports[5].toObject()[QStringLiteral("kind")].toString(), QStringLiteral("tcp"));
    EXPECT_EQ(ports[5].toObject()[QStringLiteral("path")].toString(),
              QStringLiteral("tcp://panels.example:4001"));
}

// Zone 3 renamed and its pre-alarm time changed in the file. The name
// lives in the keypads, not in the configuration memory, so only the time
// is a difference.
void ChangeZone3(config::Tag_GlobalBuffer& image) {
    image.Zone[2].Descrizione = QStringLiteral("Kitchen");
    image.Zone[2].TPreallarme = 24;
}

TEST_F(CliRunTest, DiffPrintsTheDifferencesAsJsonAndLeavesTheFile) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    const QString in = panelFile(ChangeZone3);
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ASSERT_EQ(run({"diff", "--device", "sim", "--in", in}), kExitDiffers)
        << contents(err_).toStdString();
    const QJsonObject report = QJsonDocument::fromJson(contents(out_).toUtf8()).object();
    EXPECT_FALSE(report[QStringLiteral("equal")].toBool());
    EXPECT_EQ(report[QStringLiteral("sections")].toArray(), QJsonArray{QStringLiteral("zones")});
    const QJsonArray differences = report[QStringLiteral("differences")].toArray();
    ASSERT_EQ(differences.size(), 1);
    const QJsonObject difference = differences[0].toObject();
    EXPECT_EQ(difference[QStringLiteral("key")].toString(), QStringLiteral("Zone[2].TPreallarme"));
    EXPECT_EQ(difference[QStringLiteral("field")].toString(), QStringLiteral("T10400 3 - T10401"));
    EXPECT_EQ(difference[QStringLiteral("panel")].toString(), QStringLiteral("0"));
    EXPECT_EQ(difference[QStringLiteral("stored")].toString(), QStringLiteral("120"));
    EXPECT_TRUE(writtenAddresses().empty()) << "a diff only reads";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the input file is not touched";
}

TEST_F(CliRunTest, DiffOfTheChosenSectionsOnlyAndOfAnEqualPanelIsZero) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    const QString in = panelFile(ChangeZone3);
    EXPECT_EQ(run({"diff", "--device", "sim", "--in", in, "--sections", "outputs,panel"}),
              kExitDone)
        << contents(err_).toStdString();
    const QJsonObject report = QJsonDocument::fromJson(contents(out_).toUtf8()).object();
    EXPECT_TRUE(report[QStringLiteral("equal")].toBool());
    EXPECT_TRUE(report[QStringLiteral("differences")].toArray().isEmpty());
    EXPECT_TRUE(contents(err_).contains(QStringLiteral("T11126")));
}

TEST_F(CliRunTest, DiffOverALineThatCannotBeOpenedFails) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    const QString in = panelFile(ChangeZone3);
    unplugged_ = true;
    EXPECT_EQ(run({"diff", "--device", "sim", "--in", in}), kExitFailed);
    EXPECT_TRUE(contents(out_).isEmpty()) << "no report without a panel";
}

TEST_F(CliRunTest, SendChangedOnlyMovesTheZonesSectionAlone) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    const QString in = panelFile(ChangeZone3);
    ASSERT_EQ(run({"send", "--device", "sim", "--in", in, "--changed-only"}), kExitDone)
        << contents(err_).toStdString();
    EXPECT_EQ(panel_->state().memory[32 + 2], 24) << "zone 3's pre-alarm time arrived";
    const std::vector<std::uint16_t> written = writtenAddresses();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), 0x00) << "the zone block first";
    // The zones section writes the panel board's zone block (in blocks of
    // 16 bytes) and option planes, and each board's blocks through the
    // mailbox.
    for (const std::uint16_t address : written)
        EXPECT_TRUE(address < 0x30 || address == 0x38 || address == panel::kMailboxAddress ||
                    (address >= 0xB280 && address < 0xB480))
            << "written at " << address;

    // Nothing differs any more: nothing is written.
    transcript_.clear();
    ASSERT_EQ(run({"send", "--device", "sim", "--in", in, "--changed-only"}), kExitDone);
    EXPECT_TRUE(writtenAddresses().empty());
    EXPECT_TRUE(contents(err_).contains(QStringLiteral("T11126")));

    // A whole send writes the other sections as well.
    ASSERT_EQ(run({"send", "--device", "sim", "--in", in}), kExitDone);
    const std::vector<std::uint16_t> whole = writtenAddresses();
    EXPECT_NE(std::find(whole.begin(), whole.end(), 0x30), whole.end());
}

TEST_F(CliRunTest, UnreadableInputFileFailsBeforeTheLine) {
    usePanel(panelsim::PanelState::factoryDefault(8, 0x13));
    const QString missing = folder_.file(QStringLiteral("missing.json"));
    EXPECT_EQ(run({"send", "--device", "sim", "--in", missing}), kExitFailed);
    EXPECT_TRUE(contents(err_).contains(QStringLiteral("T13607")));
    EXPECT_EQ(panel_->exchanges(), 0);
}

}  // namespace
}  // namespace talvo::cli
