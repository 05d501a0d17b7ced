#include "dbtools/migrator/ImportReportText.h"

#include <QDir>

namespace talvo::migrator {
namespace {

// English wording when the language file lacks a line, so that a report is
// never written without its numbers.
QString Text(const UpdaterTexts& texts, UpdaterText number, const char* fallback) {
    return texts.text(number, QString::fromUtf8(fallback));
}

void AppendProblem(const TableImport& table, const UpdaterTexts& texts, QStringList& lines) {
    switch (table.problem) {
        case ImportProblem::None:
            return;
        case ImportProblem::Unreadable:
            lines.append(Text(texts, UpdaterText::ImportUnreadable, "  could not be read: %1")
                             .arg(table.detail));
            return;
        case ImportProblem::Encrypted:
            lines.append(Text(texts, UpdaterText::ImportEncrypted, "  encrypted, not read"));
            return;
        case ImportProblem::WriteFailed:
            lines.append(Text(texts, UpdaterText::ImportWriteFailed, "  could not be written: %1")
                             .arg(table.detail));
            return;
        case ImportProblem::TargetNotEmpty:
            lines.append(Text(texts, UpdaterText::ImportTargetNotEmpty, "  new table not empty"));
            return;
        case ImportProblem::CountMismatch:
            lines.append(Text(texts, UpdaterText::ImportCountMismatch, "  row counts differ"));
            return;
        case ImportProblem::HeaderCountDiffers:
            lines.append(Text(texts, UpdaterText::ImportHeaderCountDiffers, "  header count %1")
                             .arg(table.headerCount));
            return;
    }
}

}  // namespace

QStringList ImportReportLines(const ImportReport& report, const UpdaterTexts& texts) {
    QStringList lines;
    lines.append(Text(texts, UpdaterText::ImportReportTitle, "Import; originals in %1")
                     .arg(QDir::toNativeSeparators(report.originalsFolder)));
    for (const TableImport& table : report.tables) {
        lines.append(Text(texts, UpdaterText::ImportTableCounts, "%1: %2 read, %3 written")
                         .arg(table.table)
                         .arg(table.rowsRead)
                         .arg(table.rowsWritten));
        if (!table.droppedFields.isEmpty())
            lines.append(Text(texts, UpdaterText::ImportFieldsDropped, "  dropped: %1")
                             .arg(table.droppedFields.join(QStringLiteral(", "))));
        if (!table.defaultedFields.isEmpty())
            lines.append(Text(texts, UpdaterText::ImportFieldsDefaulted, "  defaulted: %1")
                             .arg(table.defaultedFields.join(QStringLiteral(", "))));
        AppendProblem(table, texts, lines);
    }
    for (const QString& table : report.unknownTables)
        lines.append(Text(texts, UpdaterText::ImportUnknownTable, "%1: not in the structure")
                         .arg(QDir::toNativeSeparators(table)));
    lines.append(report.complete()
                     ? Text(texts, UpdaterText::ImportComplete, "Every row arrived.")
                     : Text(texts, UpdaterText::ImportIncomplete, "The import is not complete."));
    return lines;
}

}  // namespace talvo::migrator
