// Every text a printout or the preview shows exists in both language files.
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "common/panel/PanelModel.h"
#include "common/printouts/ConfigPrintouts.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <set>

namespace talvo::printouts {
namespace {

TEST(PrintoutTexts, EveryNumberAPrintoutUsesIsInEnglishAndItalian) {
    // Collect the numbers by building every section with a lookup that
    // records them; options, inputs and functions all set so that each
    // text is asked for.
    std::set<int> used;
    const TextLookup record = [&used](int number) {
        used.insert(number);
        return QString::number(number);
    };
    config::Tag_Cliente cliente;
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    config::Tag_GlobalBuffer image;
    for (auto& zone : image.Zone) zone.Opt = 0xFF;
    image.Zone[1].Opt = 0x80;
    image.ModuliExt[0].Opzioni_A = 0x70;
    image.ModuliExt[0].Opzioni_B = 0x02;
    image.ModuliExt[1].Opzioni_A = 0x01;
    image.Uscite.FunzionePGM = 0x7F;
    for (PrintSection section : AllPrintSections())
        (void)SectionRecords(section, cliente, image, record);
    (void)ConsoleReportFrame(cliente, {}, {}, QDateTime::currentDateTime(), record);
    for (int number = i18n::kPreviewCaptionText; number <= i18n::kPdfWriteFailedText; ++number)
        used.insert(number);
    used.insert({i18n::kBitmapFilterText, i18n::kPictureButtonText, i18n::kFourthLineText,
                 i18n::kPrintSetupCaptionText});
    ASSERT_GT(used.size(), 60u);

    for (const char* language : {"English", "Italiano"}) {
        test::ScriptedDialogs dialogs;
        i18n::LanguageTable table;
        ASSERT_TRUE(i18n::LoadLanguage(table, test::ResourcesFolder() + QStringLiteral("/language"),
                                       QString::fromLatin1(language), dialogs));
        for (int number : used) {
            const auto found = table.findText(number);
            EXPECT_TRUE(found.has_value() && !found->isEmpty()) << language << " " << number;
        }
    }
}

}  // namespace
}  // namespace talvo::printouts
