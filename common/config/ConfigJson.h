#pragma once

// The configuration file of talvo-cli: the customer header under "Cliente"
// and the image's sections under their own names, each entry with its
// record's field names. Numbers are JSON integers (u8 booleans 0/1,
// `TipoCentrale` 50/51/52), texts strings, `DataUltModifica` ISO 8601,
// `NotaPresente` a JSON boolean.

#include "common/config/ConfigRecords.h"
#include "common/config/ConfigReset.h"
#include "common/config/CustomerHeader.h"

#include <QByteArray>
#include <QString>

namespace talvo::config {

enum class ConfigJsonProblem {
    FileAccess,  // detail: the reason
    Syntax,      // detail: the parser's message with line and column
    NotAnObject,
    NotAnArray,
    NotAText,
    NotAWholeNumber,
    NotABoolean,
    NotADateTime,
    OutOfRange,       // minimum..maximum
    WrongEntryIndex,  // `Progress` differs from the position; maximum: the position
    TooManyEntries,   // maximum: the entries the image holds
    UnknownField,
};

struct ConfigJsonError {
    ConfigJsonProblem problem = ConfigJsonProblem::Syntax;
    QString field;  // "Zone[3].Salca", "Cliente.Nome"; empty for the whole file
    qint64 minimum = 0;
    qint64 maximum = 0;
    QString detail;  // the offending value or the reason

    // One English line that names the field, for a program without texts.
    [[nodiscard]] QString message() const;
};

// The whole configuration, fields in record order, indented; table-like
// sections hold one entry per line.
[[nodiscard]] QByteArray ConfigToJson(const Tag_Cliente& cliente, const Tag_GlobalBuffer& image);

// Reads a configuration. Fields, entries and sections that the text lacks
// take the values of a reset image and header (made from `defaults`); a
// wrong type, a value outside its field's range, an unknown field or too
// many entries refuse the whole text. On failure `cliente` and `image` are
// untouched and *error says why.
bool ConfigFromJson(const QByteArray& text, const ResetSources& defaults, Tag_Cliente& cliente,
                    Tag_GlobalBuffer& image, ConfigJsonError* error = nullptr);

// The same on files (native or backslash paths).
bool WriteConfigJsonFile(const QString& path, const Tag_Cliente& cliente,
                         const Tag_GlobalBuffer& image, ConfigJsonError* error = nullptr);
bool ReadConfigJsonFile(const QString& path, const ResetSources& defaults, Tag_Cliente& cliente,
                        Tag_GlobalBuffer& image, ConfigJsonError* error = nullptr);

}  // namespace talvo::config
