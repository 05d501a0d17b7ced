#include "common/i18n/LanguageTable.h"

#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace talvo::i18n {
namespace {

struct Entry {
    int number;
    qsizetype textFrom;  // index of the text's first character in the line
};

bool AllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "NUMBER=TEXT": the part before the first '=' read as a decimal integer
// without trimming (" 10000" and "10000 " are no keys).
std::optional<Entry> NumberEqualsEntry(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) return std::nullopt;
    const QStringView key = QStringView(line).left(equals);
    const qsizetype digitsFrom = (key.front() == u'-' || key.front() == u'+') ? 1 : 0;
    if (!AllDigits(key.mid(digitsFrom))) return std::nullopt;
    bool ok = false;
    const int number = key.toInt(&ok);
    if (!ok) return std::nullopt;
    return Entry{number, equals + 1};
}

// Five columns of number, blanks allowed only in front of the digits; the
// sixth character separates and is skipped.
std::optional<Entry> FixedColumnsEntry(const QString& line) {
    constexpr qsizetype kNumberWidth = 5;
    if (line.size() < kNumberWidth) return std::nullopt;
    const QStringView key = QStringView(line).left(kNumberWidth);
    qsizetype digitsFrom = 0;
    while (digitsFrom < kNumberWidth && key[digitsFrom] == u' ') ++digitsFrom;
    if (!AllDigits(key.mid(digitsFrom))) return std::nullopt;
    return Entry{key.mid(digitsFrom).toInt(), std::min(line.size(), kNumberWidth + 1)};
}

std::optional<Entry> EntryOf(const QString& line, LanguageFileFormat format) {
    const std::optional<Entry> entry = format == LanguageFileFormat::FixedColumns
                                           ? FixedColumnsEntry(line)
                                           : NumberEqualsEntry(line);
    // Zero is no key in either format (it is what an unreadable number
    // gives).
    if (!entry || entry->number == 0) return std::nullopt;
    return entry;
}

QString KeyOf(int number) { return QString::number(number).rightJustified(5, QLatin1Char('0')); }

}  // namespace

bool LanguageTable::loadFile(const QString& filePath, QString* error, LanguageFileFormat format) {
    clear();
    const std::optional<QStringList> lines = ReadTextLines(NativePath(filePath), error);
    if (!lines) return false;

    // Each text is sorted together with its key, so position k of the index
    // always names text k, whatever the width of the numbers in the file; the
    // stable sort keeps the first of equal numbers first. Non-entries keep an
    // empty key, which sorts first and is never searched.
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(static_cast<std::size_t>(lines->size()));
    for (const QString& line : *lines) {
        const std::optional<Entry> entry = EntryOf(line, format);
        if (entry)
            rows.emplace_back(KeyOf(entry->number), line.mid(entry->textFrom));
        else
            rows.emplace_back(QString(), QString());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    texts_.reserve(static_cast<qsizetype>(rows.size()));
    keyIndex_.reserve(static_cast<qsizetype>(rows.size()));
    for (auto& [key, text] : rows) {
        keyIndex_.append(std::move(key));
        texts_.append(std::move(text));
    }
    return true;
}

std::optional<QString> LanguageTable::findText(int number) const {
    if (number == 0) return std::nullopt;
    const QString key = KeyOf(number);
    const auto found = std::lower_bound(keyIndex_.cbegin(), keyIndex_.cend(), key);
    if (found == keyIndex_.cend() || *found != key) return std::nullopt;
    return texts_.at(found - keyIndex_.cbegin());
}

QString LanguageTable::lookupText(int number) const { return findText(number).value_or(QString()); }

void LanguageTable::clear() {
    texts_.clear();
    keyIndex_.clear();
}

}  // namespace talvo::i18n
