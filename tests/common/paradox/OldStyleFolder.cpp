#include "tests/common/paradox/OldStyleFolder.h"

#include "tests/common/paradox/FieldEncoding.h"
#include "tests/common/paradox/ParadoxWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace talvo::paradox::testing {
namespace {

FieldLayout LayoutOf(const db::StructureFieldRow& field) {
    const QString type = field.type.toUpper();
    if (type == QLatin1String("CHAR") || type == QLatin1String("VARCHAR"))
        return {field.name, 'A', std::clamp(field.length, 1, 255)};
    if (type == QLatin1String("SMALLINT")) return {field.name, 'S'};
    if (type == QLatin1String("INTEGER")) return {field.name, 'I'};
    if (type == QLatin1String("AUTOINC")) return {field.name, '+'};
    if (type == QLatin1String("LOGICAL")) return {field.name, 'L'};
    if (type == QLatin1String("TIMESTAMP")) return {field.name, '@'};
    if (type == QLatin1String("DATE")) return {field.name, 'D'};
    if (type == QLatin1String("TIME")) return {field.name, 'T'};
    if (type == QLatin1String("MEMO")) return {field.name, 'M', 10};
    if (type == QLatin1String("BYTES")) return {field.name, 'Y', std::max(field.length, 1)};
    if (type == QLatin1String("BLOB") || type == QLatin1String("GRAPHIC"))
        return {field.name, 'B', 10};
    return {field.name, 'N'};  // FLOAT, NUMERIC, MONEY, BCD
}

int FieldWidth(const FieldLayout& field) { return RecordWidth(field.type, field.size); }

// Rows each customer has in a customer table; -1 for the tables that hold a
// single row of their own, 0 for the work tables.
int RowsPerCustomer(const QString& relative, const OldStyleFolderOptions& options) {
    static const std::map<QString, int> kSections{
        {QStringLiteral("talvo/zone.db"), 25},      {QStringLiteral("talvo/uscite.db"), 1},
        {QStringLiteral("talvo/centrale.db"), 1},   {QStringLiteral("talvo/estinzione.db"), 2},
        {QStringLiteral("talvo/espansione.db"), 2}, {QStringLiteral("talvo/stazioni.db"), 4},
        {QStringLiteral("talvo/lcd.db"), 4},        {QStringLiteral("talvo/sinottici.db"), 4}};
    const QString key = relative.toLower();
    if (key == QLatin1String("clienti.db")) return 1;
    if (key == QLatin1String("talvo/logger.db")) return options.eventsPerCustomer;
    if (key == QLatin1String("talvo/ispezioni.db") || key == QLatin1String("talvo/occasionale.db"))
        return options.registerLinesPerCustomer;
    const auto section = kSections.find(key);
    if (section != kSections.end()) return section->second;
    return key.startsWith(QLatin1String("temp/")) ? 0 : -1;
}

// A value for any field, varied by customer, entry and field position;
// every seventh text is blank so blanks travel too.
QVariant GenericValue(const FieldLayout& field, int serial, int entry, int position) {
    const int seed = serial * 31 + entry * 7 + position;
    switch (field.type) {
        case 'A':
            if (seed % 7 == 0) return {};
            return QStringLiteral("Città %1/%2").arg(serial).arg(entry).left(field.size);
        case 'S':
            return seed % 200;
        case 'I':
        case '+':
            return seed;
        case 'L':
            return seed % 2 == 0;
        case '@':
            return QDateTime(QDate(2001, 1, 1).addDays(seed % 7000),
                             QTime(0, 0).addSecs((seed * 37) % 86400), Qt::UTC);
        case 'D':
            return QDate(1996, 5, 4).addDays(seed % 9000);
        case 'T':
            return QTime(0, 0).addMSecs((seed * 997) % 86400000);
        case 'M':
            return QStringLiteral("Nota %1").arg(seed);
        case 'Y':
        case 'B':
            return QByteArray(1, static_cast<char>(seed % 251));
        default:
            return seed / 4.0;
    }
}

bool IsField(const FieldLayout& field, const char* name) {
    return field.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::vector<QVariant> CustomerRow(const std::vector<FieldLayout>& fields, int serial, int index) {
    std::vector<QVariant> row;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const FieldLayout& field = fields[f];
        if (IsField(field, "SerialCli"))
            row.emplace_back(serial);
        else if (IsField(field, "Nome"))
            row.emplace_back(
                QStringLiteral("Cliente %1 Società").arg(index, 5, 10, QLatin1Char('0')));
        else if (IsField(field, "CodiceCliente"))
            row.emplace_back(QStringLiteral("%1").arg(index % 10000, 4, 10, QLatin1Char('0')));
        else if (IsField(field, "TipoCentrale"))
            row.emplace_back(51);
        else if (IsField(field, "Note"))
            // Long enough for the memo file on every third customer.
            row.emplace_back(index % 3 == 0
                                 ? QStringLiteral("Impianto con nota lunga. ").repeated(8)
                                 : QStringLiteral("breve"));
        else
            row.push_back(GenericValue(field, serial, 0, static_cast<int>(f)));
    }
    return row;
}

std::vector<QVariant> EntryRow(const std::vector<FieldLayout>& fields, int serial, int entry) {
    std::vector<QVariant> row;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const FieldLayout& field = fields[f];
        if (IsField(field, "SerialCli"))
            row.emplace_back(serial);
        else if (IsField(field, "Progress"))
            row.emplace_back(entry);
        else if (field.type == 'S' || field.type == 'I' || field.type == '+')
            // 0 or 1 fits every integer field of a configuration entry (flags
            // included), so the customer loads after the import.
            row.emplace_back((serial + entry + static_cast<int>(f)) % 2);
        else
            row.push_back(GenericValue(field, serial, entry, static_cast<int>(f)));
    }
    return row;
}

}  // namespace

OldStyleRowCounts WriteOldStyleFolder(const QString& dataFolder,
                                      const db::StructureDescription& description,
                                      const OldStyleFolderOptions& options) {
    OldStyleRowCounts counts;
    for (const db::StructureTable& table : description.tables) {
        const QString relative =
            table.path.isEmpty() ? table.fileName : table.path + QLatin1Char('/') + table.fileName;
        const bool customers =
            relative.compare(QLatin1String("Clienti.DB"), Qt::CaseInsensitive) == 0;
        TableLayout layout;
        layout.tableName = QFileInfo(table.fileName).completeBaseName();
        int recordSize = 0;
        for (const db::StructureFieldRow& field : table.fields) {
            if (customers && field.name == kFieldMissingFromLegacy) continue;
            layout.fields.push_back(LayoutOf(field));
            recordSize += FieldWidth(layout.fields.back());
        }
        if (customers) {
            layout.fields.push_back({kLegacyOnlyField, 'A', 20});
            recordSize += 20;
        }
        while (layout.blockSizeKiB < 32 && layout.blockSizeKiB * 1024 < recordSize * 4 + 6)
            layout.blockSizeKiB *= 2;

        const int perCustomer = RowsPerCustomer(relative, options);
        if (perCustomer < 0) layout.rows.push_back(EntryRow(layout.fields, 1, 1));
        for (int i = 0; i < options.customers && perCustomer > 0; ++i) {
            const int serial = options.firstSerial + 2 * i;
            for (int entry = 0; entry < perCustomer; ++entry)
                layout.rows.push_back(customers ? CustomerRow(layout.fields, serial, i)
                                                : EntryRow(layout.fields, serial, entry));
        }
        const QString folder =
            table.path.isEmpty() ? dataFolder : dataFolder + QLatin1Char('/') + table.path;
        QDir().mkpath(folder);
        WriteTable(folder, layout.tableName, layout);
        counts[relative] = static_cast<qint64>(layout.rows.size());
    }
    return counts;
}

}  // namespace talvo::paradox::testing
