// Runs the built talvo-personalise and reads its file back as each program.

#include "common/helpers/Personalisation.h"
#include "tests/support/TestFolders.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace talvo {
namespace {

int RunTool(const QStringList& arguments, QString* output = nullptr) {
    QProcess tool;
    tool.start(QStringLiteral(TALVO_PERSONALISE_PROGRAM), arguments);
    if (!tool.waitForFinished(60000)) return -1;
    if (output) *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(PersonaliseTool, WritesAFileTheChosenProgramAccepts) {
    test::TestFolder folder;
    const QString file = folder.file(QStringLiteral("PERSONAL.INI"));
    ASSERT_EQ(RunTool({QStringLiteral("--program"), QStringLiteral("console"), QStringLiteral("-s"),
                       QStringLiteral("TALVO4=Acme 4"), QStringLiteral("-s"),
                       QStringLiteral("Firm=Acme Fire"), file}),
              0);
    ModelNameTable names;
    Personalisation record;
    EXPECT_TRUE(ReadPersonalisation(HelperBuild::Console, folder.path(), names, record));
    EXPECT_EQ(names[51], QStringLiteral("Acme 4"));
    EXPECT_EQ(record.Firm, QStringLiteral("Acme Fire"));
}

TEST(PersonaliseTool, CheckReportsEachProgram) {
    test::TestFolder folder;
    const QString file = folder.file(QStringLiteral("PERSONAL.INI"));
    ASSERT_EQ(RunTool({QStringLiteral("--program"), QStringLiteral("manager"), QStringLiteral("-s"),
                       QStringLiteral("300ZONE=Acme 300"), file}),
              0);
    QString report;
    ASSERT_EQ(RunTool({QStringLiteral("--check"), file}, &report), 0);
    EXPECT_TRUE(report.contains(QStringLiteral("console: not valid"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("manager: valid"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("updater: valid"))) << report.toStdString();
}

TEST(PersonaliseTool, RefusesKeysTheProgramDoesNotRead) {
    test::TestFolder folder;
    const QString file = folder.file(QStringLiteral("PERSONAL.INI"));
    EXPECT_EQ(RunTool({QStringLiteral("--program"), QStringLiteral("console"), QStringLiteral("-s"),
                       QStringLiteral("300ZONE=Acme 300"), file}),
              2);
    EXPECT_EQ(RunTool({QStringLiteral("--program"), QStringLiteral("monitor"), file}), 2);
    EXPECT_FALSE(QFile::exists(file));
}

// Values no program would read back as given: refused, nothing written.
TEST(PersonaliseTool, RefusesValuesThatWouldNotReadBackAsGiven) {
    for (const char* value :
         {"Firm= Acme ", "Firm=Acme\r", "Firm=Acme\n[Other]\nX=1", "TALVO4=Acme 4\t"}) {
        test::TestFolder folder;
        const QString file = folder.file(QStringLiteral("PERSONAL.INI"));
        EXPECT_NE(RunTool({QStringLiteral("--program"), QStringLiteral("console"),
                           QStringLiteral("-s"), QString::fromLatin1(value), file}),
                  0)
            << value;
        EXPECT_FALSE(QFile::exists(file)) << value;
    }
}

TEST(PersonaliseTool, CheckFailsWhenNoProgramAcceptsTheFile) {
    test::TestFolder folder;
    folder.write(QStringLiteral("PERSONAL.INI"), "[Personal]\r\nFirm=Acme\r\nPassword=1\r\n");
    QString report;
    EXPECT_EQ(
        RunTool({QStringLiteral("--check"), folder.file(QStringLiteral("PERSONAL.INI"))}, &report),
        1);
    EXPECT_TRUE(report.contains(QStringLiteral("console: not valid"))) << report.toStdString();
}

}  // namespace
}  // namespace talvo
