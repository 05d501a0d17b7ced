#include "common/paradox/ParadoxTable.h"

#include <QFile>

#include <algorithm>

namespace talvo::paradox {

ParadoxTable::ParadoxTable(QString path, TableHeader header)
    : path_(std::move(path)), header_(std::move(header)) {}

Result<ParadoxTable> ParadoxTable::open(const QString& path, const OpenOptions& options) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ParadoxError{path, QStringLiteral("cannot be opened: %1").arg(file.errorString())};
    const qint64 size = file.size();
    const QByteArray prefix = file.read(std::min(size, kMaxHeaderBytes));
    auto header = ParseHeader(ViewOf(prefix), size, path, options.fallbackCodePage);
    if (!header) return header.error();
    return ParadoxTable(path, std::move(header.value()));
}

int ParadoxTable::fieldIndex(const QString& name) const {
    const auto& list = header_.fields;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Field& field) {
        return field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

RowReader ParadoxTable::rows() const { return RowReader(path_, header_); }

std::optional<ParadoxError> ParadoxTable::forEachRow(
    const std::function<void(const std::vector<QVariant>&)>& visit) const {
    RowReader reader = rows();
    std::vector<QVariant> row;
    while (reader.next(row)) visit(row);
    return reader.error();
}

}  // namespace talvo::paradox
