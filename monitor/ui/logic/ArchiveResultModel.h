#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/LogRecord.h"

#include <QAbstractTableModel>

#include <vector>

namespace talvo::monitor {

// The archive window's result grid over the records a query kept: number,
// panel, time, event, detail. A row's texts are made when the view asks for
// them (in the language of that moment), so a query that keeps a million records holds a million
// records and no million texts.
class ArchiveResultModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Panel, Time, Event, Detail, ColumnCount };

    ArchiveResultModel(const Panels& panels, const i18n::LanguageTable& texts,
                       QObject* parent = nullptr);

    // Keeps `records` ordered by their time (equal times in the order given).
    void setRecords(std::vector<LogRecord> records);
    // The language changed: headings and texts are to be asked again.
    void retranslate();
    [[nodiscard]] const std::vector<LogRecord>& records() const { return records_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const Panels& panels_;
    const i18n::LanguageTable& texts_;
    std::vector<LogRecord> records_;
};

}  // namespace talvo::monitor
