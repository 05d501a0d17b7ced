#pragma once

#include <QString>

#include <vector>

namespace talvo::link {

// A serial port of this computer as the port dialog and `talvo-cli ports`
// show it.
struct SerialPortEntry {
    enum class Kind { UsbAdapter, UsbModem, OnBoard };

    QString name;        // ttyUSB0
    QString devicePath;  // /dev/ttyUSB0
    // /dev/serial/by-id/… when udev made one: the same path after a replug
    // into another socket. Empty for on-board ports.
    QString stablePath;
    Kind kind = Kind::OnBoard;
    QString manufacturer;  // from the USB device, when there is one
    QString product;
    QString serialNumber;
    QString usbId;   // "0403:6001"
    QString driver;  // ftdi_sio, ch341-uart, cdc_acm, serial8250, …

    // Whether this user may open the device for reading and writing, and
    // when not, the group that owns it (dialout on Debian).
    bool accessible = true;
    QString owningGroup;

    // What the user chooses: the stable path when there is one.
    [[nodiscard]] QString preferredPath() const {
        return stablePath.isEmpty() ? devicePath : stablePath;
    }
    // The adapter's name as its maker gives it ("FTDI FT232R USB UART");
    // empty for on-board ports.
    [[nodiscard]] QString adapterName() const;
};

// Where the listing looks: "/sys" and "/dev" on a real system, a scratch
// tree in tests.
struct SerialPortRoots {
    QString sys = QStringLiteral("/sys");
    QString dev = QStringLiteral("/dev");
};

// The roots of this process: /sys and /dev, or $TALVO_SYSFS_ROOT and
// $TALVO_DEV_ROOT, which only tests and demonstrations set.
[[nodiscard]] SerialPortRoots SerialPortRootsOfProcess();

// The machine's serial ports, by name: USB serial adapters (ttyUSB*), USB
// modems and CDC adapters (ttyACM*), and the ttyS* whose UART type is known
// (the kernel makes ttyS0–ttyS31 whether or not a UART is there; a ghost
// has type 0, which is what TIOCGSERIAL would say).
[[nodiscard]] std::vector<SerialPortEntry> ListSerialPorts(const SerialPortRoots& roots);

// The entry whose device or stable path is `path` (a by-id link counts for
// the device it points to); null when none.
[[nodiscard]] const SerialPortEntry* FindSerialPort(const std::vector<SerialPortEntry>& ports,
                                                    const QString& path);

}  // namespace talvo::link
