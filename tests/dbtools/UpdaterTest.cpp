#include "dbtools/migrator/Updater.h"
#include "dbtools/migrator/UpdaterView.h"

#include "dbtools/engine/ShippedStructure.h"
#include "dbtools/engine/StructureTables.h"
#include "dbtools/engine/Table.h"
#include "dbtools/engine/TableFile.h"

#include "tests/dbtools/StructureFixtures.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/helpers/Personalisation.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace talvo::migrator {
namespace {

class FakeView final : public UpdaterView {
public:
    void setTexts(const QString& newCaption, const QString&, const QString&, const QString&,
                  const QString&) override {
        caption = newCaption;
    }
    void setDatabaseLabel(const QString&) override {}
    void setTableLabel(const QString& text) override { tableLabels.append(text); }
    void showPanel() override { panelShown = true; }
    void beep() override { ++beeps; }
    void processEvents() override {}

    QString caption;
    QStringList tableLabels;
    bool panelShown = false;
    int beeps = 0;
};

class UpdaterTest : public ::testing::Test {
protected:
    QString data() const { return folder.file("DATA"); }
    bool marker(const QString& name) const { return QFile::exists(data() + "/" + name); }
    void touch(const QString& relative) const { folder.write(relative, {}); }

    Updater makeUpdater(QStringList arguments = {}) {
        return Updater(
            {std::move(arguments), folder.path(), talvo::test::ResourcesFolder(), dialogs, view});
    }
    // Start and timer as the window runs them.
    UpdateReport runUpdater() {
        Updater updater = makeUpdater();
        EXPECT_FALSE(updater.databaseIsCurrent());
        EXPECT_TRUE(updater.prepare());
        return updater.run();
    }
    void prepareDatabase() { db::InstallShippedStructure(data(), talvo::test::ResourcesFolder()); }

    talvo::test::TestFolder folder;
    talvo::test::ScriptedDialogs dialogs;
    FakeView view;
};

TEST_F(UpdaterTest, EmptyFolderBecomesACurrentDatabase) {
    const UpdateReport report = runUpdater();
    EXPECT_TRUE(report.structureCurrent);
    EXPECT_TRUE(view.panelShown);
    EXPECT_EQ(view.caption, QStringLiteral("Update Database"))
        << "English texts from the resources";
    EXPECT_TRUE(dialogs.shown().empty());

    for (const char* table : {"Clienti.DB", "COMUNE.DB", "users.db", "Talvo/Zone.DB",
                              "Talvo/Logger.DB", "QUESSA/AVTEL.DB", "TEMP/TempDataPrint.db"})
        EXPECT_TRUE(db::TableExists(data(), table)) << table;
    for (const char* name : {"altflag.540", "altflag.402", "dataflag", "tmpflag"})
        EXPECT_TRUE(marker(name)) << name;
    for (const char* name : {"altflag.401", "altflag.30", "altflag.512"})
        EXPECT_FALSE(marker(name)) << name;
    EXPECT_EQ(db::Table::open(data(), "COMUNE").count(), 1) << "fresh database: access-code row";
    EXPECT_EQ(db::Table::open(data() + "/QUESSA", "AVTEL").count(), 10);
    EXPECT_TRUE(view.tableLabels.contains(QStringLiteral(
        "Removing the old program groups is not available on this system; skipped.")));
    EXPECT_TRUE(view.tableLabels.contains(QStringLiteral("Talvo Zone"))) << "path and name shown";

    EXPECT_TRUE(makeUpdater().databaseIsCurrent()) << "a second run ends at once";
}

TEST_F(UpdaterTest, DeclinedQuestionStopsBeforeAnyChange) {
    QDir().mkpath(data() + "/QUESSA");
    dialogs.answerNext(DialogAnswer::No);
    Updater updater = makeUpdater();
    EXPECT_FALSE(updater.prepare());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialogs.lastText().contains("QUESSA"));
    EXPECT_FALSE(db::TableExists(data(), "Clienti"));
}

TEST_F(UpdaterTest, OldDatabaseGetsNoAccessCodeRowButItsDialSets) {
    prepareDatabase();
    touch("DATA/altflag.402");
    runUpdater();
    EXPECT_EQ(db::Table::open(data(), "COMUNE").count(), 0);
    EXPECT_EQ(db::Table::open(data() + "/QUESSA", "AVTEL").count(), 10);
}

TEST_F(UpdaterTest, DataFixesWhenChosenByMarker) {
    prepareDatabase();
    touch("DATA/altflag.510");
    QDir().mkpath(data() + "/FENDRA2");
    // A first pass creates the FENDRA2 tables; then they get rows.
    runUpdater();
    QFile::remove(data() + "/altflag.540");
    db::Table::open(data() + "/FENDRA2", "QUESSA").insert({{"SerialCli", 1}, {"Opzioni3", 3}});
    db::Table::open(data() + "/FENDRA2", "QUESSA").insert({{"SerialCli", 2}, {"Opzioni3", 0}});
    db::Table::open(data() + "/FENDRA2", "N_COMUN").insert({{"SerialCli", 1}, {"OpzTel", 5}});
    touch("DATA/altflag.30");  // guards the N_COMUN fix only

    const UpdateReport report = runUpdater();
    EXPECT_TRUE(report.dataFixesApplied);
    EXPECT_FALSE(report.defaultsWritten);
    EXPECT_EQ(db::Table::open(data() + "/FENDRA2", "QUESSA").rowsWhere("Opzioni3", 255).size(), 2u);
    EXPECT_EQ(db::Table::open(data() + "/FENDRA2", "N_COMUN").seek("SerialCli", 1)->toInt("OpzTel"),
              5);
}

TEST_F(UpdaterTest, VurazPersonalisationWritesAllMarkersAndShowsOnlyNames) {
    ModelNameTable names = DefaultModelNames(HelperBuild::Updater);
    names[1] = QStringLiteral("Vuraz 80");
    Personalisation record;
    record.Firm = QStringLiteral("Firm");
    record.Modem = QStringLiteral("Modem");
    ASSERT_TRUE(
        WritePersonalisation(HelperBuild::Updater, names, record, folder.file("PERSONAL.INI")));
    runUpdater();
    for (const char* name : {"altflag.401", "altflag.303", "altflag.20", "altflag.30",
                             "altflag.512", "altflag.540", "altflag.402"})
        EXPECT_TRUE(marker(name)) << name;
    EXPECT_TRUE(view.tableLabels.contains(QStringLiteral("Zone")));
    EXPECT_FALSE(view.tableLabels.contains(QStringLiteral("Talvo Zone")));
}

TEST_F(UpdaterTest, ArgumentThatIsNotAFolderMeansTheCurrentFolder) {
    EXPECT_EQ(makeUpdater({folder.file("missing")}).folders().base, folder.path());
    QDir().mkpath(folder.file("base"));
    EXPECT_EQ(makeUpdater({folder.file("base") + "/"}).folders().base, folder.file("base"));
}

TEST_F(UpdaterTest, FailedStructureUpdateLeavesTheDatabaseNotCurrent) {
    prepareDatabase();
    folder.write("DATA/Clienti.DB", "not a table");
    const UpdateReport report = runUpdater();
    EXPECT_FALSE(report.structureCurrent);
    EXPECT_FALSE(marker("altflag.540"));
    EXPECT_TRUE(marker("altflag.402"));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("Clienti.DB"));
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith("The database structure could not"));
}

TEST_F(UpdaterTest, LanguageFromTheSettingsOrABeep) {
    struct Case {
        const char* language;
        const char* caption;  // empty: the window keeps its design captions
        int beeps;
    };
    for (const Case& c : {Case{"Italiano", "Aggiornamento database", 0}, Case{"Klingon", "", 1},
                          Case{"..", "", 1}}) {
        view = FakeView{};
        folder.write("QUESSA.INI", QByteArray("[Language]\nLanguage=") + c.language + "\n");
        Updater updater = makeUpdater();
        EXPECT_TRUE(updater.prepare());
        EXPECT_EQ(view.caption, QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(view.beeps, c.beeps) << c.language;
    }
}

TEST_F(UpdaterTest, OlderDescriptionIsReplacedAndBringsNewColumns) {
    using db::test::DescribedTable;
    using db::test::Field;
    db::WriteStructureTables(
        {0,
         {DescribedTable(1, "Clienti.DB", "",
                         {Field("SerialCli", "AUTOINC"), Field("Nome", "CHAR", 35)})}},
        data());
    EXPECT_EQ(db::InstallShippedStructure(data(), talvo::test::ResourcesFolder()),
              db::StructureInstall::Replaced);
    EXPECT_EQ(db::InstallShippedStructure(data(), talvo::test::ResourcesFolder()),
              db::StructureInstall::AlreadyCurrent);
    EXPECT_EQ(db::StructureTablesVersion(data()),
              db::ShippedStructureVersion(talvo::test::ResourcesFolder()));
}

// As a new user runs it: the built program on an empty folder, twice.
TEST_F(UpdaterTest, ProgramTurnsAnEmptyFolderIntoADatabaseAndASecondRunChangesNothing) {
    const QString program = QStringLiteral(TALVO_MIGRATOR_PROGRAM);
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    QProcess first;
    first.start(program, {folder.path()});
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(marker("altflag.540"));
    EXPECT_TRUE(db::TableExists(data() + "/Talvo", "Zone"));

    auto snapshot = [&] {
        QStringList files;
        for (const QString& file : QDir(data()).entryList(QDir::Files))
            files.append(
                file +
                QString::number(QFileInfo(data() + "/" + file).lastModified().toMSecsSinceEpoch()));
        return files;
    };
    const QStringList before = snapshot();
    QProcess second;
    second.start(program, {folder.path()});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace talvo::migrator
