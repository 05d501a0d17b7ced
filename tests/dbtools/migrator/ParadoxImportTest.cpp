// The import of an earlier installation's Paradox tables by the updater.
#include "dbtools/migrator/ParadoxOriginals.h"
#include "dbtools/migrator/Updater.h"
#include "tests/support/SilentUpdaterView.h"

#include "common/customerdb/CustomerDb.h"
#include "common/db/StructureSource.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "tests/common/paradox/OldStyleFolder.h"
#include "tests/common/paradox/ParadoxWriter.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/config/ConfigReset.h"
#include "common/helpers/ModelTable.h"
#include "common/platform/Clock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace talvo::migrator {
namespace {

using paradox::testing::OldStyleFolderOptions;
using paradox::testing::OldStyleRowCounts;

// Every file below `folder` with its bytes, by path relative to it.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

QString Text(int number) { return QStringLiteral("text %1").arg(number); }

class ParadoxImportTest : public ::testing::Test {
protected:
    QString data() const { return folder.file(QStringLiteral("DATA")); }
    QString originals() const { return data() + QStringLiteral("/paradox-original-2026-03-14"); }

    OldStyleRowCounts writeOldFolder(int customers) {
        const db::StructureDescription description = db::ReadStructureSource(
            talvo::test::ResourcesFolder() + QStringLiteral("/structure/structure.txt"));
        OldStyleFolderOptions options;
        options.customers = customers;
        return paradox::testing::WriteOldStyleFolder(data(), description, options);
    }

    // The updater as the command line runs it with --import-paradox.
    bool runImport(UpdateReport* report = nullptr, std::function<void(int)> afterTable = nullptr) {
        Updater updater({{kImportParadoxOption, folder.path()},
                         folder.path(),
                         talvo::test::ResourcesFolder(),
                         dialogs,
                         view,
                         &clock,
                         nullptr,
                         std::move(afterTable)});
        EXPECT_FALSE(updater.databaseIsCurrent());
        EXPECT_TRUE(updater.prepare());
        const UpdateReport result = updater.run();
        if (report) *report = result;
        reportLines = updater.importReport();
        return !updater.failed();
    }

    // Each table holds exactly the rows of its original (those the updater
    // adds its defaults to hold more), and the database is marked current.
    void expectEveryRow(const OldStyleRowCounts& expected) const {
        const QStringList tablesWithDefaults{"QUESSA/AVTEL.DB", "QUESSA/RICTONI.DB"};
        for (const auto& [table, rows] : expected) {
            const QString path = QFileInfo(data() + "/" + table).path();
            const qint64 stored = db::Table::open(path, QFileInfo(table).fileName()).count();
            if (tablesWithDefaults.contains(table))
                EXPECT_GT(stored, rows) << table.toStdString();
            else
                EXPECT_EQ(stored, rows) << table.toStdString();
        }
        EXPECT_TRUE(QFile::exists(data() + "/altflag.540"));
        EXPECT_FALSE(QFile::exists(data() + "/import-pending"));
        EXPECT_TRUE(FindParadoxTables(data()).isEmpty());
    }

    // What a run stopped or failed half-way must leave: the import pending,
    // the database not current.
    void expectPendingAndNotCurrent() {
        EXPECT_FALSE(QFile::exists(data() + "/altflag.540"));
        EXPECT_TRUE(QFile::exists(data() + "/import-pending"));
        Updater next({{kImportParadoxOption, folder.path()},
                      folder.path(),
                      talvo::test::ResourcesFolder(),
                      dialogs,
                      view,
                      &clock});
        EXPECT_FALSE(next.databaseIsCurrent());
    }

    QProcessEnvironment offscreen() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    talvo::test::TestFolder folder;
    talvo::test::ScriptedDialogs dialogs;
    test::SilentUpdaterView view;
    VirtualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30))};
    QStringList reportLines;
};

TEST_F(ParadoxImportTest, EveryRowOfEveryDescribedTableArrivesAndTheOriginalsStayAsTheyWere) {
    const OldStyleRowCounts expected = writeOldFolder(12);
    const auto before = Snapshot(data());
    ASSERT_EQ(FindParadoxTables(data()).size(), expected.size());

    UpdateReport report;
    ASSERT_TRUE(runImport(&report)) << reportLines.join('\n').toStdString();
    EXPECT_TRUE(report.imported);
    EXPECT_TRUE(report.structureCurrent);
    EXPECT_TRUE(QFile::exists(data() + "/altflag.540")) << "the console may open it";

    EXPECT_EQ(Snapshot(originals()), before) << "originals moved, byte for byte";
    EXPECT_TRUE(FindParadoxTables(data()).isEmpty());
    const QString reportFile = QString::fromUtf8(folder.read("DATA/import-report.txt"));
    // The updater adds its default dial-parameter sets after the import.
    const QStringList tablesWithDefaults{"QUESSA/AVTEL.DB", "QUESSA/RICTONI.DB"};
    for (const auto& [table, rows] : expected) {
        EXPECT_TRUE(reportFile.contains(QStringLiteral("%1: %2 rows read, %2 rows written")
                                            .arg(QDir::toNativeSeparators(table).replace('/', '\\'))
                                            .arg(rows)))
            << table.toStdString();
        const QString path = QFileInfo(data() + "/" + table).path();
        const qint64 stored = db::Table::open(path, QFileInfo(table).fileName()).count();
        if (tablesWithDefaults.contains(table))
            EXPECT_GT(stored, rows) << table.toStdString();
        else
            EXPECT_EQ(stored, rows) << table.toStdString();
    }
    EXPECT_GT(expected.at("Talvo/Zone.DB"), 0);

    EXPECT_EQ(reportFile.trimmed(), reportLines.join("\r\n").trimmed());
    EXPECT_TRUE(reportFile.contains("Clienti.DB: 12 rows read, 12 rows written"));
    EXPECT_TRUE(reportFile.contains("Talvo\\Zone.DB: 300 rows read, 300 rows written"));
    EXPECT_TRUE(reportFile.contains("not imported: Fax"));
    EXPECT_TRUE(reportFile.contains("left at their default: Rel_firmware"));
    EXPECT_TRUE(reportFile.contains("Every row of every table arrived."));

    // The console's customer database opens an imported customer.
    const ModelNameTable models = DefaultModelNames(HelperBuild::Console);
    customerdb::CustomerDb customers(data(), dialogs, &Text, models, clock);
    config::Tag_Cliente header;
    config::Tag_GlobalBuffer image;
    config::ResetImage(image, header, {&Text, QStringLiteral("0000"), clock.currentDateTime()});
    const int serial = 101 + 2 * 3;  // the fourth customer keeps its code
    ASSERT_TRUE(customers.LoadCustomer(serial, header, image));
    EXPECT_EQ(header.Nome, QStringLiteral("Cliente 00003 Società"));
    EXPECT_EQ(header.CodiceCliente, QStringLiteral("0003"));
    EXPECT_TRUE(db::Table::open(data(), "Clienti")
                    .seek("SerialCli", serial)
                    ->toString("Note")
                    .startsWith("Impianto con nota lunga."))
        << "memo from the .MB";
    int namedZones = 0;
    for (const config::Tag_Zona& zone : image.Zone)
        namedZones += zone.Descrizione.isEmpty() ? 0 : 1;
    EXPECT_GT(namedZones, 15);
    EXPECT_EQ(image.Zone[4].Descrizione, QStringLiteral("Città %1/4").arg(serial));
    customerdb::CustomerList list;
    customers.ListCustomers(QStringLiteral("Nome"), list);
    EXPECT_EQ(list.count, 12);

    // New customers continue after the highest imported code.
    const qint64 next = db::Table::open(data(), "Clienti").insert({{"Nome", "New"}});
    EXPECT_EQ(next, 101 + 2 * 11 + 1);
}

TEST_F(ParadoxImportTest, ASecondRunOfTheProgramChangesNothing) {
    writeOldFolder(3);
    ASSERT_TRUE(runImport());
    const auto after = Snapshot(data());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(TALVO_MIGRATOR_PROGRAM), {kImportParadoxOption, folder.path()});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("nothing to import"));
    EXPECT_EQ(Snapshot(data()), after);
}

// A table the reader cannot read, and one protected by a password: each is
// reported by name, the others import, and the run counts as failed.
TEST_F(ParadoxImportTest, DamagedAndEncryptedTablesAreReportedWhileTheOthersImport) {
    const OldStyleRowCounts expected = writeOldFolder(4);
    const QString zone = data() + "/Talvo/Zone.DB";
    QFile::resize(zone, QFileInfo(zone).size() - 700);
    paradox::testing::TableLayout locked;
    locked.tableName = QStringLiteral("Lcd");
    locked.encrypted = true;
    locked.fields = {{QStringLiteral("SerialCli"), 'I'}, {QStringLiteral("Progress"), 'S'}};
    locked.rows = {{101, 0}};
    QFile::remove(data() + "/Talvo/Lcd.DB");
    paradox::testing::WriteTable(data() + "/Talvo", "Lcd", locked);
    const auto before = Snapshot(data());

    UpdateReport report;
    EXPECT_FALSE(runImport(&report));
    EXPECT_FALSE(report.imported);
    EXPECT_EQ(Snapshot(originals()), before);

    const QString text = reportLines.join('\n');
    const qsizetype zoneLine = text.indexOf("Talvo\\Zone.DB:");
    ASSERT_GE(zoneLine, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(zoneLine).section('\n', 1, 1).contains("could not be read"))
        << text.toStdString();
    EXPECT_TRUE(text.mid(zoneLine).section('\n', 1, 1).contains("Zone.DB"))
        << "the reader's message names the file";
    const qsizetype lcdLine = text.indexOf("Talvo\\Lcd.DB:");
    ASSERT_GE(lcdLine, 0);
    EXPECT_TRUE(text.mid(lcdLine).section('\n', 1, 1).contains("password"));
    EXPECT_TRUE(text.contains("The import is not complete"));

    EXPECT_EQ(db::Table::open(data() + "/Talvo", "Zone").count(), 0) << "no half table";
    EXPECT_EQ(db::Table::open(data() + "/Talvo", "Lcd").count(), 0);
    EXPECT_EQ(db::Table::open(data(), "Clienti").count(), expected.at("Clienti.DB"));
    EXPECT_EQ(db::Table::open(data() + "/Talvo", "Logger").count(), expected.at("Talvo/Logger.DB"));
    EXPECT_TRUE(QFile::exists(data() + "/import-report.txt"));
}

// A run that stops after some tables (as a crash would: the hook throws out
// of the updater) leaves the import pending; the next run imports every table
// again from the originals folder, replacing what the first had committed.
TEST_F(ParadoxImportTest, ARunStoppedAfterSomeTablesIsFinishedByTheNextWithEveryRow) {
    struct Stopped {};
    const OldStyleRowCounts expected = writeOldFolder(6);
    for (const int stopAfter : {1, 4}) {
        SCOPED_TRACE(stopAfter);
        EXPECT_THROW(runImport(nullptr,
                               [stopAfter](int done) {
                                   if (done == stopAfter) throw Stopped{};
                               }),
                     Stopped);
        expectPendingAndNotCurrent();
        EXPECT_TRUE(FindParadoxTables(data()).isEmpty()) << "the originals were moved aside";
    }
    EXPECT_EQ(db::Table::open(data(), "Clienti").count(), expected.at("Clienti.DB"))
        << "the first tables arrived before the stop";

    ASSERT_TRUE(runImport()) << reportLines.join('\n').toStdString();
    EXPECT_TRUE(reportLines.join('\n').contains("Every row of every table arrived."));
    expectEveryRow(expected);
    EXPECT_FALSE(QFileInfo::exists(data() + "/paradox-original-2026-03-14-2"))
        << "one originals folder";
}

// A memo file missing at the first run: the table is refused, the database
// stays not current; once the file is back in the data folder the next run
// moves it beside its table and brings every row.
TEST_F(ParadoxImportTest, AFailedImportIsFinishedOnceTheMissingMemoFileIsBack) {
    const OldStyleRowCounts expected = writeOldFolder(5);
    const QString memo = data() + "/Clienti.MB";
    const QString kept = folder.file("Clienti.MB.kept");
    ASSERT_TRUE(QFile::rename(memo, kept));

    EXPECT_FALSE(runImport());
    EXPECT_TRUE(reportLines.join('\n').contains("Clienti.MB"))
        << reportLines.join('\n').toStdString();
    expectPendingAndNotCurrent();
    EXPECT_EQ(db::Table::open(data(), "Clienti").count(), 0);

    ASSERT_TRUE(QFile::rename(kept, memo));
    ASSERT_TRUE(runImport()) << reportLines.join('\n').toStdString();
    expectEveryRow(expected);
    EXPECT_TRUE(QFile::exists(originals() + "/Clienti.MB"));
}

// The program itself killed with SIGKILL after some tables, then run again.
TEST_F(ParadoxImportTest, AProgramKilledMidImportIsFinishedByTheNextRun) {
    const OldStyleRowCounts expected = writeOldFolder(20);
    QProcess killed;
    QProcessEnvironment environment = offscreen();
    environment.insert(QStringLiteral("TALVO_MIGRATOR_HOLD_AFTER_TABLES"), QStringLiteral("5"));
    killed.setProcessEnvironment(environment);
    killed.setReadChannel(QProcess::StandardError);
    killed.start(QStringLiteral(TALVO_MIGRATOR_PROGRAM), {kImportParadoxOption, folder.path()});
    QByteArray said;
    while (!said.contains("held after 5 tables") && killed.waitForReadyRead(60000))
        said += killed.readAllStandardError();
    killed.kill();  // SIGKILL
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(said.contains("held after 5 tables")) << said.toStdString();
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    expectPendingAndNotCurrent();

    QProcess rerun;
    rerun.setProcessEnvironment(offscreen());
    rerun.start(QStringLiteral(TALVO_MIGRATOR_PROGRAM), {kImportParadoxOption, folder.path()});
    ASSERT_TRUE(rerun.waitForFinished(120000));
    const QByteArray out = rerun.readAllStandardOutput();
    EXPECT_EQ(rerun.exitCode(), 0)
        << out.toStdString() << rerun.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("Every row of every table arrived.")) << out.toStdString();
    EXPECT_FALSE(out.contains("nothing to import"));
    expectEveryRow(expected);
}

// Without the option the window asks; declined, nothing is touched.
TEST_F(ParadoxImportTest, TheWindowAsksFirstAndADeclineLeavesTheOldTablesInPlace) {
    writeOldFolder(2);
    const auto before = Snapshot(data());
    dialogs.answerNext(DialogAnswer::No);
    Updater updater(
        {{folder.path()}, folder.path(), talvo::test::ResourcesFolder(), dialogs, view, &clock});
    EXPECT_FALSE(updater.prepare());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Snapshot(data()), before);

    dialogs.answerNext(DialogAnswer::Yes);
    Updater accepted(
        {{folder.path()}, folder.path(), talvo::test::ResourcesFolder(), dialogs, view, &clock});
    ASSERT_TRUE(accepted.prepare());
    EXPECT_TRUE(accepted.run().imported);
    EXPECT_EQ(db::Table::open(data(), "Clienti").count(), 2);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Information) << "report shown";
}

}  // namespace
}  // namespace talvo::migrator
