#include "console/log/MaintenanceRegister.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"
#include "common/i18n/ConsoleText.h"
#include "console/log/LogLines.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <utility>

namespace talvo::console {

namespace {

// Dates are stored as the ISO text of their midnight, as the event log
// stores its moments, so they order and compare as the dates do.
QString StoredDate(QDate date) { return QDateTime(date, QTime(0, 0)).toString(Qt::ISODate); }
// Also a bare ISO date, as a date-only value of another program arrives.
std::optional<QDate> DateOfStored(const QVariant& value) {
    const QString text = value.toString();
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid()) return moment.date();
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (day.isValid()) return day;
    return std::nullopt;
}

QString ColumnList(const RegisterLayout& layout) {
    return layout.columns[0] + QStringLiteral(", ") + layout.columns[1] + QStringLiteral(", ") +
           layout.columns[2];
}

qint64 CustomerRows(const db::Table& table, int serialCli) {
    qint64 rows = 0;
    table.select(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SerialCli = ?").arg(table.quotedName()),
        {serialCli}, [&](const QSqlQuery& row) {
            rows = row.value(0).toLongLong();
            return false;
        });
    return rows;
}

}  // namespace

const RegisterLayout& LayoutOf(RegisterKind kind) {
    static const RegisterLayout inspections{
        QStringLiteral("Ispezioni.DB"),
        {QStringLiteral("Descrizione"), QStringLiteral("Annotazioni"), QStringLiteral("Deficenze")},
        {i18n::kDescriptionColumnText, i18n::kInspectionNotesText,
         i18n::kInspectionDeficienciesText},
        i18n::kInspectionsTitleText,
        i18n::kDeleteInspectionsCaptionText};
    static const RegisterLayout occasional{
        QStringLiteral("Occasionale.DB"),
        {QStringLiteral("Guasto"), QStringLiteral("Sostituiti"), QStringLiteral("Altro")},
        {i18n::kInterventionFaultText, i18n::kInterventionReplacedText,
         i18n::kInterventionOtherText},
        i18n::kOccasionalTitleText,
        i18n::kDeleteOccasionalCaptionText};
    return kind == RegisterKind::Inspections ? inspections : occasional;
}

QString RegisterDateText(QDate date, const QLocale& locale) {
    return date.isValid() ? locale.toString(date, FourDigitYearDateFormat(locale)) : QString();
}

std::optional<QDate> RegisterDateOfText(const QString& text, const QLocale& locale) {
    // Day and month with one or two digits (names stay names); the year
    // only with four, so a date is never read a century off.
    QString format = FourDigitYearDateFormat(locale);
    static const QRegularExpression days(QStringLiteral("(?<!d)d{1,2}(?!d)"));
    static const QRegularExpression months(QStringLiteral("(?<!M)M{1,2}(?!M)"));
    format.replace(days, QStringLiteral("d")).replace(months, QStringLiteral("M"));
    const QString typed = text.trimmed();
    QDate date = locale.toDate(typed, format);
    // ISO (2026-12-04) is a date in every locale, the C locale included.
    if (!date.isValid()) date = QDate::fromString(typed, QStringLiteral("yyyy-M-d"));
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::vector<RegisterRow> RegisterRowsOfLines(std::span<const RegisterLine> lines,
                                             const QLocale& locale) {
    std::vector<RegisterRow> rows;
    rows.reserve(lines.size());
    for (const RegisterLine& line : lines)
        rows.push_back({RegisterDateText(line.date, locale), line.texts});
    return rows;
}

RegisterSave RegisterLinesOfRows(std::span<const RegisterRow> rows, const QLocale& locale) {
    RegisterSave save;
    int number = 0;
    for (const RegisterRow& row : rows) {
        ++number;
        if (row.date.trimmed().isEmpty()) continue;
        const std::optional<QDate> date = RegisterDateOfText(row.date, locale);
        if (!date) {
            save.fault = RegisterRowFault{RegisterRowFault::Kind::NotADate, number, row.date};
            break;
        }
        for (const QString& text : row.texts) {
            if (text.size() > kRegisterTextLimit) {
                save.fault = RegisterRowFault{RegisterRowFault::Kind::TextTooLong, number, text};
                break;
            }
        }
        if (save.fault) break;
        save.lines.push_back({*date, row.texts});
    }
    if (save.fault) save.lines.clear();
    return save;
}

RegisterStore::RegisterStore(QString dataPath, RegisterKind kind)
    : folder_(std::move(dataPath) + QStringLiteral("\\Talvo")), kind_(kind) {}

std::vector<RegisterLine> RegisterStore::load(int serialCli) const {
    const RegisterLayout& layout = LayoutOf(kind_);
    const db::Table table = db::Table::open(folder_, layout.table);
    std::vector<RegisterLine> lines;
    table.select(QStringLiteral("SELECT Data, %1 FROM %2 WHERE SerialCli = ? "
                                "ORDER BY Data, Progress")
                     .arg(ColumnList(layout), table.quotedName()),
                 {serialCli}, [&](const QSqlQuery& row) {
                     const std::optional<QDate> date = DateOfStored(row.value(0));
                     // Shown without its date the line would be dropped by
                     // the next save: refuse rather than lose it.
                     if (!date)
                         throw db::DatabaseError(
                             QStringLiteral("%1: a line of customer %2 has a date that cannot "
                                            "be read (%3).")
                                 .arg(layout.table)
                                 .arg(serialCli)
                                 .arg(row.value(0).toString()));
                     lines.push_back({*date,
                                      {row.value(1).toString(), row.value(2).toString(),
                                       row.value(3).toString()}});
                     return true;
                 });
    return lines;
}

void RegisterStore::replace(int serialCli, std::span<const RegisterLine> lines) {
    const RegisterLayout& layout = LayoutOf(kind_);
    for (const RegisterLine& line : lines) {
        if (!line.date.isValid())
            throw db::DatabaseError(QStringLiteral("A register line without a date."));
        for (const QString& text : line.texts)
            if (text.size() > kRegisterTextLimit)
                throw db::DatabaseError(
                    QStringLiteral("A register text is longer than %1 characters.")
                        .arg(kRegisterTextLimit));
    }
    db::Table table = db::Table::open(folder_, layout.table);
    db::Transaction transaction(table);
    table.execute(QStringLiteral("DELETE FROM %1 WHERE SerialCli = ?").arg(table.quotedName()),
                  {serialCli});
    const QString insert =
        QStringLiteral("INSERT INTO %1 (SerialCli, Progress, Data, %2) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(table.quotedName(), ColumnList(layout));
    int progress = 0;
    for (const RegisterLine& line : lines)
        table.execute(insert, {serialCli, ++progress, StoredDate(line.date), line.texts[0],
                               line.texts[1], line.texts[2]});
    if (CustomerRows(table, serialCli) != static_cast<qint64>(lines.size()))
        throw db::DatabaseError(
            QStringLiteral("%1: the register lines were not all stored.").arg(layout.table));
    transaction.commit();
}

int RegisterStore::countDays(int serialCli, QDate from, QDate to) const {
    const db::Table table = db::Table::open(folder_, LayoutOf(kind_).table);
    int count = 0;
    table.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SerialCli = ? AND "
                                "substr(Data, 1, 10) >= ? AND substr(Data, 1, 10) <= ?")
                     .arg(table.quotedName()),
                 {serialCli, from.toString(Qt::ISODate), to.toString(Qt::ISODate)},
                 [&](const QSqlQuery& row) {
                     count = row.value(0).toInt();
                     return false;
                 });
    return count;
}

int RegisterStore::removeDays(int serialCli, QDate from, QDate to) {
    db::Table table = db::Table::open(folder_, LayoutOf(kind_).table);
    db::Transaction transaction(table);
    const qint64 before = CustomerRows(table, serialCli);
    // By the day part of the stored text, so a line stored as a bare date
    // or with a time of day goes with its day (whole days, 00:00 to 23:59).
    table.execute(QStringLiteral("DELETE FROM %1 WHERE SerialCli = ? AND substr(Data, 1, 10) >= ? "
                                 "AND substr(Data, 1, 10) <= ?")
                      .arg(table.quotedName()),
                  {serialCli, from.toString(Qt::ISODate), to.toString(Qt::ISODate)});
    const qint64 after = CustomerRows(table, serialCli);
    transaction.commit();
    return static_cast<int>(before - after);
}

}  // namespace talvo::console
