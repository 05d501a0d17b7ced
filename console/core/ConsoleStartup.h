#pragma once

#include "common/helpers/ModelTable.h"
#include "common/helpers/Personalisation.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"

#include <QDate>
#include <QString>

namespace talvo::console {

inline constexpr auto kApplicationTitle = "Talvo Console";
inline constexpr auto kObsoleteDataMessage =
    "Obsolete data structure. Run Update Database utility!";
// Written by the database updater once the data folder is current.
inline constexpr auto kDataMarkerFile = "Data\\altflag.540";

// The records the console keeps for the whole run. The two configuration
// images live beside them, with the configuration model.
struct ConsoleState {
    ConsoleSettings settings;
    i18n::LanguageTable texts;
    ModelNameTable modelNames;
    Personalisation personalisation;

    // Display name of the current panel type.
    [[nodiscard]] QString currentModelName() const;
};

struct StartupEnvironment {
    QString currentFolder;
    QString systemLanguageName;
    QDate today;
    Dialogs* dialogs = nullptr;  // required
};

// The first start-up stage: stored settings, advanced mode, language folder
// and language, panel model names. Touches no database.
void LoadConsoleState(ConsoleState& state, const StartupEnvironment& environment);

// False when the data folder has not been brought to the current structure;
// the console must then end with kObsoleteDataMessage.
[[nodiscard]] bool DataStructureCurrent(const QString& currentFolder);

}  // namespace talvo::console
