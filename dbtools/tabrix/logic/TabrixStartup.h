#pragma once

#include <QString>

namespace talvo::tabrix {

// TABRIX.INI in the program folder.
struct TabrixSettings {
    QString language = QStringLiteral("Italiano");
    QString helpDefault = QStringLiteral("English");
    bool changeLevel = true;  // [Advanced] ChangeLevel
};

[[nodiscard]] TabrixSettings ReadTabrixSettings(const QString& programFolder);
// Keeps the language chosen in the language dialog for the next start.
bool StoreTabrixLanguage(const QString& programFolder, const QString& language,
                         QString* error = nullptr);

// The folders the manager derives at start, each ending with '\'.
struct TabrixFolders {
    QString program;
    QString language;   // LANGUAGE\<language>\ of the program folder
    QString operators;  // Data\ (holds users.db)
    QString dataRoot;   // the program folder, or its DATA when that exists
};

[[nodiscard]] TabrixFolders DeriveTabrixFolders(const QString& programFolder,
                                                const QString& language);

// The file whose presence lets the manager start: DATA\Clienti.db when the
// program's title names TABRIX in any letter case, else DATA\altflag.520.
[[nodiscard]] QString StartupCheckFile(const QString& programFolder, const QString& title);

}  // namespace talvo::tabrix
