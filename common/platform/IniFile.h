#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo {

// An INI file held in memory. Section and key names compare without regard
// to case and keep the order in which they first appeared; values and names
// are trimmed of blanks when read. A missing value gives the caller's
// default. Booleans are written "1"/"0" and read as "non-zero integer".
// Comments, blank lines and lines outside a section are kept as they are;
// an entry that was not written keeps its own spelling.
class IniFile {
public:
    IniFile() = default;
    // Loads `path` (native or backslash notation) when it exists; a missing
    // file is an empty INI. save() writes back to the same path.
    explicit IniFile(const QString& path);

    [[nodiscard]] const QString& path() const { return path_; }
    // False only when the file exists but could not be read.
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] const QString& errorString() const { return error_; }

    void parse(const QString& text);
    [[nodiscard]] QString toText() const;

    [[nodiscard]] bool hasSection(const QString& section) const;
    [[nodiscard]] bool hasValue(const QString& section, const QString& key) const;
    [[nodiscard]] QStringList sections() const;
    [[nodiscard]] QStringList keys(const QString& section) const;

    [[nodiscard]] QString readString(const QString& section, const QString& key,
                                     const QString& defaultValue = {}) const;
    [[nodiscard]] int readInteger(const QString& section, const QString& key,
                                  int defaultValue) const;
    [[nodiscard]] bool readBool(const QString& section, const QString& key,
                                bool defaultValue) const;

    // A name or value with a line break (or a NUL) would split into other
    // entries or sections when read back: it is refused, returns false and
    // makes save() fail naming it.
    bool writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Writes the file atomically, creating its folder when needed; a file
    // that already holds this text is left untouched.
    bool save(QString* error = nullptr) const;

private:
    // One line of a section: an entry (key not empty) or a line kept as it
    // was read (comment, blank line, a repeated key).
    struct Entry {
        QString key;
        QString value;
        QString text;  // the line as written to the file
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    [[nodiscard]] const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    [[nodiscard]] const Entry* findEntry(const QString& section, const QString& key) const;

    QString path_;
    bool loaded_ = true;
    QString error_;
    QString refused_;       // why the last refused write makes save() fail
    QStringList preamble_;  // lines before the first section
    std::vector<Section> sections_;
};

}  // namespace talvo
