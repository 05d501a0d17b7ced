#include "dbtools/tabrix/logic/ConfigurationCopy.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/TransferRules.h"

#include "common/db/DefaultRows.h"
#include "common/db/TableFile.h"
#include "common/helpers/TextHelpers.h"

#include <vector>

namespace talvo::tabrix {

namespace {}  // namespace

db::Table& ConfigurationCopy::writing(db::Table& table) {
    std::unique_ptr<db::Transaction>& write = writes_[table.filePath()];
    if (!write) write = std::make_unique<db::Transaction>(table);
    return table;
}

void ConfigurationCopy::commit() {
    try {
        for (auto& [path, write] : writes_) write->commit();
    } catch (...) {
        writes_.clear();
        throw;
    }
    writes_.clear();
}

void ConfigurationCopy::copy(const db::StructureTable& table, int originSerial, qint64 serial,
                             const QString& code, int model, QString& dialSet) {
    db::Table* from = tables_.origin(table);
    if (!from || !tables_.originHas(*from, kCustomerSerialColumn)) return;
    const std::vector<db::Record> rows = from->rowsWhere(kCustomerSerialColumn, originSerial);
    if (rows.empty()) return;
    db::Table* to = tables_.destination(table);
    if (!to) tables_.missingTable(table);
    const TableShape& shape = tables_.shapeOf(*to);
    const bool agenda =
        table.fileName.compare(QLatin1String("AGENDA.DB"), Qt::CaseInsensitive) == 0 &&
        model >= 3 && model <= 5;
    const bool telephone =
        table.fileName.compare(QLatin1String("GLTEL_QU.DB"), Qt::CaseInsensitive) == 0;
    if (dialSet.isEmpty() && telephone)
        dialSet = rows.front().toString(QStringLiteral("DesParam")).toUpper();
    if (dialSet.isEmpty() && agenda)
        dialSet = rows.front().toString(QStringLiteral("DesParTelef")).toUpper();
    dialSet = TrimSpaces(dialSet);
    writing(*to);
    for (const db::Record& row : rows) {
        db::Record out;
        for (const auto& [field, value] : row.fields()) {
            if (!shape.has(field) || field.compare(shape.autoIncrement, Qt::CaseInsensitive) == 0)
                continue;
            QVariant written = value;
            if (field.compare(kCustomerSerialColumn, Qt::CaseInsensitive) == 0 ||
                field.compare(QLatin1String("SerialLogger"), Qt::CaseInsensitive) == 0)
                written = serial;
            else if (field.compare(kCustomerCodeColumn, Qt::CaseInsensitive) == 0) {
                if (!KeepsOwnCustomerCode(table.fileName, model, row.toInt(QStringLiteral("Tipo"))))
                    written = code;
            } else if (field.compare(QLatin1String("AssCodice"), Qt::CaseInsensitive) == 0)
                written = code;
            out.set(shape.field(field), written);
        }
        tables_.insert(*to, shape, out);
    }
}

void ConfigurationCopy::copyDialParameterSet(const QString& setName) {
    const QString quessa = QStringLiteral("QUESSA");
    const QString originFolder = TableFolder(tables_.folders().origin, quessa);
    const QString destFolder = TableFolder(tables_.folders().destination, quessa);
    for (const QString& file : {QStringLiteral("AVTEL.DB"), QStringLiteral("RICTONI.DB")})
        if (!db::TableExists(originFolder, file) || !db::TableExists(destFolder, file)) return;
    db::Table destSets = db::Table::open(destFolder, QStringLiteral("AVTEL.DB"));
    if (destSets.seek(QStringLiteral("DesParam"), setName)) return;
    const db::Table originSets = db::Table::open(originFolder, QStringLiteral("AVTEL.DB"));
    const std::optional<db::Record> set = originSets.seek(QStringLiteral("DesParam"), setName);
    if (!set) return;
    const db::Table originTones = db::Table::open(originFolder, QStringLiteral("RICTONI.DB"));
    db::Table destTones = db::Table::open(destFolder, QStringLiteral("RICTONI.DB"));
    const TableShape setShape =
        ReadTableShape(destSets.connection(), QStringLiteral("main"), destSets.name());
    db::Record setRow;
    for (const auto& [field, value] : set->fields())
        if (setShape.has(field) && field.compare(setShape.autoIncrement, Qt::CaseInsensitive) != 0)
            setRow.set(setShape.field(field), value);
    std::vector<db::Record> tones;
    for (db::Record tone :
         originTones.rowsWhere(QStringLiteral("CodParam"), set->value(QStringLiteral("CodParam")),
                               {QStringLiteral("Progres")}))
        tones.push_back(tone);
    db::WriteDialParameterSet(destSets, destTones, setRow, tones);
}

void ConfigurationCopy::replaceAccessCodeTable() {
    const QString file = QStringLiteral("COMUNE.DB");
    const TransferFolders& folders = tables_.folders();
    if (!db::TableExists(folders.origin, file) || !db::TableExists(folders.destination, file))
        return;
    const db::Table from = db::Table::open(folders.origin, file);
    db::Table to = db::Table::open(folders.destination, file);
    const TableShape shape = ReadTableShape(to.connection(), QStringLiteral("main"), to.name());
    db::Transaction write(to);
    to.execute(QStringLiteral("DELETE FROM %1").arg(to.quotedName()));
    from.walk({}, [&](const db::Record& row) {
        db::Record out;
        for (const auto& [field, value] : row.fields())
            if (shape.has(field)) out.set(shape.field(field), value);
        to.insert(out);
        return true;
    });
    write.commit();
}

}  // namespace talvo::tabrix
