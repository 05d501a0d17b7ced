#include "tests/dbtools/tabrix/TransferFixture.h"

#include "dbtools/tabrix/logic/CustomerListing.h"
#include "dbtools/tabrix/logic/DatabaseAccessCode.h"
#include "dbtools/tabrix/logic/TransferRules.h"
#include "dbtools/tabrix/logic/TransferSetup.h"

#include "common/db/AccessCode.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

class TransferSetupTest : public ::testing::Test, public TransferFixture {
protected:
    bool prepare(const QString& from, const QString& to) {
        return tabrix::PrepareTransfer({origin, from, to}, false, dialogs, nullptr, texts);
    }
};

TEST_F(TransferSetupTest, OneFolderSpelledTwoWaysIsRefusedBeforeAnythingChanges) {
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 2, 1});
    ASSERT_TRUE(QFile::link(origin, folder.path() + QStringLiteral("/Linked")));
    for (const QString& spelling :
         {origin + QLatin1Char('/'), folder.path() + QStringLiteral("/Copy/../Data"),
          folder.path() + QStringLiteral("/Linked")}) {
        dialogs.clear();
        EXPECT_FALSE(prepare(origin, spelling)) << spelling.toStdString();
        EXPECT_EQ(dialogs.lastText(), text(tabrix::TabrixText::SameFolder));
    }
    EXPECT_EQ(SerialByName(origin, QStringLiteral("Alpha")), serial);
    EXPECT_TRUE(prepare(origin, destination));
}

TEST_F(TransferSetupTest, AMissingDestinationIsCreatedOnlyWhenTheUserSaysYes) {
    const QString fresh = folder.path() + QStringLiteral("/Fresh");
    ASSERT_TRUE(QDir().mkpath(fresh));
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_FALSE(prepare(origin, fresh));
    EXPECT_FALSE(db::TableExists(fresh, QStringLiteral("Clienti.DB")));
    EXPECT_TRUE(prepare(origin, fresh));
    EXPECT_TRUE(db::TableExists(fresh + QStringLiteral("/Talvo"), QStringLiteral("Zone.DB")));
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 2, 1});
    destination = fresh;
    EXPECT_EQ(run({serial}).count(tabrix::CustomerOutcome::Transferred), 1);
}

TEST_F(TransferSetupTest, TheCreateQuestionNamesTheFolderWithTheSystemsSeparators) {
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/Fresh")));
    dialogs.answerNext(DialogAnswer::No);
    // The programs' own notation, as the data root is derived.
    EXPECT_FALSE(prepare(origin, folder.path() + QStringLiteral("\\Fresh\\")));
    EXPECT_TRUE(dialogs.lastText().contains(
        QDir::toNativeSeparators(folder.path() + QStringLiteral("/Fresh/"))))
        << dialogs.lastText().toStdString();
    EXPECT_FALSE(dialogs.lastText().contains(QLatin1Char('\\')));
}

TEST(TransferRulesTest, TheLastChangeIsShownInTheLocalesShortFormat) {
    const QDateTime midnight(QDate(2026, 12, 13), QTime(0, 0));
    const QDateTime morning(QDate(2026, 12, 13), QTime(8, 30));
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QString shown =
            tabrix::LastChangeShown(QStringLiteral("2026-12-13T00:00:00.000"), locale);
        EXPECT_EQ(shown, locale.toString(midnight, QLocale::ShortFormat));
        EXPECT_FALSE(shown.contains(QLatin1String("T00"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String(".000"))) << shown.toStdString();
        EXPECT_EQ(tabrix::LastChangeShown(QStringLiteral("2026-12-13T08:30:00"), locale),
                  locale.toString(morning, QLocale::ShortFormat));
    }
    EXPECT_EQ(tabrix::LastChangeShown(QString(), QLocale::c()), QString());
    EXPECT_EQ(tabrix::LastChangeShown(QStringLiteral("yesterday"), QLocale::c()),
              QStringLiteral("yesterday"));
}

TEST_F(TransferSetupTest, ADestinationThatCannotBeCreatedGetsNothing) {
    // A file where the destination folder should be: its tables cannot be made.
    const QString blocked = folder.path() + QStringLiteral("/Blocked");
    folder.write(QStringLiteral("Blocked"), "not a folder");
    EXPECT_FALSE(prepare(origin, blocked));
    EXPECT_EQ(dialogs.lastText(), text(tabrix::TabrixText::DestinationNotCreated));
}

TEST_F(TransferSetupTest, AnOriginWithoutCustomersIsRefused) {
    EXPECT_FALSE(prepare(folder.path(), destination));
    EXPECT_TRUE(dialogs.lastText().startsWith(text(tabrix::TabrixText::OriginMissing)));
}

struct AccessCase {
    const char* what;
    std::vector<std::tuple<int, QString, int>> rows;  // PanelType, Togointo, SerialCli
    QString expected;
};

TEST_F(TransferSetupTest, TheAccessCodeIsReadAndOlderRowsAreBroughtForward) {
    const QString six = db::EncodeAccessCode(QStringLiteral("AB12CD"));
    const QString none = db::EncodeAccessCode(QString::number(db::kNoPasswordCode));
    const AccessCase cases[] = {
        {"empty table", {}, QString()},
        {"current row", {{9, six, 6}}, QStringLiteral("AB12CD")},
        {"no-password row", {{9, none, 6}}, QString()},
        {"blank current row", {{9, QString(), 0}}, QStringLiteral("00000000")},
        {"older row", {{1, six, 6}, {0, QString(), 0}}, QStringLiteral("AB12CD")},
        {"rows without a code", {{3, QString(), 0}}, QStringLiteral("00000000")},
    };
    for (const AccessCase& c : cases) {
        {
            db::Table comune = db::Table::open(destination, QStringLiteral("COMUNE.DB"));
            comune.execute(QStringLiteral("DELETE FROM COMUNE"));
            for (const auto& [type, stored, seed] : c.rows)
                comune.insert({{QStringLiteral("PanelType"), type},
                               {QStringLiteral("Togointo"), stored},
                               {QStringLiteral("SerialCli"), seed}});
        }
        EXPECT_EQ(tabrix::ReadDatabaseAccessCode(destination), c.expected) << c.what;
        const db::Table comune = db::Table::open(destination, QStringLiteral("COMUNE.DB"));
        EXPECT_TRUE(comune.rowsWhere(QStringLiteral("PanelType"), 1).empty()) << c.what;
        // Read again from what the first read left.
        EXPECT_EQ(tabrix::ReadDatabaseAccessCode(destination), c.expected) << c.what;
    }
    EXPECT_TRUE(tabrix::AccessCodeMatches(QStringLiteral("ab12cd"), QStringLiteral("AB12CD")));
    EXPECT_FALSE(tabrix::AccessCodeMatches(QStringLiteral("AB12C"), QStringLiteral("AB12CD")));
    EXPECT_EQ(tabrix::ReadDatabaseAccessCode(folder.path() + QStringLiteral("/nowhere")),
              QString());
}

TEST_F(TransferSetupTest, TheListFollowsTheFilterLeavesOutUnknownModelsAndSorts) {
    AddTestCustomer(origin, {QStringLiteral("charlie"), QStringLiteral("0003"), 50, 0, 0});
    AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0009"), 51, 0, 0});
    AddTestCustomer(origin, {QStringLiteral("bravo"), QStringLiteral("0001"), 1, 0, 0});
    AddTestCustomer(origin, {QStringLiteral("Zulu"), QStringLiteral("0004"), 77, 0, 0});
    const ModelNameTable names = DefaultModelNames(HelperBuild::Manager);
    const std::vector<int> models = tabrix::FilterModels(origin);
    EXPECT_NE(std::find(models.begin(), models.end(), 50), models.end());
    std::vector<tabrix::ListedCustomer> list =
        tabrix::ListOriginCustomers(origin, {50, 51, 1}, names);
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].name, QStringLiteral("Alpha"));
    EXPECT_EQ(list[1].name, QStringLiteral("bravo"));
    tabrix::SortCustomers(list, tabrix::ListColumn::Code);
    EXPECT_EQ(list[0].code, QStringLiteral("0001"));
    EXPECT_EQ(list[2].code, QStringLiteral("0009"));
    EXPECT_EQ(tabrix::ListOriginCustomers(origin, {50}, names).size(), 1U);
    list[0].ticked = true;
    tabrix::ToggleAll(list);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const auto& c) { return c.ticked; }));
    tabrix::ToggleAll(list);
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](const auto& c) { return c.ticked; }));
}

}  // namespace
}  // namespace talvo::test
