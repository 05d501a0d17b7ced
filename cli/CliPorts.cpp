#include "cli/CliPorts.h"

#include "common/i18n/ConsoleText.h"
#include "common/transfer/SerialPortText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvo::cli {

namespace {

QString KindName(link::SerialPortEntry::Kind kind) {
    switch (kind) {
        case link::SerialPortEntry::Kind::UsbAdapter:
            return QStringLiteral("usb-adapter");
        case link::SerialPortEntry::Kind::UsbModem:
            return QStringLiteral("usb-modem");
        case link::SerialPortEntry::Kind::OnBoard:
            break;
    }
    return QStringLiteral("on-board");
}

QJsonObject AsJson(const link::SerialPortEntry& port) {
    return {{QStringLiteral("name"), port.name},
            {QStringLiteral("device"), port.devicePath},
            {QStringLiteral("stablePath"), port.stablePath},
            {QStringLiteral("path"), port.preferredPath()},
            {QStringLiteral("kind"), KindName(port.kind)},
            {QStringLiteral("manufacturer"), port.manufacturer},
            {QStringLiteral("product"), port.product},
            {QStringLiteral("serialNumber"), port.serialNumber},
            {QStringLiteral("usbId"), port.usbId},
            {QStringLiteral("driver"), port.driver},
            {QStringLiteral("accessible"), port.accessible},
            {QStringLiteral("group"), port.owningGroup}};
}

}  // namespace

QString FormatSerialPorts(const std::vector<link::SerialPortEntry>& ports, bool json,
                          const std::function<QString(int)>& text) {
    if (json) {
        QJsonArray list;
        for (const link::SerialPortEntry& port : ports) list.append(AsJson(port));
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    }
    if (ports.empty()) return text(i18n::kNoPortsFoundText) + QLatin1Char('\n');
    QString lines;
    for (const link::SerialPortEntry& port : ports) {
        QStringList fields{port.name, transfer::AdapterText(port, text), port.usbId,
                           port.serialNumber, port.preferredPath()};
        if (!port.accessible) fields << transfer::AccessProblemText(port, text);
        lines += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return lines;
}

}  // namespace talvo::cli
