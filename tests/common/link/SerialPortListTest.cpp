#include "common/link/SerialPortList.h"

#include "tests/support/FakeSerialMachine.h"
#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

namespace talvo::link {
namespace {

class SerialPortListTest : public ::testing::Test {
protected:
    void SetUp() override { machine_ = test::MakeFakeSerialMachine(folder_.path()); }
    [[nodiscard]] std::vector<SerialPortEntry> List() const {
        return ListSerialPorts({machine_.sysRoot, machine_.devRoot});
    }
    test::TestFolder folder_;
    test::FakeSerialMachine machine_;
};

TEST_F(SerialPortListTest, ListsRealPortsInNaturalOrderAndSkipsGhostsAndTerminals) {
    QStringList names;
    for (const SerialPortEntry& port : List()) names << port.name;
    EXPECT_EQ(names, (QStringList{"ttyACM0", "ttyS0", "ttyUSB0", "ttyUSB1"}));
}

TEST_F(SerialPortListTest, DescribesEachAdapterFromItsUsbDevice) {
    const std::vector<SerialPortEntry> ports = List();
    struct Expected {
        const char* name;
        SerialPortEntry::Kind kind;
        const char* adapter;
        const char* usbId;
        const char* serial;
        const char* driver;
        bool stable;
    };
    const Expected cases[] = {
        {"ttyUSB0", SerialPortEntry::Kind::UsbAdapter, "FTDI FT232R USB UART", "0403:6001",
         "A50285BI", "ftdi_sio", true},
        {"ttyUSB1", SerialPortEntry::Kind::UsbAdapter, "QinHeng Electronics USB Serial",
         "1a86:7523", "", "ch341-uart", false},
        {"ttyACM0", SerialPortEntry::Kind::UsbModem, "Arduino (www.arduino.cc) Arduino Uno",
         "2341:0043", "95530343834351A0E1C1", "cdc_acm", false},
        {"ttyS0", SerialPortEntry::Kind::OnBoard, "", "", "", "serial", false},
    };
    for (const Expected& c : cases) {
        const SerialPortEntry* port =
            FindSerialPort(ports, machine_.devRoot + QLatin1Char('/') + QLatin1String(c.name));
        ASSERT_NE(port, nullptr) << c.name;
        EXPECT_EQ(port->kind, c.kind) << c.name;
        EXPECT_EQ(port->adapterName(), QString::fromUtf8(c.adapter)) << c.name;
        EXPECT_EQ(port->usbId, QString::fromLatin1(c.usbId)) << c.name;
        EXPECT_EQ(port->serialNumber, QString::fromLatin1(c.serial)) << c.name;
        EXPECT_EQ(port->driver, QString::fromLatin1(c.driver)) << c.name;
        EXPECT_EQ(!port->stablePath.isEmpty(), c.stable) << c.name;
    }
}

// The by-id link is what a user chooses: it names the same adapter after a
// replug into another socket, when ttyUSB0 may become ttyUSB1.
TEST_F(SerialPortListTest, StablePathIsPreferredAndFindsItsPort) {
    const std::vector<SerialPortEntry> ports = List();
    const SerialPortEntry* ftdi = FindSerialPort(ports, machine_.ftdiById);
    ASSERT_NE(ftdi, nullptr);
    EXPECT_EQ(ftdi->name, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(ftdi->preferredPath(), machine_.ftdiById);
    const SerialPortEntry* ch340 =
        FindSerialPort(ports, machine_.devRoot + QStringLiteral("/ttyUSB1"));
    ASSERT_NE(ch340, nullptr);
    EXPECT_EQ(ch340->preferredPath(), machine_.devRoot + QStringLiteral("/ttyUSB1"));
    EXPECT_EQ(FindSerialPort(ports, QStringLiteral("/dev/ttyUSB7")), nullptr);
}

TEST_F(SerialPortListTest, APortThisUserMayNotOpenNamesItsGroup) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens every device";
    QFile::setPermissions(machine_.devRoot + QStringLiteral("/ttyUSB1"), QFileDevice::ReadOwner);
    const std::vector<SerialPortEntry> ports = List();
    const SerialPortEntry* ch340 =
        FindSerialPort(ports, machine_.devRoot + QStringLiteral("/ttyUSB1"));
    ASSERT_NE(ch340, nullptr);
    EXPECT_FALSE(ch340->accessible);
    EXPECT_FALSE(ch340->owningGroup.isEmpty());
    EXPECT_TRUE(FindSerialPort(ports, machine_.devRoot + QStringLiteral("/ttyUSB0"))->accessible);
}

TEST(SerialPortList, AMachineWithoutSysfsHasNoPorts) {
    test::TestFolder empty;
    EXPECT_TRUE(ListSerialPorts({empty.path() + QStringLiteral("/sys"), empty.path()}).empty());
}

}  // namespace
}  // namespace talvo::link
