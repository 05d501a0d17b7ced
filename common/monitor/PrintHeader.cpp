#include "common/monitor/PrintHeader.h"

#include "common/helpers/PrintHeaderSettings.h"
#include "common/monitor/MonitorState.h"
#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"

namespace talvo::monitor {

namespace {

// Section `Stampa` of TalvoState.INI; the INI reads `Bitmap` whatever its case.
PrintHeaderKeys MonitorHeaderKeys() {
    return {QStringLiteral("Stampa"),
            QStringLiteral("Nome"),
            QStringLiteral("Indirizzo"),
            QStringLiteral("Telefono"),
            QStringLiteral("Cellulare"),
            QStringLiteral("Bitmap"),
            QString(),
            QString()};
}

QString IniPath(const QString& programFolder) {
    return NativePath(programFolder, QString::fromLatin1(state_files::kIni));
}

Tag_ImpStampa ReadHeader(const IniFile& ini) { return ReadPrintHeader(ini, MonitorHeaderKeys()); }

}  // namespace

Tag_ImpStampa LoadPrintHeader(const QString& programFolder) {
    return ReadHeader(IniFile(IniPath(programFolder)));
}

bool SavePrintHeader(const QString& programFolder, const Tag_ImpStampa& header, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    IniFile ini(IniPath(programFolder));
    if (!ini.loaded()) return fail(ini.errorString());
    WritePrintHeader(ini, MonitorHeaderKeys(), header);
    if (!ini.save(error)) return false;
    Tag_ImpStampa stored = ReadHeader(IniFile(IniPath(programFolder)));
    Tag_ImpStampa expected = header;
    expected.BitMap.H = expected.BitMap.W = 0;
    // The INI trims what it reads back; only a real difference is a failure.
    for (QString* text :
         {&expected.Name, &expected.Address, &expected.Tel, &expected.Mob, &expected.BitMap.Path})
        *text = text->trimmed();
    if (!(stored == expected)) return fail(ini.path());
    return true;
}

}  // namespace talvo::monitor
