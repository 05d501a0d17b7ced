#pragma once

#include "common/i18n/LanguageLoading.h"
#include "common/platform/Clock.h"
#include "console/core/ConsoleStartup.h"
#include "console/ui/logic/ConsoleSession.h"
#include "tests/console/ui/MemoryCustomerStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {

// A console state in English over the shipped language files, its
// settings redirected into a scratch folder.
inline void LoadEnglishState(console::ConsoleState& state, Dialogs& dialogs) {
    state.settings.LanguageFolder = ResourcesFolder() + QStringLiteral("/language/");
    state.settings.Language = QStringLiteral("English");
    state.modelNames = DefaultModelNames(HelperBuild::Console);
    ASSERT_TRUE(i18n::LoadLanguage(state.texts, state.settings.LanguageFolder,
                                   state.settings.Language, dialogs));
}

}  // namespace talvo::test
