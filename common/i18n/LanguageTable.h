#pragma once

#include <QString>
#include <QStringList>

namespace talvo::i18n {

// The console's numbered texts of one language, loaded from
// LANGUAGE\<L>\<L>.ln5. Lookups use a sorted key index: one binary search
// and one line split per lookup.
class LanguageTable {
public:
    // Clears the table and loads `filePath` (native or backslash notation).
    // On failure the table stays empty, false is returned and *error names
    // the file and the reason.
    bool loadFile(const QString& filePath, QString* error = nullptr);

    // The text of entry `number`, or an empty string when there is none.
    [[nodiscard]] QString lookupText(int number) const;

    void clear();
    [[nodiscard]] bool isEmpty() const { return lines_.isEmpty(); }

private:
    // Sorted together by key, so keyIndex_[k] is always the key of lines_[k]
    // (also for numbers of other than five digits). Non-entries are kept as
    // "00000" with an empty key, which no lookup searches.
    QStringList lines_;
    QStringList keyIndex_;  // numbers padded to five digits, sorted
};

}  // namespace talvo::i18n
