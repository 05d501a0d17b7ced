#pragma once

#include <QString>

namespace talvo::test {

// A scratch /sys and /dev with the serial ports installers meet: an FTDI
// adapter with its by-id link (ttyUSB0), a CH340 without a serial number
// (ttyUSB1), a CDC modem (ttyACM0), an on-board UART (ttyS0), a ghost ttyS
// without hardware (ttyS1), and a virtual terminal (tty0) that is no port.
// Programs read it through TALVO_SYSFS_ROOT and TALVO_DEV_ROOT.
struct FakeSerialMachine {
    QString sysRoot;
    QString devRoot;
    QString ftdiById;  // the by-id path of ttyUSB0
};

// Builds the tree below `folder`.
[[nodiscard]] FakeSerialMachine MakeFakeSerialMachine(const QString& folder);

}  // namespace talvo::test
