#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "console/log/EventText.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <set>

namespace talvo::console {
namespace {

// Every event the panel logs (codes 0-73) has its own name in each shipped
// language, distinct from the console's other texts.
TEST(ShippedEventTexts, EveryCodeHasItsOwnName) {
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
        i18n::LanguageTable texts;
        test::ScriptedDialogs quiet;
        ASSERT_TRUE(i18n::LoadLanguage(
            texts, test::ResourcesFolder() + QStringLiteral("/language/"), language, quiet));
        std::set<QString> names;
        for (int code = 0; code <= 73; ++code) {
            const QString name = texts.lookupText(i18n::kFirstPanelEventText + code);
            EXPECT_FALSE(name.isEmpty()) << language.toStdString() << " code " << code;
            EXPECT_FALSE(name.contains(QLatin1Char('%')))
                << language.toStdString() << " code " << code << " is a message";
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 74U) << language.toStdString();
        const auto text = [&](int number) { return texts.lookupText(number); };
        EXPECT_EQ(EventText(32, 12, text), texts.lookupText(10932) + QStringLiteral(" [") +
                                               texts.lookupText(10478) + QStringLiteral(" 1]"));
    }
}

}  // namespace
}  // namespace talvo::console
