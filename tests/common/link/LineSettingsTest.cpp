#include "common/link/PosixLineSettings.h"
#include "common/link/SerialPort.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

termios cookedLine() {
    termios t{};
    t.c_iflag = ICRNL | IXON | BRKINT;
    t.c_oflag = OPOST | ONLCR;
    t.c_lflag = ECHO | ICANON | ISIG | IEXTEN;
    t.c_cflag = CS7 | CRTSCTS | HUPCL;
    cfsetispeed(&t, B1200);
    cfsetospeed(&t, B1200);
    return t;
}

TEST(LineSettings, ConsoleDefaultsGive9600Even8Data1StopRaw) {
    link::TComm port;
    termios t = cookedLine();
    ASSERT_TRUE(link::ApplyLineSettings(t, port));
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & PARENB, 0u);
    EXPECT_EQ(t.c_cflag & PARODD, 0u);
    EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
    EXPECT_NE(t.c_iflag & INPCK, 0u);
    // No flow control, no translation, no echo, modem lines not toggled.
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_cflag & HUPCL, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_NE(t.c_cflag & CREAD, 0u);
}

struct ParityCase {
    std::uint8_t index;
    tcflag_t flags;  // of PARENB | PARODD | CMSPAR
};

class Parity : public ::testing::TestWithParam<ParityCase> {};

TEST_P(Parity, SetsTheFlags) {
    link::TComm port;
    port.parityIndex = GetParam().index;
    termios t = cookedLine();
    link::ApplyLineSettings(t, port);
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(LineSettings, Parity,
                         ::testing::Values(ParityCase{0, 0}, ParityCase{1, PARENB | PARODD},
                                           ParityCase{2, PARENB},
                                           ParityCase{3, PARENB | PARODD | CMSPAR},
                                           ParityCase{4, PARENB | CMSPAR}));

TEST(LineSettings, IndexesAboveTheirTablesLeaveTheDeviceSettings) {
    link::TComm port;
    port.baudIndex = 13;
    port.parityIndex = 5;
    port.dataBitsIndex = 5;
    port.stopBitsIndex = 3;
    termios t = cookedLine();
    t.c_cflag |= PARENB | PARODD | CSTOPB;
    ASSERT_TRUE(link::ApplyLineSettings(t, port));
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B1200));
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD), static_cast<tcflag_t>(PARENB | PARODD));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS7));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
}

TEST(LineSettings, RatesWithoutATermiosConstantAreReported) {
    for (std::uint8_t index : {7, 10, 11, 12}) {
        link::TComm port;
        port.baudIndex = index;
        termios t = cookedLine();
        EXPECT_FALSE(link::ApplyLineSettings(t, port)) << int(index);
    }
    EXPECT_EQ(link::BaudRateOfIndex(0), 110);
    EXPECT_EQ(link::BaudRateOfIndex(6), 9600);
    EXPECT_EQ(link::BaudRateOfIndex(12), 256000);
    EXPECT_EQ(link::BaudRateOfIndex(13), 0);
}

TEST(LineSettings, DataBitsAndStopBits) {
    link::TComm port;
    port.dataBitsIndex = 2;  // 6 bits
    port.stopBitsIndex = 2;  // two
    termios t = cookedLine();
    ASSERT_TRUE(link::ApplyLineSettings(t, port));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS6));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    port.dataBitsIndex = 0;  // 4 bits: no such line here
    EXPECT_FALSE(link::ApplyLineSettings(t, port));
}

}  // namespace
}  // namespace talvo
