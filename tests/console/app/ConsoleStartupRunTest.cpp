// Runs the built talvo-console in a scratch installation folder.

#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct ConsoleRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ConsoleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString shipped =
            test::ResourcesFolder() + QStringLiteral("/language/English/English.ln5");
        QFile source(shipped);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << shipped.toStdString();
        inst_.write("LANGUAGE/English/English.ln5", source.readAll());
    }

    // Runs the console in `workingFolder` (the installation by default);
    // the user's data home is a scratch folder, never the real one.
    ConsoleRun Start(QString workingFolder = {}) {
        QProcess console;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TALVO_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        console.setProcessEnvironment(env);
        console.setWorkingDirectory(workingFolder.isEmpty() ? inst_.path() : workingFolder);
        console.start(QStringLiteral(TALVO_CONSOLE_PROGRAM), {QStringLiteral("--quit-when-shown")});
        ConsoleRun run;
        if (!console.waitForFinished(60000)) {
            console.kill();
            ADD_FAILURE() << "talvo-console did not end: " << console.program().toStdString()
                          << ": " << console.errorString().toStdString();
            return run;
        }
        run.exitCode = console.exitStatus() == QProcess::NormalExit ? console.exitCode() : -1;
        run.out = QString::fromLocal8Bit(console.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(console.readAllStandardError());
        return run;
    }

    [[nodiscard]] QString config() const { return inst_.file(QStringLiteral("config")); }
    [[nodiscard]] QString dataHome() const { return scratch_.file(QStringLiteral("xdg-data")); }

    [[nodiscard]] QStringList FilesBelow(const QString& folder) const {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(inst_.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    test::TestFolder inst_;
    test::TestFolder scratch_;
};

// An installation of earlier programs, started from its folder: the data
// folder is there but not brought up to date.
TEST_F(ConsoleRunTest, WithoutTheMarkerItEndsWithTheMessageAndTouchesNothing) {
    inst_.write("Data/Clienti.db", "old");
    const QStringList before = FilesBelow(inst_.path());
    const ConsoleRun run = Start();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Obsolete data structure. Run Update Database utility!")))
        << run.err.toStdString();
    EXPECT_EQ(FilesBelow(inst_.path()), before);
    EXPECT_FALSE(QDir(dataHome()).exists());
}

// Started from the desktop menu on a new computer: no installation in the
// working folder, none in the data home. The console offers one (answered
// yes, as the headless box does), makes it with the updater and opens.
TEST_F(ConsoleRunTest, WithNoInstallationItMakesOneInTheDataHomeAndOpens) {
    test::TestFolder anywhere;
    const ConsoleRun run = Start(anywhere.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("There is no installation in")))
        << run.err.toStdString();
    const QString home = dataHome() + QStringLiteral("/talvo");
    EXPECT_TRUE(FileExists(NativePath(home, QStringLiteral("Data\\altflag.540"))));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/LANGUAGE/Italiano/Italiano.ln5")));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/Help/Englishtalvo.pdf")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("COM"))) << run.out.toStdString();
    EXPECT_TRUE(QDir(anywhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

TEST_F(ConsoleRunTest, WithTheMarkerItStartsAndSavesItsShutdownSettings) {
    inst_.write("Data/altflag.540", "");
    const ConsoleRun run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Obsolete data structure")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("COM2"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Talvo - 4"))) << run.out.toStdString();
    EXPECT_EQ(FilesBelow(inst_.file(QStringLiteral("Data"))), QStringList{"Data/altflag.540"});

    const IniFile saved(config() + QStringLiteral("/Software/Talvoi.ini"));
    EXPECT_EQ(saved.readString(QStringLiteral("Miscellaneous"), QStringLiteral("Language")),
              QStringLiteral("English"));
    EXPECT_EQ(saved.readInteger(QStringLiteral("Miscellaneous"), QStringLiteral("TipoCentrale"), 0),
              51);
}

}  // namespace
}  // namespace talvo
