#include "common/link/NetworkPort.h"

namespace talvo::link {

namespace {

constexpr QLatin1StringView kRfc2217Scheme("rfc2217://");
constexpr QLatin1StringView kTcpScheme("tcp://");

}  // namespace

QString NetworkAddress::text() const {
    const QString scheme = kind == Kind::Rfc2217 ? kRfc2217Scheme : kTcpScheme;
    const QString shownHost =
        host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return scheme + shownHost + QLatin1Char(':') + QString::number(port);
}

bool IsNetworkPortName(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.startsWith(kRfc2217Scheme, Qt::CaseInsensitive) ||
           trimmed.startsWith(kTcpScheme, Qt::CaseInsensitive);
}

std::optional<NetworkAddress> ParseNetworkPortName(const QString& name, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<NetworkAddress> {
        if (error) *error = why;
        return std::nullopt;
    };
    const QString trimmed = name.trimmed();
    NetworkAddress address;
    QString rest;
    if (trimmed.startsWith(kRfc2217Scheme, Qt::CaseInsensitive)) {
        address.kind = NetworkAddress::Kind::Rfc2217;
        rest = trimmed.mid(kRfc2217Scheme.size());
    } else if (trimmed.startsWith(kTcpScheme, Qt::CaseInsensitive)) {
        address.kind = NetworkAddress::Kind::RawTcp;
        rest = trimmed.mid(kTcpScheme.size());
    } else {
        return fail(QStringLiteral("%1: not rfc2217://host:port nor tcp://host:port").arg(name));
    }
    if (rest.endsWith(QLatin1Char('/'))) rest.chop(1);
    QString portText;
    if (rest.startsWith(QLatin1Char('['))) {
        // An IPv6 literal: [::1]:7001.
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0 || rest.mid(close + 1, 1) != QStringLiteral(":"))
            return fail(QStringLiteral("%1: no port after the host").arg(name));
        address.host = rest.mid(1, close - 1);
        portText = rest.mid(close + 2);
    } else {
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) return fail(QStringLiteral("%1: no port after the host").arg(name));
        address.host = rest.left(colon);
        portText = rest.mid(colon + 1);
        if (address.host.contains(QLatin1Char(':')))
            return fail(QStringLiteral("%1: write an IPv6 host in brackets").arg(name));
    }
    if (address.host.isEmpty() || address.host.contains(QLatin1Char('/')) ||
        address.host.contains(QLatin1Char(' ')))
        return fail(QStringLiteral("%1: no host").arg(name));
    bool ok = false;
    const uint number = portText.toUInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return fail(QStringLiteral("%1: the port must be a number from 1 to 65535").arg(name));
    address.port = static_cast<std::uint16_t>(number);
    return address;
}

}  // namespace talvo::link
