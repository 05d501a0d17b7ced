#include "cli/CliPorts.h"

#include "common/i18n/ConsoleText.h"
#include "common/link/NetworkPort.h"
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

bool IsRfc2217(const link::ConfiguredNetworkPort& port) {
    const auto address = link::ParseNetworkPortName(port.address);
    return !address || address->kind == link::NetworkAddress::Kind::Rfc2217;
}

}  // namespace

QString FormatSerialPorts(const std::vector<link::SerialPortEntry>& ports,
                          const std::vector<link::ConfiguredNetworkPort>& network, bool json,
                          const std::function<QString(int)>& text) {
    if (json) {
        QJsonArray list;
        for (const link::SerialPortEntry& port : ports) list.append(AsJson(port));
        for (const link::ConfiguredNetworkPort& port : network)
            list.append(
                QJsonObject{{QStringLiteral("name"), QStringLiteral("COM%1").arg(port.portNumber)},
                            {QStringLiteral("path"), port.address},
                            {QStringLiteral("kind"),
                             IsRfc2217(port) ? QStringLiteral("rfc2217") : QStringLiteral("tcp")}});
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    }
    if (ports.empty() && network.empty()) return text(i18n::kNoPortsFoundText) + QLatin1Char('\n');
    QString lines;
    for (const link::SerialPortEntry& port : ports) {
        QStringList fields{port.name, transfer::AdapterText(port, text), port.usbId,
                           port.serialNumber, port.preferredPath()};
        if (!port.accessible) fields << transfer::AccessProblemText(port, text);
        lines += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    for (const link::ConfiguredNetworkPort& port : network) {
        const QStringList fields{
            QStringLiteral("COM%1").arg(port.portNumber),
            text(IsRfc2217(port) ? i18n::kRfc2217PortText : i18n::kRawTcpPortText), QString(),
            QString(), port.address};
        lines += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return lines;
}

}  // namespace talvo::cli
