#include "console/ui/logic/SerialPortText.h"

#include "common/transfer/SerialPortText.h"

namespace talvo::console {

QString ComPortCaption(int port, const QString& devicePath,
                       const std::vector<link::SerialPortEntry>& machinePorts,
                       const i18n::LanguageTable& texts) {
    // "COM n" is the port's name on every system, not a language text.
    QString caption = QStringLiteral("COM %1 \u2014 %2").arg(port).arg(devicePath);
    if (const link::SerialPortEntry* known = link::FindSerialPort(machinePorts, devicePath))
        caption += QStringLiteral(" (%1)").arg(
            transfer::AdapterText(*known, [&texts](int n) { return texts.lookupText(n); }));
    return caption;
}

}  // namespace talvo::console
