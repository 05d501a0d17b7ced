#include "common/platform/IniFile.h"

#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace talvo {
namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsEntry(const auto& entry) { return !entry.key.isEmpty(); }

bool BreaksTheLine(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QChar(0));
}

}  // namespace

IniFile::IniFile(const QString& path) : path_(NativePath(path)) {
    if (!QFileInfo::exists(path_)) return;
    auto text = ReadTextFile(path_, &error_);
    if (!text) {
        loaded_ = false;
        return;
    }
    parse(*text);
}

void IniFile::parse(const QString& text) {
    sections_.clear();
    preamble_.clear();
    Section* current = nullptr;
    for (const QString& raw : SplitLines(text)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &sectionForWrite(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const auto eq = line.indexOf(QLatin1Char('='));
        const bool comment = line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
        if (current == nullptr) {
            preamble_.append(raw);
            continue;
        }
        const QString key = comment || eq <= 0 ? QString() : line.left(eq).trimmed();
        // A repeated key keeps its first value, as the system's INI reader
        // does; the later line stays in the file as it was.
        const bool repeated =
            !key.isEmpty() && std::any_of(current->entries.begin(), current->entries.end(),
                                          [&](const Entry& e) { return SameName(e.key, key); });
        if (key.isEmpty() || repeated)
            current->entries.push_back({{}, {}, raw});
        else
            current->entries.push_back({key, line.mid(eq + 1).trimmed(), raw});
    }
}

QString IniFile::toText() const {
    QStringList lines = preamble_;
    for (const Section& section : sections_) {
        // A blank line between sections; the lines before the first section
        // are the file's own and stay as they were.
        if (&section != &sections_.front() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section.name + QLatin1Char(']'));
        for (const Entry& entry : section.entries) lines.append(entry.text);
    }
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameName(s.name, name); });
    return it == sections_.end() ? nullptr : &*it;
}

IniFile::Section& IniFile::sectionForWrite(const QString& name) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameName(s.name, name); });
    if (it != sections_.end()) return *it;
    sections_.push_back({name, {}});
    return sections_.back();
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (s == nullptr) return nullptr;
    auto it = std::find_if(s->entries.begin(), s->entries.end(),
                           [&](const Entry& e) { return IsEntry(e) && SameName(e.key, key); });
    return it == s->entries.end() ? nullptr : &*it;
}

bool IniFile::hasSection(const QString& section) const { return findSection(section) != nullptr; }

bool IniFile::hasValue(const QString& section, const QString& key) const {
    return findEntry(section, key) != nullptr;
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const Section& s : sections_) names << s.name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (IsEntry(e)) names << e.key;
    return names;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const Entry* e = findEntry(section, key);
    return e ? e->value : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const Entry* e = findEntry(section, key);
    if (e == nullptr) return defaultValue;
    QString text = e->value;
    bool ok = false;
    int value = 0;
    if (text.startsWith(QLatin1Char('$')))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString where = QStringLiteral("%1: %2 in section [%3]").arg(path_, key, section);
    if (BreaksTheLine(section) || BreaksTheLine(key) || BreaksTheLine(value)) {
        refused_ = where + QStringLiteral(": a line break cannot be written into an INI value");
        return false;
    }
    const QString name = key.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || name.startsWith(QLatin1Char('[')) ||
        name.startsWith(QLatin1Char(';')) || name.startsWith(QLatin1Char('#'))) {
        refused_ = where + QStringLiteral(": not a key an INI file can hold");
        return false;
    }
    Section& s = sectionForWrite(section);
    const QString text = key + QLatin1Char('=') + value;
    auto it = std::find_if(s.entries.begin(), s.entries.end(),
                           [&](const Entry& e) { return IsEntry(e) && SameName(e.key, key); });
    if (it != s.entries.end()) {
        if (it->value != value) *it = {it->key, value, it->key + QLatin1Char('=') + value};
        return true;
    }
    // After the last entry, so that a section's trailing blank lines and
    // comments stay where they were.
    auto last = std::find_if(s.entries.rbegin(), s.entries.rend(),
                             [](const Entry& e) { return IsEntry(e); });
    s.entries.insert(last.base(), {key, value, text});
    return true;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section) {
    std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameName(s.name, section); });
    if (it == sections_.end()) return;
    std::erase_if(it->entries, [&](const Entry& e) { return IsEntry(e) && SameName(e.key, key); });
}

bool IniFile::save(QString* error) const {
    if (path_.isEmpty()) {
        if (error) *error = QStringLiteral("INI file has no path");
        return false;
    }
    if (!refused_.isEmpty()) {
        if (error) *error = refused_;
        return false;
    }
    const QString text = toText();
    if (QFileInfo(path_).isFile()) {
        const std::optional<QString> onDisk = ReadTextFile(path_);
        if (onDisk && *onDisk == text) return true;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return WriteTextFile(path_, text, error);
}

}  // namespace talvo
