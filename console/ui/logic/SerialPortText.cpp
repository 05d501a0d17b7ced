#include "console/ui/logic/SerialPortText.h"

#include "common/i18n/ConsoleText.h"

namespace talvo::console {

QString AdapterText(const link::SerialPortEntry& port, const i18n::LanguageTable& texts) {
    if (port.kind == link::SerialPortEntry::Kind::OnBoard)
        return texts.lookupText(i18n::kOnBoardPortText);
    const QString name = port.adapterName();
    return name.isEmpty() ? port.driver : name;
}

QString AccessProblemText(const link::SerialPortEntry& port, const i18n::LanguageTable& texts) {
    if (port.accessible) return {};
    if (port.owningGroup.isEmpty())
        return texts.lookupText(i18n::kNoAccessText).arg(port.devicePath);
    return texts.lookupText(i18n::kNoAccessGroupText).arg(port.devicePath, port.owningGroup);
}

QString ComPortCaption(int port, const QString& devicePath,
                       const std::vector<link::SerialPortEntry>& machinePorts,
                       const i18n::LanguageTable& texts) {
    // "COM n" is the port's name on every system, not a language text.
    QString caption = QStringLiteral("COM %1 \u2014 %2").arg(port).arg(devicePath);
    if (const link::SerialPortEntry* known = link::FindSerialPort(machinePorts, devicePath))
        caption += QStringLiteral(" (%1)").arg(AdapterText(*known, texts));
    return caption;
}

}  // namespace talvo::console
