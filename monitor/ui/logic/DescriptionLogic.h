#pragma once

#include "common/monitor/MonitorRecords.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace talvo::monitor {

// A panel's 40 descriptions in the editor's (and the `.talvo` files') row
// order: zones 1..24, extinguishing 1-2, expansion 1-2, power stations
// 1..4, LCD keypads 1..4, repeaters 1..4.
inline constexpr int kDescriptionRows = 40;
using Descriptions = std::array<QString, kDescriptionRows>;

[[nodiscard]] Descriptions DescriptionsOf(const MonitoredPanel& panel);
void StoreDescriptions(MonitoredPanel& panel, const Descriptions& descriptions);

// What row 0..39 describes ("Zone  3", "Power station  1").
[[nodiscard]] QString DescriptionRowName(const MonitorTexts& texts, int row);

// An object description file (`*.talvo`): per line, characters 1..16 the
// row number, characters 17..48 the description, both trimmed.
struct DescriptionImport {
    std::vector<std::pair<int, QString>> rows;  // in file order
    std::vector<int> badLines;                  // 1-based: no number, or a row outside 0..39
};

// Blank lines are skipped; a bad line is named and the lines after it are
// still read.
[[nodiscard]] DescriptionImport ParseDescriptionFile(const QStringList& lines);

// Replaces the procedure block `key` (every copy of it) with `lines`,
// appended at the end of the list.
void StoreProcedure(QStringList& procedures, const QString& key, const QStringList& lines);

}  // namespace talvo::monitor
