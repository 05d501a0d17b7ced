#pragma once

#include <QString>
#include <QStringList>

namespace talvo::i18n {

// A line-numbered language file of the database tools: text n is line n,
// counted from 0. The file is <language>.<extension> in the language's
// folder, looked for first below the installation and then in the shipped
// resources.
class LineTexts {
public:
    // Loads <base>\LANGUAGE\<language>\<language>.<extension>, else the copy
    // under <resources>\language. False (nothing loaded) when neither can be
    // read or `language` is not a plain folder name.
    bool load(const QString& baseFolder, const QString& resourcesFolder, const QString& language,
              const QString& extension);
    [[nodiscard]] bool loaded() const { return loaded_; }
    // The file that was read, for failure texts.
    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] int size() const { return static_cast<int>(lines_.size()); }
    // Line `number`, or `fallback` when the file was not loaded or is too short.
    [[nodiscard]] QString text(int number, const QString& fallback = {}) const;

private:
    QStringList lines_;
    QString path_;
    bool loaded_ = false;
};

}  // namespace talvo::i18n
