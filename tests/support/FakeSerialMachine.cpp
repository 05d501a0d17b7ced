#include "tests/support/FakeSerialMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::test {

namespace {

void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text + '\n');
}

void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    QFile::link(target, link);
}

// A tty below a device folder, as the kernel lays it out: the class entry's
// "device" link points at the device, whose "driver" link names the driver.
void AddTty(const QString& sys, const QString& name, const QString& deviceFolder,
            const QString& driver) {
    QDir().mkpath(deviceFolder);
    QDir().mkpath(sys + QStringLiteral("/bus/drivers/") + driver);
    Link(sys + QStringLiteral("/bus/drivers/") + driver, deviceFolder + QStringLiteral("/driver"));
    Link(deviceFolder, sys + QStringLiteral("/class/tty/") + name + QStringLiteral("/device"));
}

void AddUsbDevice(const QString& folder, const char* vendor, const char* product, const char* maker,
                  const char* name, const char* serial) {
    Write(folder + QStringLiteral("/idVendor"), vendor);
    Write(folder + QStringLiteral("/idProduct"), product);
    Write(folder + QStringLiteral("/manufacturer"), maker);
    Write(folder + QStringLiteral("/product"), name);
    if (serial != nullptr) Write(folder + QStringLiteral("/serial"), serial);
}

}  // namespace

FakeSerialMachine MakeFakeSerialMachine(const QString& folder) {
    FakeSerialMachine machine{folder + QStringLiteral("/sys"), folder + QStringLiteral("/dev"), {}};
    const QString& sys = machine.sysRoot;
    const QString& dev = machine.devRoot;
    const QString usb = sys + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1");

    AddUsbDevice(usb + QStringLiteral("/1-1"), "0403", "6001", "FTDI", "FT232R USB UART",
                 "A50285BI");
    AddTty(sys, QStringLiteral("ttyUSB0"), usb + QStringLiteral("/1-1/1-1:1.0/ttyUSB0"),
           QStringLiteral("ftdi_sio"));
    machine.ftdiById =
        dev + QStringLiteral("/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    Link(QStringLiteral("../../ttyUSB0"), machine.ftdiById);

    AddUsbDevice(usb + QStringLiteral("/1-2"), "1a86", "7523", "QinHeng Electronics", "USB Serial",
                 nullptr);
    AddTty(sys, QStringLiteral("ttyUSB1"), usb + QStringLiteral("/1-2/1-2:1.0/ttyUSB1"),
           QStringLiteral("ch341-uart"));

    AddUsbDevice(usb + QStringLiteral("/1-3"), "2341", "0043", "Arduino (www.arduino.cc)",
                 "Arduino Uno", "95530343834351A0E1C1");
    AddTty(sys, QStringLiteral("ttyACM0"), usb + QStringLiteral("/1-3/1-3:1.0"),
           QStringLiteral("cdc_acm"));

    const QString platform = sys + QStringLiteral("/devices/platform/serial8250");
    AddTty(sys, QStringLiteral("ttyS0"), sys + QStringLiteral("/devices/pnp0/00:05"),
           QStringLiteral("serial"));
    Write(sys + QStringLiteral("/class/tty/ttyS0/type"), "4");
    AddTty(sys, QStringLiteral("ttyS1"), platform, QStringLiteral("serial8250"));
    Write(sys + QStringLiteral("/class/tty/ttyS1/type"), "0");

    QDir().mkpath(sys + QStringLiteral("/class/tty/tty0"));

    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyACM0", "ttyS0", "ttyS1", "tty0"})
        Write(dev + QLatin1Char('/') + QLatin1String(name), {});
    return machine;
}

}  // namespace talvo::test
