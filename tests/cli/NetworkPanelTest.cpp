// talvo-cli against talvo-panelsim behind a real serial device server
// (ser2net), reached as rfc2217:// and as tcp://, in real time: a full read
// and a full send compared with the simulated panel's memory, a device
// server that goes away in the middle of a read, the monitor losing a panel
// behind one and finding it again, and a read across a slow network.
#include "tests/support/TestFolders.h"
#include "tests/support/link/DeviceServer.h"

#include "common/config/ConfigJson.h"
#include "common/config/ConfigReset.h"
#include "common/link/LinkParams.h"
#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <set>

namespace talvo {
namespace {

constexpr int kCliTimeoutMs = 180000;

config::ResetSources Defaults() {
    return config::ResetSources{[](int number) { return QStringLiteral("T%1").arg(number); },
                                QStringLiteral("0001"), QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
}

struct CliResult {
    int exitCode = -1;
    QString errorOutput;
};

CliResult Finish(QProcess& cli) {
    if (!cli.waitForFinished(kCliTimeoutMs)) {
        cli.kill();
        cli.waitForFinished(5000);
        return {};
    }
    const bool normal = cli.exitStatus() == QProcess::NormalExit;
    return {normal ? cli.exitCode() : -1, QString::fromUtf8(cli.readAllStandardError())};
}

void StartCli(QProcess& cli, const QStringList& arguments) {
    cli.start(test::ProgramsFolder() + QStringLiteral("/talvo-cli"), arguments);
    ASSERT_TRUE(cli.waitForStarted(10000));
}

// An 8/24-zone panel with both boards and both modules fitted, every byte
// of its memory and devices unlike its neighbours.
panelsim::PanelState DistinctivePanel() {
    panelsim::PanelState panel = panelsim::PanelState::factoryDefault(8, 0x13);
    for (int address = 0; address < 0x53; ++address)
        panel.memory[static_cast<std::size_t>(address)] =
            static_cast<std::uint8_t>(3 * address + 1);
    panel.memory[0x42] = 0b0000'1111;  // both modules, both boards
    panel.memory[0x45] = 0;
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t i = 0; i < panel.expansions[b].image.size(); ++i)
            panel.expansions[b].image[i] = static_cast<std::uint8_t>(90 + 5 * i + b);
    for (std::size_t m = 0; m < 2; ++m)
        panel.modules[m].data = {static_cast<std::uint8_t>(12 + m), 2, 3, 4, 5, 6, 7, 8, 9,
                                 static_cast<std::uint8_t>(10 + m)};
    return panel;
}

// The zone thresholds of all 24 zones, the outputs and the modules' first
// bytes: the image and the panel's memory say the same.
void ExpectSame(const panelsim::PanelState& panel, const config::Tag_GlobalBuffer& image) {
    for (int z = 0; z < 24; ++z) {
        SCOPED_TRACE(testing::Message() << "zone " << z + 1);
        const int b = z / 8;
        const int k = z % 8;
        const auto byteOf = [&](int offset) {
            return b == 0 ? panel.memory[static_cast<std::size_t>(offset)]
                          : panel.expansions[static_cast<std::size_t>(b - 1)]
                                .image[static_cast<std::size_t>(offset)];
        };
        const config::Tag_Zona& zone = image.Zone[static_cast<std::size_t>(z)];
        EXPECT_EQ(byteOf(4 * k), zone.Salca);
        EXPECT_EQ(byteOf(4 * k + 1), zone.Scaco);
        EXPECT_EQ(byteOf(4 * k + 2), zone.Srial);
        EXPECT_EQ(byteOf(4 * k + 3), zone.Sapri);
        EXPECT_EQ(byteOf(32 + k), zone.TPreallarme);
    }
    const config::Tag_Uscite& u = image.Uscite;
    EXPECT_EQ(panel.memory[0x30], u.PatternPreNac1);
    EXPECT_EQ(panel.memory[0x34], u.PatternRele);
    EXPECT_EQ(panel.memory[0x36], u.TempoRitardo);
    EXPECT_EQ(panel.memory[0x35], image.Centrale.TOut_Tacitazione);
    for (std::size_t m = 0; m < 2; ++m) {
        EXPECT_EQ(panel.modules[m].data[0] * 5, image.ModuliExt[m].ElettroOn);
        EXPECT_EQ(panel.modules[m].data[1], image.ModuliExt[m].Preestinz);
    }
}

enum class Form { Rfc2217, RawTcp };

class OverDeviceServer : public ::testing::TestWithParam<Form> {
protected:
    void SetUp() override {
        if (!test::Ser2Net::Installed())
            GTEST_SKIP() << "ser2net is not installed (./run installs it)";
    }

    // The panel on a pseudo-terminal, and ser2net in front of it.
    void startPanel(const QStringList& arguments) {
        QString error;
        ASSERT_TRUE(simulator_.start(arguments, &error)) << error.toStdString();
        server_ = std::make_unique<test::Ser2Net>(simulator_.devicePath());
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    }
    [[nodiscard]] QString address() const {
        return GetParam() == Form::Rfc2217 ? server_->rfc2217Url() : server_->rawUrl();
    }

    test::TestFolder folder_;
    panelsim::SimulatorProcess simulator_;
    std::unique_ptr<test::Ser2Net> server_;
};

TEST_P(OverDeviceServer, ReadBringsThePanelIntoTheFile) {
    const panelsim::PanelState panel = DistinctivePanel();
    const QString state = folder_.file(QStringLiteral("state.json"));
    const QString out = folder_.file(QStringLiteral("out.json"));
    ASSERT_TRUE(panelsim::SaveStateFile(state, panel, nullptr));
    startPanel({QStringLiteral("--state"), state});
    QProcess cli;
    StartCli(cli, {QStringLiteral("read"), QStringLiteral("--device"), address(),
                   QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--out"), out});
    const CliResult result = Finish(cli);
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    ASSERT_TRUE(config::ReadConfigJsonFile(out, Defaults(), cliente, image));
    EXPECT_EQ(cliente.Rel_firmware, QStringLiteral("1.3"));
    ExpectSame(panel, image);
}

TEST_P(OverDeviceServer, SendPutsTheFileIntoThePanel) {
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ResetImage(image, cliente, Defaults());
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    cliente.Rel_firmware = QStringLiteral("1.3");
    for (int z = 0; z < config::kPanelZones; ++z) {
        config::Tag_Zona& zone = image.Zone[static_cast<std::size_t>(z)];
        // 0xFF among them: the Telnet escape travels as data.
        zone.Salca = static_cast<std::uint8_t>(255 - z);
        zone.Scaco = static_cast<std::uint8_t>(150 - z);
        zone.Srial = static_cast<std::uint8_t>(100 - z);
        zone.Sapri = static_cast<std::uint8_t>(50 - z);
        zone.TPreallarme = static_cast<std::uint8_t>(z + 1);
    }
    image.Uscite = config::Tag_Uscite{0xFF, 0x22, 0x33, 0x44, 0x55, 6, 7, 1};
    image.Centrale.TOut_Tacitazione = 24;
    for (std::size_t m = 0; m < 2; ++m) {
        image.ModuliExt[m].Presente = 1;
        image.ModuliExt[m].ElettroOn = 60 + 5 * static_cast<int>(m);
        image.ModuliExt[m].Preestinz = static_cast<std::uint8_t>(20 + m);
    }
    for (auto& board : image.Espansioni) board.Presente = 1;
    const QString in = folder_.file(QStringLiteral("in.json"));
    const QString saved = folder_.file(QStringLiteral("saved.json"));
    ASSERT_TRUE(config::WriteConfigJsonFile(in, cliente, image));
    startPanel({QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--release"),
                QStringLiteral("13"), QStringLiteral("--save"), saved});
    QProcess cli;
    StartCli(cli, {QStringLiteral("send"), QStringLiteral("--device"), address(),
                   QStringLiteral("--in"), in});
    const CliResult result = Finish(cli);
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    server_->stop();
    ASSERT_TRUE(simulator_.stop());
    QString error;
    const auto panel =
        panelsim::LoadStateFile(saved, panelsim::PanelState::factoryDefault(8, 0x13), &error);
    ASSERT_TRUE(panel.has_value()) << error.toStdString();
    ExpectSame(*panel, image);
}

TEST_P(OverDeviceServer, ADeviceServerGoneMidReadFailsAndWritesNothing) {
    const QString state = folder_.file(QStringLiteral("state.json"));
    const QString out = folder_.file(QStringLiteral("out.json"));
    ASSERT_TRUE(panelsim::SaveStateFile(state, DistinctivePanel(), nullptr));
    startPanel({QStringLiteral("--state"), state});
    // The relay only counts what crosses, so that ser2net goes when the
    // read is well under way, whatever the machine's speed.
    test::LatencyRelay relay(
        GetParam() == Form::Rfc2217 ? server_->rfc2217Port() : server_->rawPort(),
        std::chrono::milliseconds(0));
    ASSERT_TRUE(relay.listening());
    const QString through = GetParam() == Form::Rfc2217
                                ? QStringLiteral("rfc2217://127.0.0.1:%1").arg(relay.port())
                                : QStringLiteral("tcp://127.0.0.1:%1").arg(relay.port());
    QProcess cli;
    StartCli(cli, {QStringLiteral("read"), QStringLiteral("--device"), through,
                   QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--out"), out});
    QDeadlineTimer deadline(60000);
    while (relay.relayedBytes() < 400 && !deadline.hasExpired() && cli.state() == QProcess::Running)
        QThread::msleep(5);
    ASSERT_GE(relay.relayedBytes(), 400) << "the read never got going";
    server_->stop();
    const CliResult result = Finish(cli);
    EXPECT_EQ(result.exitCode, 1) << result.errorOutput.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << "nothing is written after a failed read";
}

INSTANTIATE_TEST_SUITE_P(Forms, OverDeviceServer, ::testing::Values(Form::Rfc2217, Form::RawTcp),
                         [](const ::testing::TestParamInfo<Form>& form) {
                             return form.param == Form::Rfc2217 ? std::string("Rfc2217")
                                                                : std::string("RawTcp");
                         });

TEST(OverSlowNetwork, AFullReadWith50MsEachWayStillBringsThePanel) {
    if (!test::Ser2Net::Installed()) GTEST_SKIP() << "ser2net is not installed";
    test::TestFolder folder;
    const panelsim::PanelState panel = DistinctivePanel();
    const QString state = folder.file(QStringLiteral("state.json"));
    const QString out = folder.file(QStringLiteral("out.json"));
    ASSERT_TRUE(panelsim::SaveStateFile(state, panel, nullptr));
    panelsim::SimulatorProcess simulator;
    QString error;
    ASSERT_TRUE(simulator.start({QStringLiteral("--state"), state}, &error)) << error.toStdString();
    test::Ser2Net server(simulator.devicePath());
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    test::LatencyRelay relay(server.rfc2217Port(), std::chrono::milliseconds(50));
    ASSERT_TRUE(relay.listening());
    QProcess cli;
    StartCli(cli, {QStringLiteral("read"), QStringLiteral("--device"),
                   QStringLiteral("rfc2217://127.0.0.1:%1").arg(relay.port()),
                   QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--out"), out});
    const CliResult result = Finish(cli);
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    ASSERT_TRUE(config::ReadConfigJsonFile(out, Defaults(), cliente, image));
    ExpectSame(panel, image);
}

using Line = QJsonObject;

// talvo-cli monitor watching two RS-485 panels, each behind its own ser2net:
// panel 1 as rfc2217://, panel 2 as tcp://.
class MonitorOverDeviceServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::Ser2Net::Installed()) GTEST_SKIP() << "ser2net is not installed";
        QString error;
        ASSERT_TRUE(panels_.start(
            {QStringLiteral("--line"), QStringLiteral("rs485"), QStringLiteral("--panels"),
             QStringLiteral("2"), QStringLiteral("--link"), folder_.file(QStringLiteral("P")),
             QStringLiteral("--control"), folder_.file(QStringLiteral("control"))},
            &error))
            << error.toStdString();
        QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(folder_.file(QStringLiteral("P2"))) && !deadline.hasExpired())
            QThread::msleep(20);
        for (int p = 0; p < 2; ++p) {
            servers_[static_cast<std::size_t>(p)] =
                std::make_unique<test::Ser2Net>(folder_.file(QStringLiteral("P%1").arg(p + 1)));
            ASSERT_TRUE(servers_[static_cast<std::size_t>(p)]->start(&error))
                << error.toStdString();
        }
        folder_.write(QStringLiteral("cfg/Software/Talvoi.ini"),
                      QStringLiteral("[Communication]\nDevice1=%1\nDevice2=%2\n")
                          .arg(servers_[0]->rfc2217Url(), servers_[1]->rawUrl())
                          .toUtf8());
        folder_.write(QStringLiteral("mon/TalvoState.INI"),
                      QByteArrayLiteral("[Panel1]\r\nName=North\r\nCom=1\r\n"
                                        "[Panel2]\r\nName=South\r\nCom=2\r\n"
                                        "[Options]\r\nBackLogging=0\r\n"));
        ASSERT_TRUE(QDir().mkpath(folder_.file(QStringLiteral("run"))));
        ASSERT_TRUE(QFile::setPermissions(
            folder_.file(QStringLiteral("run")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVO_CONFIG_HOME"),
                           folder_.file(QStringLiteral("cfg")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.file(QStringLiteral("run")));
        monitor_.setProcessEnvironment(environment);
        monitor_.start(
            test::ProgramsFolder() + QStringLiteral("/talvo-cli"),
            {QStringLiteral("monitor"), QStringLiteral("--folder"),
             folder_.file(QStringLiteral("mon")), QStringLiteral("--for"), QStringLiteral("600")});
        ASSERT_TRUE(monitor_.waitForStarted(10000));
    }

    void TearDown() override {
        if (monitor_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(monitor_.processId()), SIGTERM);
            if (!monitor_.waitForFinished(5000)) {
                monitor_.kill();
                monitor_.waitForFinished(5000);
            }
        }
    }

    std::optional<Line> awaitLine(const std::function<bool(const Line&)>& accept,
                                  int timeoutMs = 20000) {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (monitor_.canReadLine()) {
                const Line line = QJsonDocument::fromJson(monitor_.readLine()).object();
                if (accept(line)) return line;
            }
            if (deadline.hasExpired() || monitor_.state() == QProcess::NotRunning) return {};
            monitor_.waitForReadyRead(100);
        }
    }

    static std::function<bool(const Line&)> LinkOf(int panel, const char* state) {
        return [=](const Line& line) {
            return line.value(QStringLiteral("type")) == QStringLiteral("link") &&
                   line.value(QStringLiteral("panel")).toInt() == panel &&
                   line.value(QStringLiteral("state")).toString() == QLatin1String(state);
        };
    }

    test::TestFolder folder_;
    panelsim::SimulatorProcess panels_;
    std::array<std::unique_ptr<test::Ser2Net>, 2> servers_;
    QProcess monitor_;
};

TEST_F(MonitorOverDeviceServer, AlarmsArriveAndALostDeviceServerIsNamedAndFoundAgain) {
    // Both ports open side by side, so either panel may answer first.
    std::set<int> answering;
    ASSERT_TRUE(awaitLine([&answering](const Line& line) {
        if (LinkOf(1, "answering")(line)) answering.insert(1);
        if (LinkOf(2, "answering")(line)) answering.insert(2);
        return answering.size() == 2;
    }));
    // An alarm on the panel behind the raw TCP port reaches the alert line.
    {
        QFile fifo(folder_.file(QStringLiteral("control")));
        ASSERT_TRUE(fifo.open(QIODevice::WriteOnly));
        fifo.write("p2:alarm 5\n");
    }
    const auto alarm = awaitLine([](const Line& line) {
        return line.value(QStringLiteral("type")) == QStringLiteral("event");
    });
    ASSERT_TRUE(alarm.has_value());
    EXPECT_EQ(alarm->value(QStringLiteral("panel")).toInt(), 2);
    EXPECT_EQ(alarm->value(QStringLiteral("text")).toString(), QStringLiteral("Zone alarm 5"));

    servers_[0]->stop();
    const auto lost = awaitLine(LinkOf(1, "unplugged"));
    ASSERT_TRUE(lost.has_value());
    EXPECT_TRUE(
        lost->value(QStringLiteral("reason")).toString().contains(servers_[0]->rfc2217Url()))
        << lost->value(QStringLiteral("reason")).toString().toStdString();
    QString error;
    ASSERT_TRUE(servers_[0]->start(&error)) << error.toStdString();
    const auto back = awaitLine(LinkOf(1, "answering"));
    ASSERT_TRUE(back.has_value()) << "the monitor connects again on its own";
    EXPECT_EQ(back->value(QStringLiteral("text")).toString(),
              QStringLiteral("COM1: panel 1 answers again"));
}

}  // namespace
}  // namespace talvo
