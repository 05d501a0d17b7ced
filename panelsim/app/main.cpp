// talvo-panelsim: simulated panels on pseudo-terminals.
#include "common/panel/PanelModel.h"
#include "common/platform/Clock.h"
#include "common/platform/OutputPath.h"
#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/ControlCommand.h"
#include "panelsim/PtyHost.h"
#include "panelsim/Rs485Personality.h"
#include "panelsim/SimulatedPanel.h"
#include "panelsim/StateFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace talvo;
using namespace talvo::panelsim;

namespace {

constexpr int kMaximumPanels = 8;

int usageError(const QString& message) {
    std::fprintf(stderr, "talvo-panelsim: %s\n", qPrintable(message));
    return 2;
}

// Opens (and when missing makes) the control FIFO. Opened for reading and
// writing, so it never reports an end when a writer goes away.
int openControlFifo(const QString& path, bool* made, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    *made = false;
    if (::stat(name.constData(), &info) != 0) {
        if (::mkfifo(name.constData(), 0600) != 0) {
            *error = QStringLiteral("cannot make the control FIFO %1").arg(path);
            return -1;
        }
        *made = true;
    } else if (!S_ISFIFO(info.st_mode)) {
        *error = QStringLiteral("--control %1 exists and is not a FIFO").arg(path);
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) *error = QStringLiteral("cannot open the control FIFO %1").arg(path);
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvo-panelsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated Talvo panels on pseudo-terminals. Prints each panel's device "
                       "path on a line of its own."));
    parser.addHelpOption();
    const QCommandLineOption line(
        QStringLiteral("line"),
        QStringLiteral("The panel's line: config (the configuration port) or rs485 (the "
                       "monitor's line)."),
        QStringLiteral("config|rs485"), QStringLiteral("config"));
    const QCommandLineOption panels(QStringLiteral("panels"),
                                    QStringLiteral("RS-485 line: panels, each on its own device."),
                                    QStringLiteral("1-8"), QStringLiteral("1"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Zones of the model: 2, 4 or 8."),
                                   QStringLiteral("2|4|8"), QStringLiteral("8"));
    const QCommandLineOption release(QStringLiteral("release"),
                                     QStringLiteral("Firmware release byte in hex (13 = 1.3)."),
                                     QStringLiteral("HEX"), QStringLiteral("13"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("Load the panel state from this file."),
                                   QStringLiteral("FILE.json"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Write the panel state here when ended."),
                                  QStringLiteral("FILE.json"));
    const QCommandLineOption link(
        QStringLiteral("link"),
        QStringLiteral("Also make a symbolic link to the device here (RS-485 line: PATH1, "
                       "PATH2, ... one per panel)."),
        QStringLiteral("PATH"));
    const QCommandLineOption faults(QStringLiteral("faults"),
                                    QStringLiteral("Faults to inject: [pK:]KIND[@WHEN][:ARG],..."),
                                    QStringLiteral("LIST"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the random faults."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption baud(
        QStringLiteral("baud"),
        QStringLiteral("Line speed the answers are paced at; 0 sends at once."),
        QStringLiteral("RATE"), QStringLiteral("9600"));
    const QCommandLineOption control(
        QStringLiteral("control"),
        QStringLiteral("RS-485 line: also read control lines from this FIFO (made if missing)."),
        QStringLiteral("FIFO"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("RS-485 line: carry out these timed control lines (MS COMMAND)."),
        QStringLiteral("FILE"));
    const QCommandLineOption keypadStatus(
        QStringLiteral("keypad-status"),
        QStringLiteral("Configuration port: whether keypad commands write the mailbox's status "
                       "byte as board and module commands do (byte), or move the keypad's text "
                       "and nothing else (none)."),
        QStringLiteral("byte|none"), QStringLiteral("byte"));
    parser.addOptions({line, panels, model, release, state, save, link, faults, seed, baud, control,
                       script, keypadStatus});
    parser.process(app);

    bool ok = false;
    const QString lineValue = parser.value(line);
    const bool rs485 = lineValue == QLatin1String("rs485");
    if (!rs485 && lineValue != QLatin1String("config"))
        return usageError(QStringLiteral("--line must be config or rs485"));
    const int panelCount = parser.value(panels).toInt(&ok);
    if (!ok || panelCount < 1 || panelCount > kMaximumPanels)
        return usageError(QStringLiteral("--panels must be 1 to %1").arg(kMaximumPanels));
    if (!rs485) {
        for (const QCommandLineOption* option : {&panels, &control, &script})
            if (parser.isSet(*option))
                return usageError(
                    QStringLiteral("--%1 needs --line rs485").arg(option->names().front()));
    }
    const QString keypadStatusValue = parser.value(keypadStatus);
    if (keypadStatusValue != QLatin1String("byte") && keypadStatusValue != QLatin1String("none"))
        return usageError(QStringLiteral("--keypad-status must be byte or none"));
    if (rs485 && parser.isSet(keypadStatus))
        return usageError(QStringLiteral("--keypad-status needs --line config"));
    const KeypadStatus keypads =
        keypadStatusValue == QLatin1String("none") ? KeypadStatus::None : KeypadStatus::Byte;
    if (panelCount > 1 && parser.isSet(save))
        return usageError(QStringLiteral("--save keeps one panel: use it with --panels 1"));
    const int modelValue = parser.value(model).toInt(&ok);
    if (!ok || modelValue < 0 || modelValue > 0xFF ||
        !panel::PanelTypeOfModel(static_cast<std::uint8_t>(modelValue)))
        return usageError(QStringLiteral("--model must be 2, 4 or 8"));
    const int releaseValue = parser.value(release).toInt(&ok, 16);
    if (!ok || releaseValue < 0 || releaseValue > 0xFF)
        return usageError(QStringLiteral("--release must be one hex byte"));
    const uint seedValue = parser.value(seed).toUInt(&ok);
    if (!ok) return usageError(QStringLiteral("--seed must be a number"));
    const int baudValue = parser.value(baud).toInt(&ok);
    if (!ok || baudValue < 0) return usageError(QStringLiteral("--baud must be a rate"));

    PanelState panelState = PanelState::factoryDefault(static_cast<std::uint8_t>(modelValue),
                                                       static_cast<std::uint8_t>(releaseValue));
    QString error;
    if (parser.isSet(state)) {
        // The file's own model and release win over the defaults, but an
        // explicit option wins over the file.
        auto loaded = LoadStateFile(parser.value(state), panelState, &error);
        if (!loaded) return usageError(error);
        panelState = std::move(*loaded);
        if (parser.isSet(model)) panelState.model = static_cast<std::uint8_t>(modelValue);
        if (parser.isSet(release)) {
            const auto events = panelState.events();
            panelState.releaseByte = static_cast<std::uint8_t>(releaseValue);
            panelState.setEvents(events);
        }
    }
    const auto faultLists = FaultPlan::SplitByPanel(parser.value(faults), panelCount, &error);
    if (!faultLists) return usageError(error);
    std::optional<ControlScript> controlScript;
    if (parser.isSet(script)) {
        QFile file(parser.value(script));
        if (!file.open(QIODevice::ReadOnly))
            return usageError(QStringLiteral("cannot read the script %1").arg(file.fileName()));
        controlScript = ControlScript::Parse(QString::fromUtf8(file.readAll()), panelCount, &error);
        if (!controlScript) return usageError(error);
    }

    SystemClock clock;
    std::vector<std::unique_ptr<SimulatedPanel>> simulated;
    std::vector<SimulatedPanel*> hosted;
    for (int k = 0; k < panelCount; ++k) {
        auto plan = FaultPlan::parse((*faultLists)[static_cast<std::size_t>(k)],
                                     seedValue + static_cast<uint>(k), &error);
        if (!plan) return usageError(error);
        std::unique_ptr<Personality> personality;
        if (rs485)
            personality = std::make_unique<Rs485Personality>();
        else
            personality = std::make_unique<ConfigPortPersonality>(keypads);
        simulated.push_back(std::make_unique<SimulatedPanel>(panelState, std::move(personality),
                                                             std::move(*plan), clock));
        hosted.push_back(simulated.back().get());
    }
    PtyHost host(hosted, baudValue);
    if (!host.open(&error)) return usageError(error);

    // The RS-485 line numbers its links, one per panel.
    std::vector<QString> linkPaths;
    if (parser.isSet(link)) {
        for (int k = 0; k < panelCount; ++k)
            linkPaths.push_back(rs485 ? parser.value(link) + QString::number(k + 1)
                                      : parser.value(link));
    }
    auto removeLinks = [&linkPaths] {
        for (const QString& path : linkPaths) QFile::remove(path);
    };
    for (std::size_t k = 0; k < linkPaths.size(); ++k) {
        const QString& path = linkPaths[k];
        if (const auto refusal = RefusalToReplace(path, Replaceable::TerminalLink)) {
            linkPaths.resize(k);
            removeLinks();
            return usageError(*refusal);
        }
        QFile::remove(path);
        if (!QFile::link(host.devicePath(static_cast<int>(k)), path)) {
            linkPaths.resize(k);
            removeLinks();
            return usageError(QStringLiteral("cannot make the link %1").arg(path));
        }
        host.followWithLink(static_cast<int>(k), path);
    }

    auto carryOut = [&](const ControlCommand& command) {
        SimulatedPanel& target = *simulated[static_cast<std::size_t>(command.panel)];
        ApplyControlCommand(command, target.state(), clock.currentDateTime());
    };
    auto onControlLine = [&](const QString& text) {
        const ParsedControlLine parsed = ParseControlLine(text, panelCount);
        if (parsed.command)
            carryOut(*parsed.command);
        else if (!parsed.error.isEmpty())
            std::fprintf(stderr, "talvo-panelsim: %s\n", qPrintable(parsed.error));
    };
    bool madeFifo = false;
    int fifo = -1;
    if (rs485) {
        // Read only when poll says so: standard input may be the shell's
        // terminal, whose flags it shares. Started in the background, a read
        // from it fails instead of stopping the simulator, and the watch ends.
        ::signal(SIGTTIN, SIG_IGN);
        host.watchLines(STDIN_FILENO, onControlLine);
        if (parser.isSet(control)) {
            fifo = openControlFifo(parser.value(control), &madeFifo, &error);
            if (fifo < 0) {
                removeLinks();
                return usageError(error);
            }
            host.watchLines(fifo, onControlLine);
        }
        if (controlScript) {
            controlScript->start(clock.now());
            host.setTicker([&](Clock::TimePoint now) {
                for (const ControlCommand& command : controlScript->takeDue(now)) carryOut(command);
                return controlScript->nextDue();
            });
        }
    }

    for (int k = 0; k < host.lineCount(); ++k) std::printf("%s\n", qPrintable(host.devicePath(k)));
    std::fflush(stdout);

    host.run();

    removeLinks();
    if (fifo >= 0) ::close(fifo);
    if (madeFifo) QFile::remove(parser.value(control));
    if (parser.isSet(save) &&
        !SaveStateFile(parser.value(save), simulated.front()->state(), &error)) {
        std::fprintf(stderr, "talvo-panelsim: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
