// Runs the built talvo-demo-seed on a database made from the shipped
// structure, whole and with one configuration table damaged.

#include "common/db/Restructure.h"
#include "common/db/ShippedStructure.h"
#include "common/db/Table.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct SeedRun {
    int exitCode = -1;
    QString output;
};

SeedRun RunSeed(const QString& dataFolder) {
    const QString resources = test::ResourcesFolder();
    QProcess seed;
    seed.start(QStringLiteral(TALVO_DEMO_SEED_PROGRAM),
               {dataFolder, resources + QStringLiteral("/language/English/English.ln5"),
                resources + QStringLiteral("/demo/customers/01-rossi-logistica.json")});
    if (!seed.waitForFinished(60000)) return {};
    return {seed.exitStatus() == QProcess::NormalExit ? seed.exitCode() : -1,
            QString::fromLocal8Bit(seed.readAllStandardOutput())};
}

TEST(DemoSeedRun, ACustomerStoredOnlyInPartIsAFailureAndIsNotCounted) {
    for (const bool damaged : {false, true}) {
        test::TestFolder folder;
        test::ScriptedDialogs dialogs;
        const QString data = folder.file(QStringLiteral("DATA"));
        db::InstallShippedStructure(data, test::ResourcesFolder());
        ASSERT_TRUE(
            db::RestructureDatabase(data, data, false, nullptr, false, {dialogs, nullptr, false})
                .completed);
        if (damaged) folder.write(QStringLiteral("DATA/Talvo/Zone.DB"), "damaged");

        const SeedRun run = RunSeed(data);
        EXPECT_EQ(run.exitCode, damaged ? 1 : 0) << damaged;
        EXPECT_EQ(run.output.trimmed(), damaged ? QStringLiteral("0 demo customers stored")
                                                : QStringLiteral("1 demo customers stored"));
        if (damaged) continue;
        // The stored customer has an event history and lines in both registers.
        const QString folderOfLogs = data + QStringLiteral("/Talvo");
        const auto rowsOf = [&](const QString& table) {
            return db::Table::open(folderOfLogs, table).count();
        };
        EXPECT_GT(rowsOf(QStringLiteral("Logger.DB")), 20);
        EXPECT_EQ(rowsOf(QStringLiteral("Ispezioni.DB")), 3);
        EXPECT_EQ(rowsOf(QStringLiteral("Occasionale.DB")), 2);
    }
}

}  // namespace
}  // namespace talvo
