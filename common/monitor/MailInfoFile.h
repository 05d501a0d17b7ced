#pragma once

#include "common/monitor/MonitorRecords.h"

#include <QByteArray>

#include <array>

namespace talvo::monitor {

inline constexpr int kEventCount = 80;  // event indexes 0..79 per panel

// Which event of which panel is mailed to which destination
// (`Data\MailInfo.Dat`: 640 records of 4 bytes, record panel·80 + event,
// byte k = 1 when destination k+1 gets it).
class MailFlags {
public:
    static constexpr int kRecordCount = kPanelCount * kEventCount;
    static constexpr int kRecordSize = kDestinationCount;
    static constexpr int kFileSize = kRecordCount * kRecordSize;

    [[nodiscard]] bool sends(int panel, int event, int destination) const;
    void set(int panel, int event, int destination, bool on);

    [[nodiscard]] QByteArray encode() const;

    struct Decoded;
    // Whole records of `bytes` are used; missing records stay off. A file
    // of another size, or a record with a byte other than 0 and 1, is
    // damaged: such a record is taken as all off.
    [[nodiscard]] static Decoded decode(const QByteArray& bytes);

    friend bool operator==(const MailFlags&, const MailFlags&) = default;

private:
    std::array<std::array<bool, kRecordSize>, kRecordCount> records_{};
};

struct MailFlags::Decoded {
    MailFlags flags;
    bool damaged = false;
};

}  // namespace talvo::monitor
