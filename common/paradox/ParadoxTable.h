#pragma once

// Reads Paradox tables (.DB, file versions 3.0 to 7) with their memo files
// (.MB). Index files (.PX, .Xnn, .Ynn) are never needed: every row is in the
// .DB. Nothing is written and nothing is thrown; problems come back as a
// ParadoxError naming the file and what is wrong with it.
//
// Values per field type, a blank field being a null QVariant in every case:
//   A  Alpha            QString (in the table's code page)
//   N  Number, $ Money  double
//   S  Short            qint16
//   I  Long, + AutoInc  qint32
//   D  Date             QDate
//   T  Time             QTime (milliseconds since midnight)
//   @  Timestamp        QDateTime, wall-clock time carried as Qt::UTC
//   L  Logical          bool
//   #  BCD              QString, decimal text with the field's decimals ("-12.50")
//   Y  Bytes            QByteArray (the field's full width)
//   M  Memo, F Formatted memo          QString
//   B  Binary, O OLE, G Graphic        QByteArray

#include "common/paradox/FieldType.h"
#include "common/paradox/ParadoxError.h"
#include "common/paradox/ParadoxHeader.h"
#include "common/paradox/RowReader.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::paradox {

struct OpenOptions {
    // Paradox 3 tables do not record their code page.
    int fallbackCodePage = 437;
};

class ParadoxTable {
public:
    // Reads and checks the header; the rows are read only when asked for.
    [[nodiscard]] static Result<ParadoxTable> open(const QString& path,
                                                   const OpenOptions& options = {});

    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] const std::vector<Field>& fields() const { return header_.fields; }
    // The position of the field called `name` (case-insensitive), or -1.
    [[nodiscard]] int fieldIndex(const QString& name) const;
    // The count the header gives; the rows read may differ in a damaged table.
    [[nodiscard]] qint64 headerRecordCount() const { return header_.recordCount; }
    [[nodiscard]] int codePage() const { return header_.codePage; }
    [[nodiscard]] bool encrypted() const { return header_.encrypted; }
    [[nodiscard]] bool keyed() const { return header_.keyed; }
    [[nodiscard]] int keyFieldCount() const { return header_.keyFieldCount; }
    [[nodiscard]] int fileVersion() const { return header_.fileVersion; }
    [[nodiscard]] int blockSize() const { return header_.blockSize; }

    // A reader streaming the rows; an encrypted table gives an error at once.
    [[nodiscard]] RowReader rows() const;
    // Calls `visit` for each row in turn; the error that stopped the reading,
    // if any (rows before it have been visited).
    std::optional<ParadoxError> forEachRow(
        const std::function<void(const std::vector<QVariant>&)>& visit) const;

private:
    ParadoxTable(QString path, TableHeader header);

    QString path_;
    TableHeader header_;
};

}  // namespace talvo::paradox
