// talvo-cli against talvo-panelsim over a pseudo-terminal, in real time, as a
// user runs them: the panel's state and the configuration file are compared
// both ways on every model.
#include "tests/support/TestFolders.h"

#include "common/config/ConfigJson.h"
#include "common/config/ConfigReset.h"
#include "common/link/LinkParams.h"
#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>

namespace talvo {
namespace {

constexpr int kCliTimeoutMs = 180000;
// The Opt bit carried by each option plane byte, as the panel stores them.
constexpr std::array<int, 8> kPlaneBit{6, 2, 1, 0, 5, 3, 4, 7};

QString Numbered(int number) { return QStringLiteral("T%1").arg(number); }

config::ResetSources Defaults() {
    return config::ResetSources{Numbered, QStringLiteral("0001"),
                                QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
}

std::uint8_t TypeOf(int model) {
    return model == 2   ? panel::PanelTypeByte(panel::PanelTypeCode::Talvo2)
           : model == 4 ? panel::PanelTypeByte(panel::PanelTypeCode::Talvo4)
                        : panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
}

struct CliResult {
    int exitCode = -1;
    QString errorOutput;
};

CliResult RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(test::ProgramsFolder() + QStringLiteral("/talvo-cli"), arguments);
    if (!cli.waitForStarted(10000)) return {};
    if (!cli.waitForFinished(kCliTimeoutMs)) {
        cli.kill();
        cli.waitForFinished(5000);
        return {};
    }
    const bool normal = cli.exitStatus() == QProcess::NormalExit;
    return {normal ? cli.exitCode() : -1, QString::fromUtf8(cli.readAllStandardError())};
}

std::uint16_t Word(const std::vector<std::uint8_t>& memory, int address) {
    return static_cast<std::uint16_t>((memory[static_cast<std::size_t>(address)] << 8) |
                                      memory[static_cast<std::size_t>(address) + 1]);
}

// Checks, address by address, that the panel holds what the image says:
// the panel's own layout, written out here independently of the console.
void ExpectPanelHolds(const panelsim::PanelState& panel, const config::Tag_GlobalBuffer& image,
                      int model, bool tenModuleBytes) {
    const auto& m = panel.memory;
    const int boards = model == 8 ? 3 : 1;
    for (int z = 0; z < 8 * boards; ++z) {
        SCOPED_TRACE(testing::Message() << "zone " << z + 1);
        const int b = z / 8;
        const int k = z % 8;
        const auto byteOf = [&](int offset) {
            return b == 0 ? m[static_cast<std::size_t>(offset)]
                          : panel.expansions[static_cast<std::size_t>(b - 1)]
                                .image[static_cast<std::size_t>(offset)];
        };
        const config::Tag_Zona& zone = image.Zone[static_cast<std::size_t>(z)];
        EXPECT_EQ(byteOf(4 * k), zone.Salca);
        EXPECT_EQ(byteOf(4 * k + 1), zone.Scaco);
        EXPECT_EQ(byteOf(4 * k + 2), zone.Srial);
        EXPECT_EQ(byteOf(4 * k + 3), zone.Sapri);
        EXPECT_EQ(byteOf(32 + k), zone.TPreallarme);
        EXPECT_EQ(byteOf(40 + k), zone.TRicognizione);
        for (int p = 0; p < 8; ++p) {
            const int planeByte = b == 0 ? byteOf(0x38 + p) : byteOf(48 + p);
            EXPECT_EQ((planeByte >> k) & 1,
                      (zone.Opt >> kPlaneBit[static_cast<std::size_t>(p)]) & 1)
                << "plane " << p;
        }
    }
    const config::Tag_Uscite& u = image.Uscite;
    EXPECT_EQ(std::vector<std::uint8_t>(m.begin() + 0x30, m.begin() + 0x35),
              (std::vector<std::uint8_t>{u.PatternPreNac1, u.PatternPreNac2, u.PatternAllNac1,
                                         u.PatternAllNac2, u.PatternRele}));
    EXPECT_EQ(m[0x36], u.TempoRitardo);
    EXPECT_EQ(m[0x40], u.FunzionePGM);
    EXPECT_EQ(m[0x41], u.TacitUscite);
    const config::Tag_Centrale& c = image.Centrale;
    EXPECT_EQ(m[0x35], c.TOut_Tacitazione);
    EXPECT_EQ(m[0x37], c.Finestra_Allarme);
    EXPECT_EQ(m[0x43], c.Riarmo_Spegnimento);
    EXPECT_EQ(m[0x44], c.Riarmo_Stabilizzaz);
    EXPECT_EQ(Word(m, 0x4A), c.Giorno_Notte);
    EXPECT_EQ(Word(m, 0x4C), c.Notte_Giorno);
    EXPECT_EQ(Word(m, 0x4E), c.Codice);
    EXPECT_EQ(Word(m, 0x48), c.Rit_Avviso);
    EXPECT_EQ(Word(m, 0x50), c.CodiceFineEstinzione);

    const std::uint8_t a = m[0x42];
    for (int i = 0; i < 2; ++i) {
        const config::Tag_ModuloExt& module = image.ModuliExt[static_cast<std::size_t>(i)];
        EXPECT_EQ((a >> i) & 1, module.Presente) << "module " << i + 1;
        if (!module.Presente) continue;
        const auto& data = panel.modules[static_cast<std::size_t>(i)].data;
        EXPECT_EQ(data[0] * 5, module.ElettroOn);
        EXPECT_EQ(data[1], module.Preestinz);
        EXPECT_EQ(data[2], module.Zone_A);
        EXPECT_EQ(data[5], module.Zone_D);
        EXPECT_EQ(data[7], module.Opzioni_B);
        if (tenModuleBytes) {
            EXPECT_EQ(data[8], module.TInibizioneReset);
            EXPECT_EQ(data[9], module.TPreestinzManuale);
        }
    }
    for (int e = 0; e < 2; ++e)
        EXPECT_EQ((a >> (2 + e)) & 1, image.Espansioni[static_cast<std::size_t>(e)].Presente);
    if (model != 8) return;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ((a >> (4 + s)) & 1, image.Stazioni[static_cast<std::size_t>(s)].Presente);
        EXPECT_EQ((m[0x45] >> s) & 1, image.Lcds[static_cast<std::size_t>(s)].Presente);
        EXPECT_EQ((m[0x45] >> (4 + s)) & 1, image.Sinottici[static_cast<std::size_t>(s)].Presente);
    }
}

class CliAgainstPanel : public ::testing::TestWithParam<int> {
protected:
    bool startPanel(const QStringList& arguments) {
        QString error;
        const bool started = simulator_.start(arguments, &error);
        EXPECT_TRUE(started) << error.toStdString();
        return started;
    }
    bool stopPanel() { return simulator_.stop(); }
    [[nodiscard]] QString device() const { return simulator_.devicePath(); }

    test::TestFolder folder_;
    panelsim::SimulatorProcess simulator_;
};

// A configuration with a distinct value in every field that travels.
config::Tag_GlobalBuffer Distinctive(int model, config::Tag_Cliente& cliente) {
    config::Tag_GlobalBuffer image;
    config::ResetImage(image, cliente, Defaults());
    cliente.TipoCentrale = TypeOf(model);
    cliente.Rel_firmware = QStringLiteral("1.3");
    for (int z = 0; z < config::kPanelZones; ++z) {
        config::Tag_Zona& zone = image.Zone[static_cast<std::size_t>(z)];
        zone.Salca = static_cast<std::uint8_t>(200 - z);
        zone.Scaco = static_cast<std::uint8_t>(150 - z);
        zone.Srial = static_cast<std::uint8_t>(100 - z);
        zone.Sapri = static_cast<std::uint8_t>(50 - z);
        zone.TPreallarme = static_cast<std::uint8_t>(z + 1);
        zone.TRicognizione = static_cast<std::uint8_t>(2 * z + 3);
        zone.Opt = static_cast<std::uint8_t>(37 * z + 11);
    }
    image.Uscite = config::Tag_Uscite{0x11, 0x22, 0x33, 0x44, 0x55, 6, 7, 1};
    config::Tag_Centrale& c = image.Centrale;
    c.TOut_Tacitazione = 24;
    c.Finestra_Allarme = 12;
    c.Riarmo_Spegnimento = 9;
    c.Riarmo_Stabilizzaz = 3;
    c.Giorno_Notte = 480;
    c.Notte_Giorno = 1200;
    c.Codice = 0x2468;
    c.CodiceFineEstinzione = 0x1357;
    c.Rit_Avviso = 45;
    c.DataCentrale = 9000;
    c.OraCentrale = 600;
    const int modules = model == 8 ? 2 : 1;
    for (int i = 0; i < 2; ++i) {
        config::Tag_ModuloExt& module = image.ModuliExt[static_cast<std::size_t>(i)];
        module.Presente = i < modules ? 1 : 0;
        module.ElettroOn = 60 + 5 * i;
        module.Preestinz = static_cast<std::uint8_t>(20 + i);
        module.Zone_A = static_cast<std::uint8_t>(0x81 + i);
        module.Zone_D = 0;
        module.Opzioni_B = static_cast<std::uint8_t>(5 + i);
        module.TInibizioneReset = static_cast<std::uint8_t>(7 + i);
        module.TPreestinzManuale = static_cast<std::uint8_t>(30 + i);
    }
    for (int e = 0; e < 2; ++e) image.Espansioni[static_cast<std::size_t>(e)].Presente = model == 8;
    for (int s = 0; s < 4; ++s) {
        image.Stazioni[static_cast<std::size_t>(s)].Presente = s % 2;
        image.Lcds[static_cast<std::size_t>(s)].Presente = s < 3;
        image.Sinottici[static_cast<std::size_t>(s)].Presente = s == 1;
    }
    return image;
}

// A panel whose memory and devices hold other values than any default.
panelsim::PanelState DistinctivePanel(int model) {
    panelsim::PanelState panel =
        panelsim::PanelState::factoryDefault(static_cast<std::uint8_t>(model), 0x13);
    for (int address = 0; address < 0x53; ++address)
        panel.memory[static_cast<std::size_t>(address)] =
            static_cast<std::uint8_t>(3 * address + 1);
    panel.memory[0x42] = model == 8 ? 0b1010'1111 : 0b0000'0001;
    panel.memory[0x45] = 0b0110'0101;
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t i = 0; i < 56; ++i)
            panel.expansions[b].image[i] = static_cast<std::uint8_t>(90 + 5 * i + b);
    for (std::size_t i = 0; i < 2; ++i)
        panel.modules[i].data = {static_cast<std::uint8_t>(12 + i), 2, 3, 4, 5, 6, 7, 8, 9,
                                 static_cast<std::uint8_t>(10 + i)};
    return panel;
}

TEST_P(CliAgainstPanel, SendPutsTheFileIntoThePanel) {
    const int model = GetParam();
    config::Tag_Cliente cliente;
    const config::Tag_GlobalBuffer image = Distinctive(model, cliente);
    const QString in = folder_.file(QStringLiteral("in.json"));
    const QString saved = folder_.file(QStringLiteral("saved.json"));
    ASSERT_TRUE(config::WriteConfigJsonFile(in, cliente, image));
    ASSERT_TRUE(
        startPanel({QStringLiteral("--model"), QString::number(model), QStringLiteral("--release"),
                    QStringLiteral("13"), QStringLiteral("--save"), saved}));
    const CliResult result = RunCli(
        {QStringLiteral("send"), QStringLiteral("--device"), device(), QStringLiteral("--in"), in});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    ASSERT_TRUE(stopPanel());
    QString error;
    const auto panel =
        panelsim::LoadStateFile(saved, panelsim::PanelState::factoryDefault(8, 0x13), &error);
    ASSERT_TRUE(panel.has_value()) << error.toStdString();
    ExpectPanelHolds(*panel, image, model, true);
}

TEST_P(CliAgainstPanel, ReadBringsThePanelIntoTheFile) {
    const int model = GetParam();
    const panelsim::PanelState panel = DistinctivePanel(model);
    const QString state = folder_.file(QStringLiteral("state.json"));
    const QString out = folder_.file(QStringLiteral("out.json"));
    QString error;
    ASSERT_TRUE(panelsim::SaveStateFile(state, panel, &error)) << error.toStdString();
    // On the 8/24-zone model the panel loses the command of the first
    // board's block 1 (exchanges: identity, two presence reads, mark, command
    // and status for each module, two presence reads, three zone blocks and
    // the option planes, then mark, command and status per board block): the
    // console must repeat it, not take block 0 from the mailbox.
    QStringList panelOptions{QStringLiteral("--state"), state};
    if (model == 8) panelOptions << QStringLiteral("--faults") << QStringLiteral("noecho@20");
    ASSERT_TRUE(startPanel(panelOptions));
    const CliResult result =
        RunCli({QStringLiteral("read"), QStringLiteral("--device"), device(),
                QStringLiteral("--model"), QString::number(model), QStringLiteral("--out"), out});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();

    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ConfigJsonError jsonError;
    ASSERT_TRUE(config::ReadConfigJsonFile(out, Defaults(), cliente, image, &jsonError))
        << jsonError.message().toStdString();
    EXPECT_EQ(cliente.TipoCentrale, TypeOf(model));
    EXPECT_EQ(cliente.Rel_firmware, QStringLiteral("1.3"));
    ExpectPanelHolds(panel, image, model, model != 4);
}

INSTANTIATE_TEST_SUITE_P(Models, CliAgainstPanel, ::testing::Values(2, 4, 8),
                         [](const ::testing::TestParamInfo<int>& model) {
                             return "Model" + std::to_string(model.param);
                         });

class CliRefusals : public CliAgainstPanel {};

TEST_F(CliRefusals, OtherModelIsRefusedWithoutYesAndTakenWithIt) {
    ASSERT_TRUE(startPanel({QStringLiteral("--model"), QStringLiteral("8")}));
    const QString out = folder_.file(QStringLiteral("out.json"));
    const QStringList read{
        QStringLiteral("read"),    QStringLiteral("--device"), device(),
        QStringLiteral("--model"), QStringLiteral("2"),        QStringLiteral("--sections"),
        QStringLiteral("outputs"), QStringLiteral("--out"),    out};
    const CliResult refused = RunCli(read);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errorOutput.contains(QStringLiteral("(answered No)")))
        << refused.errorOutput.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << "nothing is written after a refusal";

    const CliResult accepted = RunCli(read + QStringList{QStringLiteral("--yes")});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.errorOutput.toStdString();
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    ASSERT_TRUE(config::ReadConfigJsonFile(out, Defaults(), cliente, image));
    EXPECT_EQ(cliente.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
}

TEST_F(CliRefusals, SilentBoardFailsTheReadAndWritesNoFile) {
    panelsim::PanelState panel = panelsim::PanelState::factoryDefault(8, 0x13);
    panel.memory[0x42] = 0b0000'1100;
    const QString state = folder_.file(QStringLiteral("state.json"));
    ASSERT_TRUE(panelsim::SaveStateFile(state, panel, nullptr));
    ASSERT_TRUE(startPanel({QStringLiteral("--state"), state, QStringLiteral("--faults"),
                            QStringLiteral("silent:exp2")}));
    const QString out = folder_.file(QStringLiteral("out.json"));
    const CliResult result = RunCli(
        {QStringLiteral("read"), QStringLiteral("--device"), device(), QStringLiteral("--model"),
         QStringLiteral("8"), QStringLiteral("--sections"), QStringLiteral("expansions,zones"),
         QStringLiteral("--out"), out, QStringLiteral("--language"), QStringLiteral("Italiano")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errorOutput.contains(QStringLiteral("Espansione n.2")))
        << result.errorOutput.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliRefusals, BadCommandLineExitsWithUsage) {
    const CliResult result =
        RunCli({QStringLiteral("read"), QStringLiteral("--device"), QStringLiteral("/dev/null"),
                QStringLiteral("--model"), QStringLiteral("5"), QStringLiteral("--out"),
                folder_.file(QStringLiteral("x.json"))});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.errorOutput.contains(QStringLiteral("--model 5")));
    EXPECT_TRUE(result.errorOutput.contains(QStringLiteral("Usage: talvo-cli")));
}

}  // namespace
}  // namespace talvo
