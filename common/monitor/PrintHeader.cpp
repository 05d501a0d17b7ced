#include "common/monitor/PrintHeader.h"

#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"
#include "common/monitor/MonitorState.h"

namespace talvo::monitor {

namespace {

const QString kSection = QStringLiteral("Stampa");

QString IniPath(const QString& programFolder) {
    return NativePath(programFolder, QString::fromLatin1(state_files::kIni));
}

Tag_ImpStampa ReadHeader(const IniFile& ini) {
    Tag_ImpStampa header;
    header.Name = ini.readString(kSection, QStringLiteral("Nome"));
    header.Address = ini.readString(kSection, QStringLiteral("Indirizzo"));
    header.Tel = ini.readString(kSection, QStringLiteral("Telefono"));
    header.Mob = ini.readString(kSection, QStringLiteral("Cellulare"));
    header.BitMap.Path = ini.readString(kSection, QStringLiteral("BitMap"));
    return header;
}

}  // namespace

Tag_ImpStampa LoadPrintHeader(const QString& programFolder) {
    return ReadHeader(IniFile(IniPath(programFolder)));
}

std::optional<QString> SavePrintHeader(const QString& programFolder, const Tag_ImpStampa& header) {
    IniFile ini(IniPath(programFolder));
    if (!ini.loaded()) return ini.errorString();
    ini.writeString(kSection, QStringLiteral("Nome"), header.Name);
    ini.writeString(kSection, QStringLiteral("Indirizzo"), header.Address);
    ini.writeString(kSection, QStringLiteral("Telefono"), header.Tel);
    ini.writeString(kSection, QStringLiteral("Cellulare"), header.Mob);
    ini.writeString(kSection, QStringLiteral("Bitmap"), header.BitMap.Path);
    QString error;
    if (!ini.save(&error)) return error;
    Tag_ImpStampa stored = ReadHeader(IniFile(IniPath(programFolder)));
    Tag_ImpStampa expected = header;
    expected.BitMap.H = expected.BitMap.W = 0;
    // The INI trims what it reads back; only a real difference is a failure.
    for (QString* text :
         {&expected.Name, &expected.Address, &expected.Tel, &expected.Mob, &expected.BitMap.Path})
        *text = text->trimmed();
    if (!(stored == expected)) return ini.path();
    return std::nullopt;
}

}  // namespace talvo::monitor
