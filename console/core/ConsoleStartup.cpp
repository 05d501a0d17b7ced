#include "console/core/ConsoleStartup.h"

#include "common/helpers/TextHelpers.h"
#include "common/i18n/LanguageLoading.h"
#include "common/platform/NativePath.h"
#include "console/core/AdvancedMode.h"
#include "console/core/SettingsStore.h"

namespace talvo::console {

QString ConsoleState::currentModelName() const {
    return ModelName(modelNames, settings.TipoCentrale);
}

void LoadConsoleState(ConsoleState& state, const StartupEnvironment& environment) {
    Dialogs& dialogs = *environment.dialogs;
    const QString& here = environment.currentFolder;
    ConsoleSettings& s = state.settings;

    state.texts.clear();
    ReadStoredSettings(s, here);
    s.AdvancedMode = ReadAdvancedMode(JoinPath(here, QString::fromLatin1(kConsoleIniFile)),
                                      environment.today, dialogs);
    s.LanguageFolder = JoinPath(JoinPath(here, QStringLiteral("LANGUAGE")), QString());

    // The language becomes a folder and file name: anything but a plain
    // folder name is treated as no language at all.
    if (!IsPlainName(s.Language))
        s.Language = i18n::DetectLanguage(s.LanguageFolder, environment.systemLanguageName);
    i18n::LoadLanguage(state.texts, s.LanguageFolder, s.Language, dialogs);

    ReadPersonalisation(HelperBuild::Console, here, state.modelNames, state.personalisation);
}

bool DataStructureCurrent(const QString& currentFolder) {
    return FileExists(JoinPath(currentFolder, QString::fromLatin1(kDataMarkerFile)));
}

}  // namespace talvo::console
