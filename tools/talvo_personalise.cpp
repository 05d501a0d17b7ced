// talvo-personalise: writes a PERSONAL.INI that the chosen program accepts,
// and checks an existing one against all three programs.

#include "common/helpers/Personalisation.h"
#include "common/platform/NativePath.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace talvo {
namespace {

struct ProgramName {
    const char* name;
    HelperBuild build;
};
constexpr ProgramName kPrograms[] = {{"console", HelperBuild::Console},
                                     {"manager", HelperBuild::Manager},
                                     {"updater", HelperBuild::Updater}};

std::optional<HelperBuild> BuildNamed(const QString& name) {
    for (const ProgramName& p : kPrograms)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return p.build;
    return std::nullopt;
}

void Say(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Reports for each program whether it accepts the file; status 1 when none does.
int Check(const QString& file) {
    const IniFile ini(NativePath(file));
    bool anyValid = false;
    for (const ProgramName& p : kPrograms) {
        ModelNameTable names;
        Personalisation record;
        const bool valid = ReadPersonalisation(p.build, ini, names, record);
        anyValid = anyValid || valid;
        Say(stdout,
            QStringLiteral("%1: %2").arg(
                QLatin1String(p.name),
                valid ? QStringLiteral("valid") : QStringLiteral("not valid, defaults apply")));
    }
    return anyValid ? 0 : 1;
}

// Reads the written file back as `build` does: it must be valid and give
// every value that was asked for.
bool ReadsBackAsWritten(HelperBuild build, const QString& file, const ModelNameTable& names,
                        const Personalisation& record) {
    ModelNameTable namesBack;
    Personalisation recordBack;
    if (!ReadPersonalisation(build, IniFile(NativePath(file)), namesBack, recordBack)) return false;
    const bool brandingSame =
        recordBack.Logo == record.Logo && recordBack.LogoSoft == record.LogoSoft &&
        recordBack.AddressWeb == record.AddressWeb && recordBack.Modem == record.Modem &&
        recordBack.Firm == record.Firm &&
        (build != HelperBuild::Updater || recordBack.Miradsw == record.Miradsw);
    if (!brandingSame) return false;
    for (const ModelSlot& slot : ModelSlots()) {
        const auto index = static_cast<std::size_t>(slot.slot);
        if (ReadsKey(build, slot) && namesBack[index] != names[index]) return false;
    }
    return true;
}

// Applies KEY=VALUE to the model names (model keys) or the branding.
bool Apply(HelperBuild build, const QString& assignment, ModelNameTable& names,
           Personalisation& record) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0) return false;
    const QString key = assignment.left(equals);
    const QString value = assignment.mid(equals + 1);
    const std::pair<const char*, QString*> branding[] = {{"Logo", &record.Logo},
                                                         {"LogoSoft", &record.LogoSoft},
                                                         {"AddressWeb", &record.AddressWeb},
                                                         {"Modem", &record.Modem},
                                                         {"Firm", &record.Firm},
                                                         {"Miradsw", &record.Miradsw}};
    for (const auto& [name, field] : branding)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *field = value;
            return true;
        }
    bool known = false;
    for (const ModelSlot& slot : ModelSlots())
        if (ReadsKey(build, slot) &&
            key.compare(QLatin1String(slot.key), Qt::CaseInsensitive) == 0) {
            names[static_cast<std::size_t>(slot.slot)] = value;
            known = true;
        }
    return known;
}

int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a PERSONAL.INI that the chosen program accepts as valid. Values are given as "
        "KEY=VALUE: Logo, LogoSoft, AddressWeb, Modem, Firm, Miradsw or a model key of that "
        "program (for example TALVO4=\"Acme 4\"); unset model names keep their defaults."));
    parser.addHelpOption();
    const QCommandLineOption program(
        QStringLiteral("program"),
        QStringLiteral("Program that must accept the file: console, manager or updater."),
        QStringLiteral("name"), QStringLiteral("console"));
    const QCommandLineOption set(QStringList{QStringLiteral("s"), QStringLiteral("set")},
                                 QStringLiteral("Sets a value (repeatable)."),
                                 QStringLiteral("KEY=VALUE"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Only report for which programs FILE is valid."));
    parser.addOptions({program, set, check});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("File to write (default ./PERSONAL.INI)."));
    parser.process(arguments);

    const QStringList positional = parser.positionalArguments();
    const QString file = positional.isEmpty() ? QStringLiteral("PERSONAL.INI") : positional.first();
    if (parser.isSet(check)) return Check(file);

    const std::optional<HelperBuild> build = BuildNamed(parser.value(program));
    if (!build) {
        Say(stderr, QStringLiteral("Unknown program: %1").arg(parser.value(program)));
        return 2;
    }
    ModelNameTable names = DefaultModelNames(*build);
    Personalisation record;
    record.Modem = QString::fromLatin1(kDefaultModem);
    record.Firm = QString::fromLatin1(kDefaultFirm);
    if (*build == HelperBuild::Updater) record.Miradsw = QString::fromLatin1(kDefaultMiradsw);
    for (const QString& assignment : parser.values(set)) {
        const QString value = assignment.mid(assignment.indexOf(QLatin1Char('=')) + 1);
        if (value != value.trimmed()) {
            Say(stderr, QStringLiteral("%1: the value starts or ends with blanks, which every "
                                       "program drops when reading the file; give it without them.")
                            .arg(assignment));
            return 2;
        }
        if (!Apply(*build, assignment, names, record)) {
            Say(stderr,
                QStringLiteral("Unknown value for %1: %2").arg(parser.value(program), assignment));
            return 2;
        }
    }

    QString error;
    if (!WritePersonalisation(*build, names, record, file, &error)) {
        Say(stderr, error);
        return 1;
    }
    const QString written = QFileInfo(NativePath(file)).absoluteFilePath();
    if (!ReadsBackAsWritten(*build, file, names, record)) {
        Say(stderr, QStringLiteral("%1 does not read back as written: %2 would not accept it.")
                        .arg(written, parser.value(program)));
        return 1;
    }
    Say(stdout, QStringLiteral("Written %1").arg(written));
    return Check(file);
}

}  // namespace
}  // namespace talvo

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvo-personalise"));
    return talvo::Run(QCoreApplication::arguments());
}
