#pragma once

// The POSIX device's translation of a port record into termios settings.
// Only PosixCommDevice (and its tests) include this header: termios stays
// out of the port record and of everything that uses it.

#include <termios.h>

#include <QString>

#include <cstdint>

namespace talvo::link {

struct TComm;

// Rate of a baud index (0 = 110 ... 12 = 256000); 0 above the table.
[[nodiscard]] int BaudRateOfIndex(std::uint8_t baudIndex);

// Time one byte takes on the line at the record's rate (start bit, data,
// parity and stop bits: 11 bits at most), rounded up; 1 ms without a rate.
[[nodiscard]] int ByteMicrosecondsOf(const TComm& port);

// The system's words for an errno value.
[[nodiscard]] QString SystemErrorText(int error);

// Applies the port record's line settings to `settings`: raw binary mode,
// parity checking on, no flow control, modem lines left alone. Indexes above
// their tables leave that setting as read from the device. Returns false when
// the system cannot express a requested setting (a rate without a termios
// constant, 4 data bits); the rest is applied all the same.
bool ApplyLineSettings(termios& settings, const TComm& port);

}  // namespace talvo::link
