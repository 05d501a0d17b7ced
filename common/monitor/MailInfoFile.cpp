#include "common/monitor/MailInfoFile.h"

#include <algorithm>

namespace talvo::monitor {
namespace {

bool InRange(int panel, int event, int destination) {
    return panel >= 0 && panel < kPanelCount && event >= 0 && event < kEventCount &&
           destination >= 0 && destination < kDestinationCount;
}

}  // namespace

bool MailFlags::sends(int panel, int event, int destination) const {
    if (!InRange(panel, event, destination)) return false;
    return records_[static_cast<std::size_t>(panel * kEventCount + event)]
                   [static_cast<std::size_t>(destination)];
}

void MailFlags::set(int panel, int event, int destination, bool on) {
    if (!InRange(panel, event, destination)) return;
    records_[static_cast<std::size_t>(panel * kEventCount + event)]
            [static_cast<std::size_t>(destination)] = on;
}

QByteArray MailFlags::encode() const {
    QByteArray bytes;
    bytes.reserve(kFileSize);
    for (const auto& record : records_)
        for (const bool on : record) bytes.append(on ? '\1' : '\0');
    return bytes;
}

MailFlags::Decoded MailFlags::decode(const QByteArray& bytes) {
    Decoded result;
    result.damaged = bytes.size() != kFileSize;
    const qsizetype whole = std::min<qsizetype>(bytes.size() / kRecordSize, kRecordCount);
    for (qsizetype r = 0; r < whole; ++r) {
        const QByteArrayView record = QByteArrayView(bytes).sliced(r * kRecordSize, kRecordSize);
        if (std::any_of(record.begin(), record.end(), [](char b) { return b != 0 && b != 1; })) {
            result.damaged = true;
            continue;
        }
        for (qsizetype k = 0; k < kRecordSize; ++k)
            result.flags.records_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                record[k] == 1;
    }
    return result;
}

}  // namespace talvo::monitor
