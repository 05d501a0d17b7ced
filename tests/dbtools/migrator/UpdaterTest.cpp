#include "dbtools/migrator/Updater.h"
#include "dbtools/migrator/UpdaterView.h"

#include "common/db/ShippedStructure.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "tests/common/db/StructureFixtures.h"
#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/helpers/Personalisation.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <memory>
#include <random>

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

TEST_F(UpdaterTest, TheStructureUpdateFollowsTheProgressWindowBesideTheLabels) {
    talvo::test::RecordingProgressSink progress;
    Updater updater(
        {{}, folder.path(), talvo::test::ResourcesFolder(), dialogs, view, nullptr, &progress});
    ASSERT_TRUE(updater.prepare());
    EXPECT_TRUE(updater.run().structureCurrent);
    const auto& messages = progress.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().action, ProgressAction::ShowCaption);
    EXPECT_EQ(messages.front().title, QStringLiteral("Update Database"));
    const int described = static_cast<int>(db::ReadStructureTableRows(data()).size());
    EXPECT_EQ(progress.lastMaximum(), described);
    EXPECT_EQ(progress.advancedSinceMaximum(), described);
    EXPECT_EQ(messages.back().action, ProgressAction::Hide);
    EXPECT_TRUE(view.tableLabels.contains(QStringLiteral("Talvo Zone")))
        << "the window's own label still names each table";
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

TEST_F(UpdaterTest, DatabaseInUseGetsNoAccessCodeRowButItsDialSets) {
    runUpdater();
    // A database in use whose access-code row was taken away by its owner.
    {
        db::Table comune = db::Table::open(data(), "COMUNE");
        comune.removeWhere("PanelType", 9);
        comune.insert({{"PanelType", 3}});
    }
    QFile::remove(data() + "/altflag.540");

    runUpdater();
    EXPECT_EQ(db::Table::open(data(), "COMUNE").rowsWhere("PanelType", 9).size(), 0u);
    EXPECT_EQ(db::Table::open(data(), "COMUNE").count(), 1);
    EXPECT_EQ(db::Table::open(data() + "/QUESSA", "AVTEL").count(), 10);
}

// Markers a failed run wrote say nothing about the database: COMUNE.DB
// without rows is a new database and gets its access-code row.
TEST_F(UpdaterTest, MarkersOfAFailedRunDoNotMakeANewDatabaseOld) {
    prepareDatabase();
    for (const char* name : {"DATA/altflag.402", "DATA/dataflag", "DATA/tmpflag"}) touch(name);
    const UpdateReport report = runUpdater();
    EXPECT_TRUE(report.structureCurrent);
    EXPECT_EQ(db::Table::open(data(), "COMUNE").rowsWhere("PanelType", 9).size(), 1u);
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

TEST_F(UpdaterTest, ArgumentThatIsNotAFolderIsAnErrorAndNothingIsCreated) {
    Updater missing = makeUpdater({folder.file("missing")});
    EXPECT_FALSE(missing.checkFolder());
    EXPECT_TRUE(missing.failed());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("The folder %1 does not exist: there is no "
                                                 "installation to update there. Give the folder "
                                                 "of the installation.")
                                      .arg(folder.file("missing")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("missing")));
    EXPECT_FALSE(QFileInfo::exists(data()));

    QDir().mkpath(folder.file("base"));
    Updater named = makeUpdater({folder.file("base") + "/"});
    EXPECT_EQ(named.folders().base, folder.file("base"));
    EXPECT_TRUE(named.checkFolder());
    EXPECT_TRUE(makeUpdater().checkFolder()) << "no argument: the current folder";
    EXPECT_EQ(makeUpdater().folders().base, folder.path());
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

TEST_F(UpdaterTest, OnlyAFailureCountsAsFailed) {
    Updater clean = makeUpdater();
    ASSERT_TRUE(clean.prepare());
    clean.run();
    EXPECT_FALSE(clean.failed());

    QFile::remove(data() + "/altflag.540");
    folder.write("DATA/Clienti.DB", "not a table");
    Updater broken = makeUpdater();
    ASSERT_TRUE(broken.prepare());
    broken.run();
    EXPECT_TRUE(broken.failed());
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

// Everything a run leaves in the data folder: each file's path, and for a
// table file its tables' definitions and rows, else its bytes.
QStringList DumpDataFolder(const QString& dataFolder) {
    QStringList dump;
    QDirIterator files(dataFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext()) paths.append(files.next());
    paths.sort();
    for (const QString& path : paths) {
        dump.append(QDir(dataFolder).relativeFilePath(path));
        if (!db::IsSqliteFile(path)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                dump.append(QString::fromLatin1(file.readAll().toHex()));
            continue;
        }
        const QString connection = QStringLiteral("dump");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (!db.open()) {
                dump.append(QStringLiteral("cannot open"));
            } else {
                QSqlQuery schema(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                                "ORDER BY type, name"),
                                 db);
                QStringList tables;
                while (schema.next()) {
                    dump.append(schema.value(0).toString() + QLatin1Char(' ') +
                                schema.value(1).toString() + QLatin1Char(' ') +
                                schema.value(2).toString());
                    if (schema.value(0).toString() == QLatin1String("table"))
                        tables.append(schema.value(1).toString());
                }
                for (const QString& table : tables) {
                    QSqlQuery rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table),
                                   db);
                    while (rows.next()) {
                        QStringList values;
                        for (int i = 0; i < rows.record().count(); ++i)
                            values.append(rows.value(i).toString());
                        dump.append(table + QStringLiteral(": ") + values.join(QLatin1Char('|')));
                    }
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return dump;
}

QProcess* StartMigrator(const QString& base, QObject* parent = nullptr) {
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(base);
    process->start(QStringLiteral(TALVO_MIGRATOR_PROGRAM), {base});
    return process;
}

// Killed at any point of its first run, the updater's next run gives the
// same database as a first run that was never interrupted.
TEST(UpdaterProgram, ARunKilledAnywhereIsRepairedByTheNextRun) {
    talvo::test::TestFolder reference;
    QElapsedTimer clock;
    clock.start();
    {
        std::unique_ptr<QProcess> clean(StartMigrator(reference.path()));
        ASSERT_TRUE(clean->waitForFinished(60000));
        ASSERT_EQ(clean->exitCode(), 0) << clean->readAllStandardError().toStdString();
    }
    const qint64 cleanRunMs = clock.elapsed();
    const QStringList expected = DumpDataFolder(reference.file("DATA"));
    ASSERT_TRUE(expected.contains(QStringLiteral("altflag.540")));

    std::mt19937 random(20261213);
    for (int attempt = 0; attempt < 4; ++attempt) {
        talvo::test::TestFolder folder;
        QStringList delays;
        // Two kills in a row, then a run left to finish.
        for (int kill = 0; kill < 2; ++kill) {
            const auto delay = std::uniform_int_distribution<qint64>(0, cleanRunMs)(random);
            delays.append(QString::number(delay));
            std::unique_ptr<QProcess> killed(StartMigrator(folder.path()));
            ASSERT_TRUE(killed->waitForStarted(10000));
            killed->waitForFinished(static_cast<int>(delay));
            killed->kill();  // SIGKILL
            killed->waitForFinished(10000);
        }
        std::unique_ptr<QProcess> again(StartMigrator(folder.path()));
        ASSERT_TRUE(again->waitForFinished(60000));
        EXPECT_EQ(again->exitCode(), 0) << "killed after " << delays.join(", ").toStdString()
                                        << " ms: " << again->readAllStandardError().toStdString();
        const QStringList got = DumpDataFolder(folder.file("DATA"));
        QStringList differences;
        for (const QString& line : expected)
            if (!got.contains(line)) differences.append(QStringLiteral("missing: ") + line);
        for (const QString& line : got)
            if (!expected.contains(line)) differences.append(QStringLiteral("extra: ") + line);
        EXPECT_TRUE(differences.isEmpty() && got.size() == expected.size())
            << "killed after " << delays.join(", ").toStdString() << " ms:\n"
            << differences.join(QLatin1Char('\n')).left(3000).toStdString();
    }
}

TEST(UpdaterProgram, EndsWithStatus1WhenItFails) {
    // A folder that does not exist: an error, and no DATA made in the
    // current folder instead.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    talvo::test::TestFolder current;
    process.setWorkingDirectory(current.path());
    process.start(QStringLiteral(TALVO_MIGRATOR_PROGRAM), {current.file("does/not/exist")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("does not exist"));
    EXPECT_TRUE(QDir(current.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
        << "nothing made in the current folder";

    // A structure update that fails.
    talvo::test::TestFolder broken;
    db::InstallShippedStructure(broken.file("DATA"), talvo::test::ResourcesFolder());
    broken.write("DATA/Clienti.DB", "not a table");
    std::unique_ptr<QProcess> run(StartMigrator(broken.path()));
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 1);
    EXPECT_FALSE(QFile::exists(broken.file("DATA/altflag.540")));
}

}  // namespace
}  // namespace talvo::migrator
