#pragma once

#include <QString>

namespace talvo::migrator {

// The updater's settings: .\QUESSA.INI, or .\VURAZ.INI when only that one
// exists, in the current folder.
struct UpdaterSettings {
    QString language = QStringLiteral("English");
    bool changeLevel = true;
};

[[nodiscard]] UpdaterSettings ReadUpdaterSettings(const QString& currentFolder);

}  // namespace talvo::migrator
