#include "console/log/MaintenanceRegister.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

RegisterRow Row(const char* date, const char* first = "", const char* second = "",
                const char* third = "") {
    return {QString::fromUtf8(date),
            {QString::fromUtf8(first), QString::fromUtf8(second), QString::fromUtf8(third)}};
}

TEST(RegisterDates, ReadInTheLocalesOrderOnlyWithAFullYear) {
    struct Case {
        QLocale locale;
        const char* typed;
        std::optional<QDate> read;
    };
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {kItalian, "01/02/2005", QDate(2005, 2, 1)},
        {kItalian, "1/2/2005", QDate(2005, 2, 1)},
        {kItalian, " 28/02/2005 ", QDate(2005, 2, 28)},
        {kItalian, "31/02/2005", std::nullopt},  // no such day
        {kItalian, "01/02/05", std::nullopt},    // which century?
        {kItalian, "domani", std::nullopt},
        {american, "2/1/2005", QDate(2005, 2, 1)},
        {american, "13/1/2005", std::nullopt},
        {QLocale::c(), "1 Feb 2005", QDate(2005, 2, 1)},
        {QLocale::c(), "1 2 2005", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegisterDateOfText(QString::fromUtf8(c.typed), c.locale), c.read) << c.typed;
        if (c.read) {
            // What the grid shows reads back as the same day.
            const QString shown = RegisterDateText(*c.read, c.locale);
            EXPECT_TRUE(shown.contains(QStringLiteral("2005"))) << shown.toStdString();
            EXPECT_EQ(RegisterDateOfText(shown, c.locale), c.read) << shown.toStdString();
        }
    }
}

TEST(RegisterLinesOfRows, DropsUndatedLinesAndRefusesABadOneByItsLine) {
    const std::vector<RegisterRow> rows = {Row("01/02/2005", "Visual check", "ok"),
                                           Row("", "no date, dropped"), Row("  "),
                                           Row("3/2/2005", "", "", "battery")};
    const RegisterSave save = RegisterLinesOfRows(rows, kItalian);
    EXPECT_FALSE(save.fault);
    ASSERT_EQ(save.lines.size(), 2U);
    EXPECT_EQ(save.lines[0].date, QDate(2005, 2, 1));
    EXPECT_EQ(save.lines[0].texts[0], QStringLiteral("Visual check"));
    EXPECT_EQ(save.lines[1].date, QDate(2005, 2, 3));
    EXPECT_EQ(save.lines[1].texts[2], QStringLiteral("battery"));

    std::vector<RegisterRow> bad = rows;
    bad.push_back(Row("31/02/2005", "kept?"));
    const RegisterSave refused = RegisterLinesOfRows(bad, kItalian);
    ASSERT_TRUE(refused.fault);
    EXPECT_EQ(*refused.fault, (RegisterRowFault{RegisterRowFault::Kind::NotADate, 5,
                                                QStringLiteral("31/02/2005")}));
    EXPECT_TRUE(refused.lines.empty()) << "nothing of a refused save is stored";

    std::vector<RegisterRow> tooLong = rows;
    tooLong[3].texts[1] = QString(kRegisterTextLimit + 1, QLatin1Char('x'));
    const RegisterSave longRefused = RegisterLinesOfRows(tooLong, kItalian);
    ASSERT_TRUE(longRefused.fault);
    EXPECT_EQ(longRefused.fault->kind, RegisterRowFault::Kind::TextTooLong);
    EXPECT_EQ(longRefused.fault->line, 4);
    tooLong[3].texts[1].chop(1);
    EXPECT_FALSE(RegisterLinesOfRows(tooLong, kItalian).fault) << "255 characters fit";
}

class RegisterStoreTest : public ::testing::TestWithParam<RegisterKind> {
protected:
    void SetUp() override {
        test::ScriptedDialogs dialogs;
        ASSERT_EQ(test::MakeCurrentDataFolder(folder.path(), dialogs), QString());
    }

    // The table as another program sees it.
    db::Table table() const {
        return db::Table::open(folder.path() + QStringLiteral("\\Talvo"),
                               LayoutOf(GetParam()).table);
    }

    test::TestFolder folder;
    RegisterStore store{folder.path(), GetParam()};
    const QDate day{2005, 2, 1};
};

TEST_P(RegisterStoreTest, ReplacesTheCustomersLinesAndLoadsThemByDate) {
    const std::vector<RegisterLine> first = {{day.addDays(2), {"c", "", "z"}},
                                             {day, {"a", "è ü", ""}}};
    store.replace(7, first);
    store.replace(9, std::vector<RegisterLine>{{day, {"other customer", "", ""}}});
    EXPECT_EQ(store.load(7), (std::vector<RegisterLine>{first[1], first[0]}));

    // Progress numbers the lines in the order they were given.
    QStringList progress;
    const db::Table stored = table();
    stored.select(
        QStringLiteral("SELECT Progress, Data FROM %1 WHERE SerialCli = ? "
                       "ORDER BY Progress")
            .arg(stored.quotedName()),
        {7}, [&](const QSqlQuery& row) {
            progress.append(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString());
            return true;
        });
    EXPECT_EQ(progress, (QStringList{QStringLiteral("1 2005-02-03T00:00:00"),
                                     QStringLiteral("2 2005-02-01T00:00:00")}));

    const std::vector<RegisterLine> second = {{day.addDays(1), {"only", "", ""}}};
    store.replace(7, second);
    EXPECT_EQ(store.load(7), second);
    EXPECT_EQ(store.load(9).size(), 1U) << "another customer's lines stay";
}

TEST_P(RegisterStoreTest, AFailureMidSaveKeepsTheOldLines) {
    const std::vector<RegisterLine> old = {{day, {"old 1", "", ""}}, {day, {"old 2", "", ""}}};
    store.replace(7, old);
    {
        // The database refuses the third new line, after two were written.
        db::Table refusing = table();
        refusing.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                        "WHEN NEW.Progress = 3 BEGIN SELECT RAISE(ABORT, "
                                        "'refused'); END")
                             .arg(refusing.quotedName()));
    }
    const std::vector<RegisterLine> fresh = {
        {day, {"new 1", "", ""}}, {day, {"new 2", "", ""}}, {day, {"new 3", "", ""}}};
    EXPECT_THROW(store.replace(7, fresh), db::DatabaseError);
    EXPECT_EQ(store.load(7), old);
}

TEST_P(RegisterStoreTest, RefusesWhatTheTableCannotHoldBeforeTouchingIt) {
    store.replace(7, std::vector<RegisterLine>{{day, {"kept", "", ""}}});
    const QString tooLong(kRegisterTextLimit + 1, QLatin1Char('x'));
    EXPECT_THROW(store.replace(7, std::vector<RegisterLine>{{day, {"", tooLong, ""}}}),
                 db::DatabaseError);
    EXPECT_THROW(store.replace(7, std::vector<RegisterLine>{{QDate(), {"no date", "", ""}}}),
                 db::DatabaseError);
    ASSERT_EQ(store.load(7).size(), 1U);
    EXPECT_EQ(store.load(7)[0].texts[0], QStringLiteral("kept"));
}

TEST_P(RegisterStoreTest, RemovesWholeDaysOfOneCustomerOnly) {
    store.replace(7, std::vector<RegisterLine>{{day.addDays(-1), {"before", "", ""}},
                                               {day, {"first", "", ""}},
                                               {day.addDays(1), {"last", "", ""}},
                                               {day.addDays(2), {"after", "", ""}}});
    store.replace(8, std::vector<RegisterLine>{{day, {"other", "", ""}}});
    EXPECT_EQ(store.removeDays(7, day, day.addDays(1)), 2);
    const std::vector<RegisterLine> left = store.load(7);
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].texts[0], QStringLiteral("before"));
    EXPECT_EQ(left[1].texts[0], QStringLiteral("after"));
    EXPECT_EQ(store.load(8).size(), 1U);
    EXPECT_EQ(store.removeDays(7, day, day), 0);
}

TEST_P(RegisterStoreTest, ReadsTheDatesOtherProgramsStoreAndRefusesTheRest) {
    store.replace(7, std::vector<RegisterLine>{{day, {"line", "", ""}}});
    for (const char* stored : {"2005-02-01", "2005-02-01T00:00:00.000", "2005-02-01T10:30:00"}) {
        table().execute(QStringLiteral("UPDATE %1 SET Data = ?").arg(table().quotedName()),
                        {QString::fromLatin1(stored)});
        const std::vector<RegisterLine> lines = store.load(7);
        ASSERT_EQ(lines.size(), 1U) << stored;
        EXPECT_EQ(lines[0].date, day) << stored;
    }
    EXPECT_EQ(store.removeDays(7, day, day), 1) << "a time of day goes with its day";
    store.replace(7, std::vector<RegisterLine>{{day, {"line", "", ""}}});
    table().execute(QStringLiteral("UPDATE %1 SET Data = '2005-02-01'").arg(table().quotedName()));
    EXPECT_EQ(store.removeDays(7, day, day), 1) << "a bare date goes with its day";

    store.replace(7, std::vector<RegisterLine>{{day, {"line", "", ""}}});
    table().execute(QStringLiteral("UPDATE %1 SET Data = '0'").arg(table().quotedName()));
    EXPECT_THROW((void)store.load(7), db::DatabaseError);
}

TEST(RegisterStore, AMissingTableIsAnErrorNamingIt) {
    test::TestFolder empty;
    try {
        (void)RegisterStore(empty.path(), RegisterKind::Occasional).load(7);
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Occasionale"))) << e.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothRegisters, RegisterStoreTest,
                         ::testing::Values(RegisterKind::Inspections, RegisterKind::Occasional));

}  // namespace
}  // namespace talvo::console
