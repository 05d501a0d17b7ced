// A process killed in the middle of a save leaves every section either as it
// was or as it was being written, never half of each.
#include "tests/common/customerdb/CustomerDbFixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace talvo::test {
namespace {

using CustomerDbCrash = CustomerDbFixture;

TEST_F(CustomerDbCrash, KilledBetweenDeleteAndInsertLeavesEachSectionOldOrNew) {
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"), 52);
    for (auto& zone : image.Zone) zone.Descrizione = QStringLiteral("old");
    for (auto& lcd : image.Lcds) lcd.Descrizione = QStringLiteral("old");
    ASSERT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::Saved);

    for (auto& zone : image.Zone) zone.Descrizione = QStringLiteral("new");
    for (auto& lcd : image.Lcds) lcd.Descrizione = QStringLiteral("new");
    // The child saves and is killed inside the LCD section, after its delete:
    // the zones before it are new, the keypads must still be old.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        database.setSectionHookForTests([](const QString& table) {
            if (table == QLatin1String("LCD")) raise(SIGKILL);
        });
        dialogs.answerNext(DialogAnswer::Yes);
        database.SaveCustomer({}, header, image);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto descriptions = [&](const char* table) {
        QStringList texts;
        for (const db::Record& row : db::Table::open(talvoPath(), table).rowsWhere("SerialCli", 1))
            texts.append(row.toString("Descrizione"));
        return texts;
    };
    EXPECT_EQ(descriptions("Zone"), QStringList(25, QStringLiteral("new")));
    EXPECT_EQ(descriptions("Lcd"), QStringList(4, QStringLiteral("old")));
}

}  // namespace
}  // namespace talvo::test
