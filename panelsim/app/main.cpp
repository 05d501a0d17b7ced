// talvo-panelsim: a simulated panel on a pseudo-terminal.
#include "common/panel/PanelModel.h"
#include "common/platform/Clock.h"
#include "common/platform/OutputPath.h"
#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/PtyHost.h"
#include "panelsim/SimulatedPanel.h"
#include "panelsim/StateFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace talvo;
using namespace talvo::panelsim;

namespace {

int usageError(const QString& message) {
    std::fprintf(stderr, "talvo-panelsim: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvo-panelsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated Talvo panel on a pseudo-terminal. Prints the device path on the first line."));
    parser.addHelpOption();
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
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Also make a symbolic link to the device here."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption faults(QStringLiteral("faults"),
                                    QStringLiteral("Faults to inject: KIND[@WHEN][:ARG],..."),
                                    QStringLiteral("LIST"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the random faults."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption baud(
        QStringLiteral("baud"),
        QStringLiteral("Line speed the answers are paced at; 0 sends at once."),
        QStringLiteral("RATE"), QStringLiteral("9600"));
    parser.addOptions({model, release, state, save, link, faults, seed, baud});
    parser.process(app);

    bool ok = false;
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
    auto plan = FaultPlan::parse(parser.value(faults), seedValue, &error);
    if (!plan) return usageError(error);

    SystemClock clock;
    SimulatedPanel panel(std::move(panelState), std::make_unique<ConfigPortPersonality>(),
                         std::move(*plan), clock);
    PtyHost host(panel, baudValue);
    if (!host.open(&error)) return usageError(error);

    const QString linkPath = parser.value(link);
    if (!linkPath.isEmpty()) {
        if (const auto refusal = RefusalToReplace(linkPath, Replaceable::TerminalLink))
            return usageError(*refusal);
        QFile::remove(linkPath);
        if (!QFile::link(host.devicePath(), linkPath))
            return usageError(QStringLiteral("cannot make the link %1").arg(linkPath));
    }
    std::printf("%s\n", qPrintable(host.devicePath()));
    std::fflush(stdout);

    host.run();

    if (!linkPath.isEmpty()) QFile::remove(linkPath);
    if (parser.isSet(save) && !SaveStateFile(parser.value(save), panel.state(), &error)) {
        std::fprintf(stderr, "talvo-panelsim: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
