#include "monitor/ui/logic/ArchiveResultModel.h"

#include "common/monitor/archive/ArchiveRow.h"

#include <algorithm>

namespace talvo::monitor {

namespace {

// Headings of the number, panel, time, event and detail columns.
constexpr int kHeadingTexts[ArchiveResultModel::ColumnCount] = {2001, 144, 2002, 2003, 2004};

}  // namespace

ArchiveResultModel::ArchiveResultModel(const Panels& panels, const i18n::LanguageTable& texts,
                                       QObject* parent)
    : QAbstractTableModel(parent), panels_(panels), texts_(texts) {}

void ArchiveResultModel::setRecords(std::vector<LogRecord> records) {
    // By time, so background archiving that ran behind a viewer's archive
    // does not leave older events below newer ones; equal times keep the
    // file's order.
    const auto earlier = [](const LogRecord& a, const LogRecord& b) { return a.time < b.time; };
    if (!std::is_sorted(records.begin(), records.end(), earlier))
        std::stable_sort(records.begin(), records.end(), earlier);
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int ArchiveResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int ArchiveResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ArchiveResultModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const ArchiveRow row = ArchiveRowOf(
        index.row() + 1, records_[static_cast<std::size_t>(index.row())], panels_, texts_);
    switch (index.column()) {
        case Number:
            return row.number;
        case Panel:
            return row.panel;
        case Time:
            return row.time;
        case Event:
            return row.event;
        case Detail:
            return row.detail;
        default:
            return {};
    }
}

void ArchiveResultModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!records_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole});
}

QVariant ArchiveResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return {};
    if (section < 0 || section >= ColumnCount) return {};
    return texts_.findText(kHeadingTexts[section]).value_or(QString());
}

}  // namespace talvo::monitor
