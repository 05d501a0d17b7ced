#include "common/link/SerialPortList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace talvo::link {

namespace {

QString ReadAttribute(const QString& folder, const char* name) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The USB device above an interface or a usb-serial port: the first folder
// upwards that carries idVendor.
QString UsbDeviceFolder(QString folder, const QString& sysRoot) {
    for (int depth = 0; depth < 8 && folder.startsWith(sysRoot) && folder.size() > sysRoot.size();
         ++depth) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))) return folder;
        folder = QFileInfo(folder).absolutePath();
    }
    return {};
}

// by-id links, keyed by the device name they point to.
QString StablePathOf(const QString& name, const QString& devRoot) {
    const QDir byId(devRoot + QStringLiteral("/serial/by-id"));
    for (const QFileInfo& link :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!link.isSymLink()) continue;
        if (QFileInfo(link.symLinkTarget()).fileName() == name) return link.absoluteFilePath();
    }
    return {};
}

void FillAccess(SerialPortEntry& entry) {
    const QByteArray path = QFile::encodeName(entry.devicePath);
    entry.accessible = ::access(path.constData(), R_OK | W_OK) == 0;
    if (entry.accessible) return;
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return;
    if (const group* owner = ::getgrgid(info.st_gid); owner != nullptr)
        entry.owningGroup = QString::fromLocal8Bit(owner->gr_name);
}

std::optional<SerialPortEntry> EntryOf(const QString& name, const SerialPortRoots& roots) {
    const QString classFolder = roots.sys + QStringLiteral("/class/tty/") + name;
    SerialPortEntry entry;
    entry.name = name;
    entry.devicePath = roots.dev + QLatin1Char('/') + name;
    const QString device = QFileInfo(classFolder + QStringLiteral("/device")).canonicalFilePath();
    if (device.isEmpty()) return std::nullopt;  // virtual terminals and pseudo-terminals
    entry.driver =
        QFileInfo(QFileInfo(device + QStringLiteral("/driver")).canonicalFilePath()).fileName();
    if (name.startsWith(QLatin1String("ttyS"))) {
        // serial_core's "type": PORT_UNKNOWN (0) when no UART answered.
        const QString type = ReadAttribute(classFolder, "type");
        if (type.isEmpty() || type == QLatin1String("0")) return std::nullopt;
        entry.kind = SerialPortEntry::Kind::OnBoard;
    } else {
        entry.kind = name.startsWith(QLatin1String("ttyACM")) ? SerialPortEntry::Kind::UsbModem
                                                              : SerialPortEntry::Kind::UsbAdapter;
        if (const QString usb = UsbDeviceFolder(device, roots.sys); !usb.isEmpty()) {
            entry.manufacturer = ReadAttribute(usb, "manufacturer");
            entry.product = ReadAttribute(usb, "product");
            entry.serialNumber = ReadAttribute(usb, "serial");
            entry.usbId =
                ReadAttribute(usb, "idVendor") + QLatin1Char(':') + ReadAttribute(usb, "idProduct");
            if (entry.usbId.size() == 1) entry.usbId.clear();
        }
        entry.stablePath = StablePathOf(name, roots.dev);
    }
    FillAccess(entry);
    return entry;
}

bool IsSerialName(const QString& name) {
    for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM"})
        if (name.startsWith(QLatin1String(prefix)) && name.size() > qsizetype(qstrlen(prefix)))
            return std::all_of(name.begin() + qstrlen(prefix), name.end(),
                               [](QChar c) { return c.isDigit(); });
    return false;
}

// ttyS2 before ttyS10: by kind of name, then by number.
bool NaturalLess(const SerialPortEntry& a, const SerialPortEntry& b) {
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit()) --digits;
        return std::pair{name.left(digits), name.mid(digits).toInt()};
    };
    return split(a.name) < split(b.name);
}

}  // namespace

QString SerialPortEntry::adapterName() const {
    // Products often repeat their maker's name ("FTDI" + "FTDI USB Serial").
    if (!manufacturer.isEmpty() && product.startsWith(manufacturer)) return product;
    return (manufacturer + QLatin1Char(' ') + product).trimmed();
}

SerialPortRoots SerialPortRootsOfProcess() {
    SerialPortRoots roots;
    if (const QString sys = qEnvironmentVariable("TALVO_SYSFS_ROOT"); !sys.isEmpty())
        roots.sys = sys;
    if (const QString dev = qEnvironmentVariable("TALVO_DEV_ROOT"); !dev.isEmpty()) roots.dev = dev;
    return roots;
}

std::vector<SerialPortEntry> ListSerialPorts(const SerialPortRoots& roots) {
    std::vector<SerialPortEntry> ports;
    const QDir ttys(roots.sys + QStringLiteral("/class/tty"));
    for (const QString& name :
         ttys.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot | QDir::Files)) {
        if (!IsSerialName(name)) continue;
        if (std::optional<SerialPortEntry> entry = EntryOf(name, roots)) ports.push_back(*entry);
    }
    std::sort(ports.begin(), ports.end(), NaturalLess);
    return ports;
}

const SerialPortEntry* FindSerialPort(const std::vector<SerialPortEntry>& ports,
                                      const QString& path) {
    const QString target = QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : path;
    for (const SerialPortEntry& port : ports)
        if (port.devicePath == path || port.stablePath == path ||
            QFileInfo(port.devicePath).fileName() == QFileInfo(target).fileName())
            return &port;
    return nullptr;
}

}  // namespace talvo::link
