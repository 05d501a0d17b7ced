#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace talvo::monitor {

inline constexpr int kPanelCount = 8;
inline constexpr int kZoneCount = 24;
inline constexpr int kDestinationCount = 4;
inline constexpr int kDefaultSmtpPort = 25;

// How the connection to the mail server is protected. The number is the
// value of SmtpSecurity in TalvoState.INI.
enum class MailSecurity : std::int32_t { None = 0, StartTls = 1, Tls = 2 };

// One configurable panel (the `Centrale` entries, index 0..7).
struct MonitoredPanel {
    std::int32_t Com = 0;        // serial port 1..8; 0 = not monitored
    std::int32_t L2Code = 5807;  // level-2 access code, decimal 0..9999
    QString Name;
    std::array<QString, kZoneCount> Zone;
    // The 16 device descriptions form one run in this order; the archive
    // indexes into it.
    std::array<QString, 2> Estinzione;
    std::array<QString, 2> Espansione;
    std::array<QString, 4> LCD;
    std::array<QString, 4> Repeater;
    std::array<QString, 4> PowerSupply;

    friend bool operator==(const MonitoredPanel&, const MonitoredPanel&) = default;
};

using Panels = std::array<MonitoredPanel, kPanelCount>;

// The program's flags and notice settings (`_ProgramFlag`).
struct ProgramFlag {
    std::int32_t EditPanel = 0;
    std::int32_t LogPanel = -1;  // -1 = none
    std::int32_t MapPanel = -1;
    std::int32_t ViewPanel = -1;
    std::int32_t RetryCount = 0;
    std::uint8_t AutoStart = 0;
    std::uint8_t BackLogging = 0;
    std::uint8_t Evacuate = 0;
    std::uint8_t ArchiveScanned = 0;
    std::uint8_t SendMail = 0;
    std::uint8_t Dirty = 0;  // settings changed since the last save
    QString Source;
    std::array<QString, kDestinationCount> Destination;
    QString SMTP;
    // Beyond the plain server name: port, protection, login and the
    // certificate authorities trusted. The password is kept in the desktop's
    // secret store, never here.
    std::int32_t SmtpPort = kDefaultSmtpPort;
    MailSecurity SmtpSecurity = MailSecurity::None;
    QString SmtpUser;
    QString SmtpCaFile;

    friend bool operator==(const ProgramFlag&, const ProgramFlag&) = default;
};

}  // namespace talvo::monitor
