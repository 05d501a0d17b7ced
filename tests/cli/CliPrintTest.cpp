// talvo-cli print as a user runs it: a configuration file in, a PDF out,
// read back with pdftotext.
#include "common/config/ConfigJson.h"
#include "common/config/ConfigReset.h"
#include "common/panel/PanelModel.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFolders.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct CliRun {
    int exitCode = -1;
    QString errorOutput;
};

CliRun Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(test::ProgramsFolder() + QStringLiteral("/talvo-cli"), arguments);
    if (!cli.waitForFinished(60000)) {
        cli.kill();
        cli.waitForFinished(5000);
        return {};
    }
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
            QString::fromUtf8(cli.readAllStandardError())};
}

class CliPrintTest : public testing::Test {
protected:
    // A 2-zone panel whose zone 1 is named and has two options.
    QString writeConfig(std::uint8_t tipoCentrale) {
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        config::ResetImage(image, cliente,
                           config::ResetSources{[](int n) { return QStringLiteral("T%1").arg(n); },
                                                QStringLiteral("0007"),
                                                QDateTime(QDate(2026, 3, 1), QTime(9, 0))});
        cliente.TipoCentrale = tipoCentrale;
        cliente.Nome = QStringLiteral("Bianchi");
        image.Zone[0].Descrizione = QStringLiteral("Kitchen");
        image.Zone[0].Opt = 0x41;
        image.Uscite.PatternPreNac1 = 3;
        image.Stazioni[3] = {1, QStringLiteral("StationFour")};
        const QString path = folder_.file(QStringLiteral("panel.json"));
        EXPECT_TRUE(config::WriteConfigJsonFile(path, cliente, image));
        return path;
    }
    test::TestFolder folder_;
};

TEST_F(CliPrintTest, ChosenSectionsEachStartAPage) {
    const QString in = writeConfig(panel::PanelTypeByte(panel::PanelTypeCode::Talvo2));
    const QString pdf = folder_.file(QStringLiteral("out.pdf"));
    const CliRun run =
        Cli({QStringLiteral("print"), QStringLiteral("--in"), in, QStringLiteral("--sections"),
             QStringLiteral("outputs,zones"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 2);
    // Tree order, whatever the order asked: zones, then outputs.
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("Zones")));
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("Kitchen")));
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("Alarm verification")))
        << pages->at(0).toStdString();
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("Mixed call points")));
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("Bianchi")));
    EXPECT_TRUE(pages->at(1).contains(QStringLiteral("Outputs")));
    EXPECT_TRUE(pages->at(1).contains(QStringLiteral("OO------")));
    EXPECT_TRUE(pages->at(1).contains(QStringLiteral("Page 2 of 2")));
}

TEST_F(CliPrintTest, EverySectionOfTheModelInItalian) {
    const QString in = writeConfig(panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    const QString pdf = folder_.file(QStringLiteral("all.pdf"));
    const CliRun run =
        Cli({QStringLiteral("print"), QStringLiteral("--in"), in, QStringLiteral("--pdf"), pdf,
             QStringLiteral("--language"), QStringLiteral("Italiano")});
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    ASSERT_GE(pages->size(), 7);
    EXPECT_TRUE(pages->join(QString()).contains(QStringLiteral("StationFour")));
    EXPECT_TRUE(pages->join(QString()).contains(QStringLiteral("Zone")));
    // The user-code heading may wrap between its two words, and the text of
    // a table reads row by row across the columns.
    EXPECT_TRUE(pages->back().contains(QStringLiteral("Codice")) &&
                pages->back().contains(QStringLiteral("utente")))
        << pages->back().toStdString();

    // Without power stations on a 2-zone panel.
    const QString small = writeConfig(panel::PanelTypeByte(panel::PanelTypeCode::Talvo2));
    ASSERT_EQ(
        Cli({QStringLiteral("print"), QStringLiteral("--in"), small, QStringLiteral("--pdf"), pdf})
            .exitCode,
        0);
    const auto fewer = test::PdfPageTexts(pdf);
    ASSERT_TRUE(fewer.has_value());
    EXPECT_EQ(fewer->size(), 5);
    EXPECT_FALSE(fewer->join(QString()).contains(QStringLiteral("StationFour")));
}

TEST_F(CliPrintTest, UnwritableOutputFailsAndSaysWhy) {
    const QString in = writeConfig(panel::PanelTypeByte(panel::PanelTypeCode::Talvo2));
    const CliRun run = Cli({QStringLiteral("print"), QStringLiteral("--in"), in,
                            QStringLiteral("--pdf"), folder_.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errorOutput.contains(folder_.path())) << run.errorOutput.toStdString();
    EXPECT_EQ(Cli({QStringLiteral("print"), QStringLiteral("--in"), in}).exitCode, 2);
}

}  // namespace
}  // namespace talvo
