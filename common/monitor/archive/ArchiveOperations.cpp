#include "common/monitor/archive/ArchiveOperations.h"

#include "common/monitor/archive/ArchiveTime.h"

#include <QFileInfo>

#include <algorithm>

namespace talvo::monitor {

ArchiveScan ScanArchive(const ArchiveFile& archive, double notAfter) {
    ArchiveScan scan;
    scan.newestArchived.fill(kArchiveTimeOf2000);
    std::array<std::int64_t, kPanelCount> newestMs{};
    newestMs.fill(ArchiveMilliseconds(kArchiveTimeOf2000));
    const std::int64_t limitMs = ArchiveMilliseconds(notAfter);
    std::array<bool, kPanelCount> seen{};
    archive.readBlocks(
        [&](std::span<const std::uint8_t> block) {
            ArchiveFile::forEachUsable(block, [&](const LogRecord& record) {
                const auto panel = static_cast<std::size_t>(record.panel);
                const std::int64_t ms = ArchiveMilliseconds(record.time);
                if (ms > limitMs) {
                    scan.future[panel].push_back(record);
                } else if (ms > newestMs[panel]) {
                    newestMs[panel] = ms;
                    scan.newestArchived[panel] = record.time;
                    scan.atNewest[panel].assign(1, record);
                } else if (ms == newestMs[panel]) {
                    scan.atNewest[panel].push_back(record);
                }
                if (!seen[record.panel]) {
                    seen[record.panel] = true;
                    scan.panelsInFileOrder.push_back(record.panel);
                }
            });
        },
        &scan.error);
    return scan;
}

QStringList ArchivedPanelNames(const ArchiveScan& scan, const Panels& panels) {
    QStringList names;
    for (const int panel : scan.panelsInFileOrder) {
        const QString& name = panels[panel].Name;
        if (!name.isEmpty() && !names.contains(name)) names.append(name);
    }
    return names;
}

ArchiveQueryResult QueryArchive(const ArchiveFile& archive, const ArchiveFilter& filter) {
    ArchiveQueryResult result;
    // Room for every record at once: a query of the whole archive then never
    // moves its result while it grows.
    result.records.reserve(static_cast<std::size_t>(
        std::max<qint64>(0, QFileInfo(archive.path()).size() / kLogRecordSize)));
    const bool ok = archive.readBlocks(
        [&](std::span<const std::uint8_t> block) {
            ArchiveFile::forEachUsable(block, [&](const LogRecord& record) {
                if (filter.selects(record)) result.records.push_back(record);
            });
        },
        &result.error);
    if (!ok) result.records.clear();
    return result;
}

ArchiveDeleteResult DeleteFromArchive(const ArchiveFile& archive, const ArchiveFilter& filter) {
    ArchiveDeleteResult result;
    QByteArray kept;
    if (!filter.selectsEverything()) {
        kept.reserve(QFileInfo(archive.path()).size());
        const bool ok = archive.readBlocks(
            [&](std::span<const std::uint8_t> block) {
                for (std::size_t at = 0; at < block.size(); at += kLogRecordSize) {
                    const auto bytes = block.subspan(at).first<kLogRecordSize>();
                    if (filter.selects(DecodeLogRecord(bytes))) {
                        ++result.removed;
                    } else {
                        ++result.kept;
                        kept.append(reinterpret_cast<const char*>(bytes.data()), kLogRecordSize);
                    }
                }
            },
            &result.error);
        if (!ok) return {0, 0, result.error};
    } else {
        result.removed = QFileInfo(archive.path()).size() / kLogRecordSize;
    }
    if (!archive.replace(kept, &result.error)) return {0, 0, result.error};
    return result;
}

}  // namespace talvo::monitor
