#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo {

// An INI file held in memory. Section and key names compare without regard
// to case and keep the order in which they first appeared; values and names
// are trimmed of blanks when read. A missing value gives the caller's
// default. Booleans are written "1"/"0" and read as "non-zero integer".
// Comment lines (';' or '#') and lines outside a section are dropped on save.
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

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Writes the file atomically, creating its folder when needed.
    bool save(QString* error = nullptr) const;

private:
    struct Entry {
        QString key;
        QString value;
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
    std::vector<Section> sections_;
};

}  // namespace talvo
