#pragma once

#include "common/i18n/LanguageFileKind.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::i18n {

// The numbered texts of one language, loaded from one language file
// (LANGUAGE\<L>\<L>.ln5 for the console, .ln6 for the monitor). Lookups
// use a sorted key index: one binary search per lookup. Of two lines with
// the same number the first in the file wins.
class LanguageTable {
public:
    // Clears the table and loads `filePath` (native or backslash notation),
    // whose lines are read as `format` says. On failure the table stays
    // empty, false is returned and *error names the file and the reason.
    bool loadFile(const QString& filePath, QString* error = nullptr,
                  LanguageFileFormat format = LanguageFileFormat::NumberEquals);

    // The text of entry `number`, or an empty string when there is none.
    [[nodiscard]] QString lookupText(int number) const;
    // The text of entry `number`, or nothing when no line has that number
    // (so a caller can keep its own text; an empty entry is still an entry).
    [[nodiscard]] std::optional<QString> findText(int number) const;

    void clear();
    [[nodiscard]] bool isEmpty() const { return texts_.isEmpty(); }

private:
    // Sorted together by key, so keyIndex_[k] is always the key of texts_[k]
    // (also for numbers of other than five digits). Non-entries are kept
    // with an empty key, which no lookup searches.
    QStringList texts_;
    QStringList keyIndex_;  // numbers padded to five digits, sorted
};

}  // namespace talvo::i18n
