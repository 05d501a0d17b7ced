#include "common/db/AccessCode.h"
#include "common/db/DatabaseError.h"
#include "common/db/DefaultRows.h"
#include "common/db/DialParameters.h"
#include "common/db/EngineSettings.h"
#include "common/db/OperatorPassword.h"
#include "common/db/Restructure.h"
#include "common/db/ShippedStructure.h"
#include "common/db/Table.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/platform/IniFile.h"

#include <gtest/gtest.h>

namespace talvo::db {
namespace {

TEST(DialParameters, QuantiseAndInterdigitConversions) {
    struct Case {
        int in;
        int out;
    };
    for (const Case c : {Case{5000, 4980}, Case{600, 600}, Case{29, 0}, Case{-31, -30}})
        EXPECT_EQ(QuantiseTo30(c.in), c.out) << c.in;
    for (const Case c : {Case{100, 0}, Case{69, 0}, Case{130, 1}, Case{160, 2}, Case{2000, 31}})
        EXPECT_EQ(InterdigitCode(c.in), c.out) << c.in;
    for (const Case c : {Case{0, 70}, Case{1, 130}, Case{31, 1030}, Case{33, 130}, Case{32, 70}})
        EXPECT_EQ(InterdigitMs(c.in), c.out) << c.in;
}

TEST(OperatorPassword, EncodesTransposedAndDecodesBack) {
    for (const QString& password : {QStringLiteral("ABCDEFGH"), QStringLiteral("pw1"),
                                    QStringLiteral(""), QStringLiteral("a b")}) {
        const QString stored = EncodeOperatorPassword(password);
        EXPECT_EQ(stored.size(), 16);
        EXPECT_EQ(DecodeOperatorPassword(stored).value_or("?"), password) << password.toStdString();
    }
    // Eight '\' (0x5C = 01011100): bit rows 2,3,4,6 are all ones.
    EXPECT_EQ(EncodeOperatorPassword(QString()), QStringLiteral("0000FFFFFF00FF00"));
    EXPECT_FALSE(DecodeOperatorPassword(QStringLiteral("GG00FFFFFF00FF00")).has_value());
}

TEST(AccessCode, RoundTripAndNoPasswordCode) {
    for (const QString& code : {QStringLiteral("1234"), QStringLiteral("SECRET8X")}) {
        const QString stored = EncodeAccessCode(code);
        EXPECT_EQ(stored.size(), 16);
        EXPECT_NE(stored.left(code.size()), code);
        EXPECT_EQ(DecodeAccessCode(stored, static_cast<int>(code.size())), code);
    }
    const QString none = QString::number(kNoPasswordCode);
    EXPECT_EQ(DecodeAccessCode(EncodeAccessCode(none), 6), QString());
    EXPECT_EQ(DecodeAccessCode(QStringLiteral("   "), 4), QString());
}

TEST(EngineSettings, ConfigParameterNeedsASemicolonAndCountsEntries) {
    talvo::test::TestFolder folder;
    try {
        (void)GetBdeConfigParameter(QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE\\LEVEL"));
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Invalid parameter passed tofunction.  There must be "
                                 "a semicolon delimited sting passed"));
    }
    int counter = -1;
    EXPECT_EQ(
        GetBdeConfigParameter(QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE\\;LEVEL"), &counter),
        QStringLiteral("4"));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(TableCreateLevel(), 4);

    IniFile ini(EngineSettingsPath());
    ini.writeString(QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE\\"), QStringLiteral("LEVEL"),
                    QStringLiteral("7"));
    ini.writeString(QStringLiteral("Defaults"), QStringLiteral("MasterPassword"),
                    QStringLiteral("Zz9"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(TableCreateLevel(), 7);
    EXPECT_EQ(GetBdeConfigParameter(QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE\\;level")),
              QString())
        << "names compare exactly";
    EXPECT_EQ(DefaultMasterPassword(), QStringLiteral("Zz9"));
}

// A database made from the shipped description, as the updater makes it.
class DefaultRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = folder.file(QStringLiteral("Data"));
        InstallShippedStructure(data, talvo::test::ResourcesFolder());
        const RestructureResult result =
            RestructureDatabase(data, data, false, nullptr, false, {dialogs, nullptr, false});
        ASSERT_TRUE(result.completed) << result.failure.toStdString();
    }
    void create(const QString& table, const QString& where = {}) {
        CreateDefaultRows(table, where, {data, dialogs});
    }

    talvo::test::TestFolder folder;
    talvo::test::ScriptedDialogs dialogs;
    QString data;
};

TEST_F(DefaultRowsTest, MasterOperatorWrittenOnceEvenBesideAnotherCase) {
    Table::open(data, "users.db").insert({{"Utente", "Master"}, {"PWD", "x"}});
    create(QStringLiteral("  USERS.DB "));
    create(QStringLiteral("USERS.DB"));
    const Table users = Table::open(data, "users.db");
    EXPECT_EQ(users.count(), 2);
    const auto master = users.seek("Utente", "master");
    ASSERT_TRUE(master.has_value());
    EXPECT_EQ(master->toString("PWD"), EncodeOperatorPassword(DefaultMasterPassword()));
    for (const char* rights : {"Accesso1", "Accesso2", "Accesso3"})
        EXPECT_EQ(master->toInt(rights), 255);
}

TEST_F(DefaultRowsTest, AccessCodeRowDecodesToTheDefaultCodeAndIsWrittenOnce) {
    create(QStringLiteral("COMUNE.DB"));
    create(QStringLiteral("COMUNE.DB"));
    const Table comune = Table::open(data, "COMUNE");
    ASSERT_EQ(comune.count(), 1);
    const auto row = comune.seek("PanelType", 9);
    ASSERT_TRUE(row.has_value());
    const int seed = row->toInt("SerialCli");
    EXPECT_EQ(seed, DefaultAccessCode().size());
    // The shipped default is the no-password code: a new database asks for none.
    EXPECT_EQ(DecodeAccessCode(row->toString("Togointo"), seed), QString());
}

TEST_F(DefaultRowsTest, DialParameterSetsWithToneWindowsOnlyOnce) {
    const QString quessa = data + "/QUESSA";
    // A set that already exists keeps its (absent) tone rows.
    Table::open(quessa, "AVTEL").insert({{"DesParam", "SPAIN"}});
    create(QStringLiteral("AVTEL.DB"));
    create(QStringLiteral("AVTEL.DB"));
    const Table sets = Table::open(quessa, "AVTEL");
    const Table tones = Table::open(quessa, "RICTONI");
    EXPECT_EQ(sets.count(), 10);
    EXPECT_EQ(tones.count(), 9 * 13);
    EXPECT_TRUE(dialogs.shown().empty());

    const auto italia = sets.seek("DesParam", "ITALIA");
    ASSERT_TRUE(italia.has_value());
    EXPECT_EQ(italia->toInt("PausaAltri"), 4980);
    EXPECT_EQ(italia->toInt("PausaInterdigit"), 130);
    EXPECT_TRUE(italia->value("TempodiCifra").isNull());
    const auto italiaTones = tones.rowsWhere("CodParam", italia->value("CodParam"), {"Progres"});
    ASSERT_EQ(italiaTones.size(), 13u);
    EXPECT_EQ(italiaTones[3].toInt("Low"), 29);
    EXPECT_EQ(italiaTones[3].toInt("High"), 37);
    EXPECT_EQ(italiaTones[12].toInt("Low"), 11);

    const auto zandor = sets.seek("DesParam", "PARTELZANDOR");
    ASSERT_TRUE(zandor.has_value());
    EXPECT_EQ(zandor->toInt("PausaAltri"), 20000);
    EXPECT_EQ(zandor->toInt("DefaultDTMFSet_2"), 100);
    EXPECT_TRUE(zandor->toBool("ZandorCreated"));
    EXPECT_EQ(tones.rowsWhere("CodParam", zandor->value("CodParam")).size(), 13u);
    const auto spain = sets.seek("DesParam", "SPAIN");
    EXPECT_TRUE(tones.rowsWhere("CodParam", spain->value("CodParam")).empty());
}

// A run killed between a set's tone rows and the set itself leaves tone
// rows without their set; the next run's set takes that number and replaces them.
TEST_F(DefaultRowsTest, ToneRowsLeftByAKilledRunAreReplacedBySetsOwn) {
    const QString quessa = data + "/QUESSA";
    for (int progres = 0; progres < 13; ++progres)
        Table::open(quessa, "RICTONI")
            .insert({{"CodParam", 1}, {"Progres", progres}, {"Low", 99}, {"High", 99}});
    create(QStringLiteral("AVTEL.DB"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(Table::open(quessa, "AVTEL").count(), 10);
    const Table tones = Table::open(quessa, "RICTONI");
    EXPECT_EQ(tones.count(), 10 * 13);
    EXPECT_TRUE(tones.rowsWhere("Low", 99).empty());
}

TEST_F(DefaultRowsTest, OtherTableNamesDoNothing) {
    create(QStringLiteral("CLIENTI.DB"));
    EXPECT_EQ(Table::open(data, "Clienti").count(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace talvo::db
