#include "common/i18n/LanguageTable.h"

#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace talvo::i18n {
namespace {

const QString kNoEntry = QStringLiteral("00000");

// The key of a line: the part before the first '=' read as a decimal integer
// without trimming (" 10000" and "10000 " are no keys). Zero is no key.
std::optional<int> EntryNumber(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) return std::nullopt;
    const QStringView key = QStringView(line).left(equals);
    const qsizetype digitsFrom = (key.front() == u'-' || key.front() == u'+') ? 1 : 0;
    if (digitsFrom == key.size()) return std::nullopt;
    for (qsizetype i = digitsFrom; i < key.size(); ++i)
        if (key[i] < u'0' || key[i] > u'9') return std::nullopt;
    bool ok = false;
    const int number = key.toInt(&ok);
    if (!ok || number == 0) return std::nullopt;
    return number;
}

QString KeyOf(int number) { return QString::number(number).rightJustified(5, QLatin1Char('0')); }

}  // namespace

bool LanguageTable::loadFile(const QString& filePath, QString* error) {
    clear();
    const std::optional<QStringList> lines = ReadTextLines(NativePath(filePath), error);
    if (!lines) return false;

    // Each line is sorted together with its key, so position k of the index
    // always names line k, whatever the width of the numbers in the file.
    // Non-entries keep an empty key, which sorts first and is never searched.
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(static_cast<std::size_t>(lines->size()));
    for (const QString& line : *lines) {
        const std::optional<int> number = EntryNumber(line);
        if (number)
            rows.emplace_back(KeyOf(*number), line);
        else
            rows.emplace_back(QString(), kNoEntry);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    lines_.reserve(static_cast<qsizetype>(rows.size()));
    keyIndex_.reserve(static_cast<qsizetype>(rows.size()));
    for (auto& [key, line] : rows) {
        keyIndex_.append(std::move(key));
        lines_.append(std::move(line));
    }
    return true;
}

QString LanguageTable::lookupText(int number) const {
    const QString key = KeyOf(number);
    const auto found = std::lower_bound(keyIndex_.cbegin(), keyIndex_.cend(), key);
    if (found == keyIndex_.cend() || *found != key) return {};

    const QString& line = lines_.at(found - keyIndex_.cbegin());
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) return {};
    bool ok = false;
    const int lineNumber = line.left(equals).trimmed().toInt(&ok);
    if (!ok || lineNumber != number) return {};
    return line.mid(equals + 1);
}

void LanguageTable::clear() {
    lines_.clear();
    keyIndex_.clear();
}

}  // namespace talvo::i18n
