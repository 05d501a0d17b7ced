#include "common/link/PosixLineSettings.h"

#include "common/link/SerialPort.h"

#include <array>
#include <cstring>

namespace talvo::link {

namespace {

struct BaudEntry {
    int rate;
    speed_t constant;  // B0 where termios has none
};

constexpr std::array<BaudEntry, 13> kBaudTable{{
    {110, B110},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {14400, B0},
    {19200, B19200},
    {38400, B38400},
    {56000, B0},
    {128000, B0},
    {256000, B0},
}};

}  // namespace

int BaudRateOfIndex(std::uint8_t baudIndex) {
    return baudIndex < kBaudTable.size() ? kBaudTable[baudIndex].rate : 0;
}

int ByteMicrosecondsOf(const TComm& port) {
    const int rate = BaudRateOfIndex(port.baudIndex);
    return rate > 0 ? (11 * 1000000 + rate - 1) / rate : 1000;
}

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool ApplyLineSettings(termios& t, const TComm& port) {
    bool expressible = true;

    // Binary mode: no translation of any byte in either direction.
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF | IXANY | IGNPAR);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS | HUPCL);
    t.c_cflag |= CLOCAL | CREAD;
    // Reads never block: the port functions wait with poll and then read
    // only what is there.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;

    if (port.baudIndex < kBaudTable.size()) {
        const speed_t speed = kBaudTable[port.baudIndex].constant;
        if (speed == B0) {
            expressible = false;
        } else {
            cfsetispeed(&t, speed);
            cfsetospeed(&t, speed);
        }
    }

    if (port.parityIndex <= 4) {
        t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
        t.c_iflag &= ~static_cast<tcflag_t>(INPCK);
        switch (port.parityIndex) {
            case 1:
                t.c_cflag |= PARENB | PARODD;
                break;
            case 2:
                t.c_cflag |= PARENB;
                break;
            case 3:
                t.c_cflag |= PARENB | PARODD | CMSPAR;
                break;
            case 4:
                t.c_cflag |= PARENB | CMSPAR;
                break;
            default:
                break;
        }
        if (port.parityIndex != 0) t.c_iflag |= INPCK;  // parity checking on
    }

    if (port.dataBitsIndex <= 4) {
        static constexpr std::array<tcflag_t, 5> kSizes{0, CS5, CS6, CS7, CS8};
        if (port.dataBitsIndex == 0) {
            expressible = false;  // 4 data bits: no termios size
        } else {
            t.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
            t.c_cflag |= kSizes[port.dataBitsIndex];
        }
    }

    if (port.stopBitsIndex <= 2) {
        // One and a half stop bits exist only on 5-bit Windows lines; two is
        // the nearest a termios line offers.
        if (port.stopBitsIndex == 0)
            t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
        else
            t.c_cflag |= CSTOPB;
    }
    return expressible;
}

}  // namespace talvo::link
