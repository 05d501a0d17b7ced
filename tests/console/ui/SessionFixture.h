#pragma once

#include "MemoryCustomerStore.h"
#include "ScriptedDialogs.h"
#include "TestFolders.h"
#include "core/ConsoleStartup.h"
#include "core/LanguageLoading.h"
#include "platform/Clock.h"
#include "ui/logic/ConsoleSession.h"

#include <gtest/gtest.h>

namespace talvo::test {

// A console state in English over the shipped language files, its
// settings redirected into a scratch folder.
inline void LoadEnglishState(ConsoleState& state, Dialogs& dialogs) {
    state.settings.LanguageFolder = ResourcesFolder() + QStringLiteral("/language/");
    state.settings.Language = QStringLiteral("English");
    state.modelNames = DefaultModelNames(HelperBuild::Console);
    ASSERT_TRUE(
        LoadLanguage(state.texts, state.settings.LanguageFolder, state.settings.Language, dialogs));
}

}  // namespace talvo::test
