#include "common/monitor/Autostart.h"

#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::monitor {

namespace {

const QString kGroup = QStringLiteral("[Desktop Entry]");

// The keys of the entry's main group, as written (keys are case-sensitive).
struct EntryKeys {
    bool hidden = false;
    bool disabled = false;  // X-GNOME-Autostart-enabled=false
};

std::optional<EntryKeys> ReadEntry(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const std::optional<QStringList> lines = ReadTextLines(path);
    // An entry that exists but cannot be read still masks the ones after
    // it; the desktop cannot start from it, so it counts as off.
    if (!lines) return EntryKeys{true, false};
    EntryKeys keys;
    bool inGroup = false;
    for (const QString& raw : *lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == kGroup;
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QStringLiteral("Hidden")) keys.hidden = value == QStringLiteral("true");
        if (key == QStringLiteral("X-GNOME-Autostart-enabled"))
            keys.disabled = value == QStringLiteral("false");
    }
    return keys;
}

bool Starts(const EntryKeys& keys) { return !keys.hidden && !keys.disabled; }

std::optional<EntryKeys> SystemEntry(const AutostartPlaces& places) {
    for (const QString& dir : places.configDirs) {
        if (dir.isEmpty()) continue;
        if (auto keys = ReadEntry(QDir(dir).filePath(
                QStringLiteral("autostart/%1").arg(QLatin1String(kAutostartEntryName)))))
            return keys;
    }
    return std::nullopt;
}

QString AbsoluteOr(const QByteArray& value, const QString& fallback) {
    const QString text = QString::fromLocal8Bit(value);
    return QDir::isAbsolutePath(text) ? text : fallback;
}

}  // namespace

AutostartPlaces AutostartPlacesOfProcess() {
    AutostartPlaces places;
    places.configHome = AbsoluteOr(qgetenv("XDG_CONFIG_HOME"),
                                   QDir(QDir::homePath()).filePath(QStringLiteral(".config")));
    const QString dirs = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS"));
    // Relative entries are to be ignored by the base-directory rules.
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) places.configDirs.append(dir);
    if (places.configDirs.isEmpty()) places.configDirs = {QStringLiteral("/etc/xdg")};
    return places;
}

QString UserAutostartEntry(const AutostartPlaces& places) {
    return QDir(places.configHome)
        .filePath(QStringLiteral("autostart/%1").arg(QLatin1String(kAutostartEntryName)));
}

bool AutostartEnabled(const AutostartPlaces& places) {
    if (!QDir::isAbsolutePath(places.configHome)) {
        const auto system = SystemEntry(places);
        return system && Starts(*system);
    }
    if (const auto user = ReadEntry(UserAutostartEntry(places))) return Starts(*user);
    const auto system = SystemEntry(places);
    return system && Starts(*system);
}

QString QuoteExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    // The entry's value is itself a string value, whose own escape rule
    // doubles every backslash the quoting left.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

QString AutostartExecLine(const QString& program, const QString& folder) {
    return QuoteExecArgument(program) + QStringLiteral(" --folder ") + QuoteExecArgument(folder);
}

std::optional<QString> SetAutostart(const AutostartPlaces& places, bool on, const QString& program,
                                    const QString& folder) {
    // Never a path taken from the working folder.
    if (!QDir::isAbsolutePath(places.configHome))
        return QStringLiteral("No configuration folder for the autostart entry");
    const QString path = UserAutostartEntry(places);
    QString error;
    if (on || SystemEntry(places).has_value()) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return QStringLiteral("Cannot create folder %1").arg(QFileInfo(path).absolutePath());
        QStringList lines = {kGroup, QStringLiteral("Type=Application"),
                             QStringLiteral("Name=Talvo Monitor"),
                             QStringLiteral("Exec=") + AutostartExecLine(program, folder),
                             QStringLiteral("Terminal=false")};
        if (!on) lines.append(QStringLiteral("Hidden=true"));
        if (!WriteTextFile(path, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), &error))
            return error;
    } else if (QFileInfo::exists(path) && !QFile::remove(path)) {
        return QStringLiteral("Cannot remove %1").arg(path);
    }
    if (AutostartEnabled(places) != on)
        return QStringLiteral("%1 does not read back as written").arg(path);
    return std::nullopt;
}

}  // namespace talvo::monitor
