#include "common/config/ConfigReset.h"
#include "common/i18n/LanguageTable.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <memory>

namespace talvo {
namespace {

// The default descriptions come from the shipped language files.
TEST(DefaultNames, EveryLanguageHasTheTextsOfTheReset) {
    struct Case {
        const char* language;
        const char* zone;
        const char* module;
        const char* expansion;
        const char* station;
        const char* keypad;
        const char* synoptic;
    };
    const Case cases[] = {
        {"English", "Zone 1", "Extinguishing module 2", "Expansion #2", "Power station 4",
         "LCD keypad 3", "Synoptic panel 1"},
        {"Italiano", "Zona 1", "Modulo di estinzione 2", "Espansione n.2",
         "Stazione di alimentazione 4", "Tastiera LCD 3", "Pannello sinottico 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        i18n::LanguageTable table;
        ASSERT_TRUE(table.loadFile(test::ResourcesFolder() +
                                   QStringLiteral("/language/%1/%1.ln5").arg(language)));
        auto image = std::make_unique<config::Tag_GlobalBuffer>();
        config::Tag_Cliente cliente;
        config::ResetImage(*image, cliente,
                           {[&](int number) { return table.lookupText(number); },
                            QStringLiteral("0000"), QDateTime::currentDateTime()});
        EXPECT_EQ(image->Zone[0].Descrizione, QString::fromUtf8(c.zone));
        EXPECT_EQ(image->ModuliExt[1].Descrizione, QString::fromUtf8(c.module));
        EXPECT_EQ(image->Espansioni[1].Descrizione, QString::fromUtf8(c.expansion));
        EXPECT_EQ(image->Stazioni[3].Descrizione, QString::fromUtf8(c.station));
        EXPECT_EQ(image->Lcds[2].Descrizione, QString::fromUtf8(c.keypad));
        EXPECT_EQ(image->Sinottici[0].Descrizione, QString::fromUtf8(c.synoptic));
    }
}

}  // namespace
}  // namespace talvo
