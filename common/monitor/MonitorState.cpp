#include "common/monitor/MonitorState.h"

#include "common/monitor/DamagedFile.h"
#include "common/monitor/StateIni.h"
#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>

namespace talvo::monitor {
namespace {

QString PathIn(const QString& programFolder, const char* relative) {
    return NativePath(programFolder, QString::fromLatin1(relative));
}

// The bytes of an existing file; nothing when it is missing. A file that
// exists but cannot be read counts as damaged: a save would replace it.
std::optional<QByteArray> ReadBytes(const QString& path, bool& unreadable) {
    QFile file(path);
    unreadable = false;
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable = true;
        return std::nullopt;
    }
    return file.readAll();
}

void ReportDamaged(const QString& path, int noticeText, std::vector<StateNotice>& notices) {
    notices.push_back({noticeText, KeepDamagedFileAside(path).value_or(path)});
}

}  // namespace

LoadedState LoadState(const QString& programFolder) {
    LoadedState loaded;
    MonitorState& state = loaded.state;
    ReadStateIni(IniFile(PathIn(programFolder, state_files::kIni)), state, loaded.notices);

    bool damaged = false;
    const QString mailInfo = PathIn(programFolder, state_files::kMailInfo);
    if (const std::optional<QByteArray> bytes = ReadBytes(mailInfo, damaged)) {
        MailFlags::Decoded decoded = MailFlags::decode(*bytes);
        state.mailFlags = decoded.flags;
        damaged = decoded.damaged;
    }
    if (damaged) ReportDamaged(mailInfo, notice_text::kMailInfoDamaged, loaded.notices);

    const QString mapInfo = PathIn(programFolder, state_files::kMapInfo);
    if (const std::optional<QByteArray> bytes = ReadBytes(mapInfo, damaged)) {
        MapInfoFile::Decoded decoded = MapInfoFile::decode(*bytes);
        state.maps = std::move(decoded.maps);
        damaged = decoded.damaged;
    }
    if (damaged) ReportDamaged(mapInfo, notice_text::kMapInfoDamaged, loaded.notices);

    if (std::optional<QStringList> lines =
            ReadTextLines(PathIn(programFolder, state_files::kProcedures)))
        state.procedures = std::move(*lines);
    return loaded;
}

std::optional<QString> SaveState(const QString& programFolder, MonitorState& state) {
    // IniFile writes the whole file: start from what is there now, so keys
    // written by others since the start are kept.
    IniFile ini(PathIn(programFolder, state_files::kIni));
    if (!ini.loaded()) return ini.errorString();
    WriteStateIni(ini, state);
    QString error;
    if (!ini.save(&error)) return error;

    const QString data = PathIn(programFolder, state_files::kDataFolder);
    if (!QDir().mkpath(data)) return QStringLiteral("Cannot create folder %1").arg(data);
    if (!WriteFileAtomically(PathIn(programFolder, state_files::kMapInfo),
                             MapInfoFile::encode(state.maps), &error) ||
        !WriteFileAtomically(PathIn(programFolder, state_files::kMailInfo),
                             state.mailFlags.encode(), &error) ||
        !WriteTextLines(PathIn(programFolder, state_files::kProcedures), state.procedures, &error))
        return error;
    state.flags.Dirty = 0;
    return std::nullopt;
}

}  // namespace talvo::monitor
