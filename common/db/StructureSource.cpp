#include "common/db/StructureSource.h"

#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/TableSchema.h"

#include "common/platform/TextFile.h"

#include <QRegularExpression>

namespace talvo::db {
namespace {

[[noreturn]] void Malformed(int lineNumber, const QString& why) {
    throw DatabaseError(QStringLiteral("Structure source, line %1: %2").arg(lineNumber).arg(why));
}

// "TitoloCol{1..50}" → TitoloCol1 … TitoloCol50; a plain name → itself.
QStringList ExpandRange(const QString& pattern, int lineNumber) {
    static const QRegularExpression kRange(
        QStringLiteral("^(\\w*)\\{(\\d+)\\.\\.(\\d+)\\}(\\w*)$"));
    const QRegularExpressionMatch match = kRange.match(pattern);
    if (!match.hasMatch()) return {pattern};
    const int first = match.captured(2).toInt();
    const int last = match.captured(3).toInt();
    if (first > last) Malformed(lineNumber, QStringLiteral("empty range %1").arg(pattern));
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(match.captured(1) + QString::number(n) + match.captured(4));
    return names;
}

struct TableInProgress {
    StructureTable table;
    QString primary;
    std::vector<std::pair<QString, QString>> indexes;  // name, field list
};

void CheckFieldList(const QString& list, const StructureTable& table, int lineNumber) {
    for (const QString& name : SplitFieldList(list)) {
        bool known = false;
        for (const StructureFieldRow& field : table.fields)
            known = known || field.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!known)
            Malformed(lineNumber,
                      QStringLiteral("%1 is not a field of %2").arg(name, table.fileName));
    }
}

void Finish(TableInProgress& current, StructureDescription& description, int lineNumber) {
    if (current.table.fileName.isEmpty()) return;
    if (current.table.fields.empty())
        Malformed(lineNumber, QStringLiteral("table %1 has no fields").arg(current.table.fileName));
    if (current.indexes.size() > 3)
        Malformed(
            lineNumber,
            QStringLiteral("table %1 has more than three indexes").arg(current.table.fileName));
    CheckFieldList(current.primary, current.table, lineNumber);
    for (const auto& index : current.indexes)
        CheckFieldList(index.second, current.table, lineNumber);
    // Key and index lists go on the first field row, where the engine looks first.
    StructureFieldRow& first = current.table.fields.front();
    first.primary = current.primary;
    for (std::size_t i = 0; i < current.indexes.size(); ++i) {
        first.secondaryName.at(i) = current.indexes[i].first;
        first.secondary.at(i) = current.indexes[i].second;
    }
    description.tables.push_back(std::move(current.table));
    current = TableInProgress{};
}

}  // namespace

StructureDescription ParseStructureSource(const QString& text) {
    StructureDescription description;
    TableInProgress current;
    const QStringList lines = SplitLines(text);
    int lineNumber = 0;
    for (const QString& rawLine : lines) {
        ++lineNumber;
        const QString line = rawLine.section(QLatin1Char('#'), 0, 0).simplified();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QLatin1Char(' '));
        const QString keyword = words.front().toLower();
        if (keyword == QLatin1String("version") && words.size() == 2) {
            description.version = words[1].toInt();
        } else if (keyword == QLatin1String("table") &&
                   (words.size() == 2 || (words.size() == 4 && words[2] == QLatin1String("in")))) {
            Finish(current, description, lineNumber);
            current.table.number = static_cast<int>(description.tables.size()) + 1;
            current.table.fileName = words[1];
            current.table.path = words.size() == 4 ? words[3] : QString();
        } else if (current.table.fileName.isEmpty()) {
            Malformed(lineNumber, QStringLiteral("\"%1\" before the first table").arg(line));
        } else if (keyword == QLatin1String("field") && (words.size() == 3 || words.size() == 4)) {
            if (!SqliteColumnType(words[2]))
                Malformed(lineNumber, QStringLiteral("unknown type %1").arg(words[2]));
            for (const QString& name : ExpandRange(words[1], lineNumber)) {
                if (!IsPlainIdentifier(name))
                    Malformed(lineNumber, QStringLiteral("invalid field name %1").arg(name));
                current.table.fields.push_back({name,
                                                words[2].toUpper(),
                                                words.size() == 4 ? words[3].toInt() : 0,
                                                {},
                                                {},
                                                {}});
            }
        } else if (keyword == QLatin1String("primary") && words.size() == 2) {
            current.primary = words[1];
        } else if (keyword == QLatin1String("index") && words.size() == 3) {
            if (!IsPlainIdentifier(words[1]))
                Malformed(lineNumber, QStringLiteral("invalid index name %1").arg(words[1]));
            current.indexes.emplace_back(words[1], words[2]);
        } else {
            Malformed(lineNumber, QStringLiteral("cannot read \"%1\"").arg(line));
        }
    }
    Finish(current, description, lineNumber);
    return description;
}

StructureDescription ReadStructureSource(const QString& path) {
    QString error;
    const std::optional<QString> text = ReadTextFile(path, &error);
    if (!text) throw DatabaseError(error);
    return ParseStructureSource(*text);
}

}  // namespace talvo::db
