#include "tests/dbtools/tabrix/TransferFixture.h"

#include "dbtools/tabrix/logic/OperatorMerge.h"

#include "common/db/OperatorPassword.h"
#include "common/db/Table.h"

#include <QDir>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using tabrix::CustomerOutcome;
using tabrix::TransferChoice;

class CustomerTransferTest : public ::testing::Test, public TransferFixture {};

db::Record CustomerRow(const QString& folder, int serial) {
    return *db::Table::open(folder, QStringLiteral("Clienti.DB"))
                .seek(QStringLiteral("SerialCli"), serial);
}

TEST_F(CustomerTransferTest, ANewCustomerArrivesWholeUnderANewSerial) {
    AddTestCustomer(destination,
                    {QStringLiteral("Already there"), QStringLiteral("0100"), 50, 1, 1});
    const int a =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 3, 4});
    const int b =
        AddTestCustomer(origin, {QStringLiteral("Beta"), QStringLiteral("0002"), 51, 5, 0});
    const tabrix::TransferReport report = run({a, b});
    ASSERT_EQ(report.count(CustomerOutcome::Transferred), 2)
        << report.customers[0].reason.toStdString();
    for (const auto& [name, zones, events] :
         {std::tuple{"Alpha", 3, 4}, std::tuple{"Beta", 5, 0}}) {
        const int serial = SerialByName(destination, QString::fromLatin1(name));
        ASSERT_GT(serial, 1) << name;
        EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), serial),
                  zones);
        EXPECT_EQ(
            RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Centrale.DB"), serial), 1);
        EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Logger.DB"), serial),
                  events);
    }
    EXPECT_EQ(CustomerRow(destination, SerialByName(destination, QStringLiteral("Alpha")))
                  .toString(QStringLiteral("Comune")),
              QStringLiteral("Town"));
    EXPECT_TRUE(choices.asked.empty());
}

TEST_F(CustomerTransferTest, TheSameCustomerIsReplacedWithoutAQuestionKeepingItsOlderEvents) {
    const int old = AddTestCustomer(destination,
                                    {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 7, 2, 1});
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 3, 5, 1});
    const tabrix::TransferReport report = run({serial});
    ASSERT_EQ(report.count(CustomerOutcome::Transferred), 1);
    EXPECT_TRUE(choices.asked.empty());
    const int now = SerialByName(destination, QStringLiteral("Alpha"));
    EXPECT_NE(now, old);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), now), 3);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), old), 0);
    // Two moved events (1 and 2 January) and the three newer of the origin.
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Logger.DB"), now), 5);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Logger.DB"), old), 0);
    EXPECT_EQ(db::Table::open(destination, QStringLiteral("Clienti.DB")).count(), 1);
}

struct ConflictCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> destination;  // name, code
    const char* name;
    const char* code;
    const char* expectedCode;
    QString expectedName;
};

TEST_F(CustomerTransferTest, ConflictsWithWarningsOffTakeAFreeCodeOrNameVariant) {
    options.showWarnings = false;
    const QString longName = QStringLiteral("A name that is longer than thirty-two");
    const ConflictCase cases[] = {
        {"codes taken",
         {{"X", "0000"}, {"Y", "0001"}, {"Z", "0002"}},
         "New",
         "0001",
         "0003",
         QStringLiteral("New")},
        {"name taken",
         {{"Same", "0500"}},
         "Same",
         "0600",
         "0600",
         QStringLiteral("Same").leftJustified(32, QLatin1Char(' ')) + QStringLiteral("00")},
        {"variant taken",
         {{"Same", "0500"}, {"Same                            00", "0501"}},
         "Same",
         "0600",
         "0600",
         QStringLiteral("Same").leftJustified(32, QLatin1Char(' ')) + QStringLiteral("01")},
        {"long name",
         {{"A name that is longer than thirty-two", "0500"}},
         "A name that is longer than thirty-two",
         "0600",
         "0600",
         longName.left(32) + QStringLiteral("00")},
    };
    for (const ConflictCase& c : cases) {
        TransferFixture fresh;
        fresh.options = options;
        for (const auto& [name, code] : c.destination)
            AddTestCustomer(fresh.destination,
                            {QString::fromLatin1(name), QString::fromLatin1(code), 50, 1, 0});
        const int serial = AddTestCustomer(
            fresh.origin, {QString::fromLatin1(c.name), QString::fromLatin1(c.code), 50, 2, 0});
        const tabrix::TransferReport report = fresh.run({serial});
        ASSERT_EQ(report.count(CustomerOutcome::Transferred), 1) << c.what;
        const int copied = SerialByName(fresh.destination, c.expectedName);
        ASSERT_GT(copied, 0) << c.what;
        EXPECT_LE(c.expectedName.size(), 35) << c.what;
        EXPECT_EQ(CustomerRow(fresh.destination, copied).toString(QStringLiteral("CodiceCliente")),
                  QString::fromLatin1(c.expectedCode))
            << c.what;
        EXPECT_EQ(
            RowsOf(fresh.destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), copied),
            2)
            << c.what;
    }
}

TEST_F(CustomerTransferTest, WithEveryCodeTakenTheCustomerIsSkippedAndReported) {
    options.showWarnings = false;
    {
        db::Table customers = db::Table::open(destination, QStringLiteral("Clienti.DB"));
        db::Transaction write(customers);
        for (int i = 0; i < 10000; ++i)
            customers.insert({{QStringLiteral("Nome"), QStringLiteral("C%1").arg(i)},
                              {QStringLiteral("CodiceCliente"),
                               QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}});
        write.commit();
    }
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Newcomer"), QStringLiteral("0042"), 50, 2, 1});
    const tabrix::TransferReport report = run({serial});
    ASSERT_EQ(report.customers.at(0).outcome, CustomerOutcome::Failed);
    EXPECT_EQ(report.customers.at(0).reason, text(tabrix::TabrixText::NoFreeCode));
    EXPECT_EQ(SerialByName(destination, QStringLiteral("Newcomer")), -1);
    EXPECT_EQ(db::Table::open(destination, QStringLiteral("Clienti.DB")).count(), 10000);
}

TEST_F(CustomerTransferTest, TheChoiceDialogDecidesSkipStopAndKeep) {
    AddTestCustomer(destination, {QStringLiteral("Alpha"), QStringLiteral("0009"), 50, 1, 0});
    AddTestCustomer(destination, {QStringLiteral("Beta"), QStringLiteral("0008"), 50, 6, 0});
    const int a =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 2, 0});
    const int b =
        AddTestCustomer(origin, {QStringLiteral("Beta"), QStringLiteral("0002"), 50, 3, 0});
    const int c =
        AddTestCustomer(origin, {QStringLiteral("Gamma"), QStringLiteral("0003"), 50, 3, 0});
    choices.script = {TransferChoice::Skip, TransferChoice::Keep};
    tabrix::TransferReport report = run({a, b, c});
    ASSERT_EQ(choices.asked.size(), 2U);
    EXPECT_EQ(choices.asked[0].origin.code, QStringLiteral("0001"));
    EXPECT_EQ(choices.asked[0].destination.code, QStringLiteral("0009"));
    EXPECT_EQ(choices.asked[0].proposed.name,
              QStringLiteral("Alpha").leftJustified(32, QLatin1Char(' ')) + QStringLiteral("00"));
    EXPECT_EQ(report.customers[0].outcome, CustomerOutcome::Skipped);
    EXPECT_EQ(report.customers[1].outcome, CustomerOutcome::Transferred);
    EXPECT_EQ(report.customers[2].outcome, CustomerOutcome::Transferred);
    // Keep overwrites Beta under its destination code.
    const int beta = SerialByName(destination, QStringLiteral("Beta"));
    EXPECT_EQ(CustomerRow(destination, beta).toString(QStringLiteral("CodiceCliente")),
              QStringLiteral("0008"));
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), beta), 3);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"),
                     SerialByName(destination, QStringLiteral("Alpha"))),
              1);

    choices.asked.clear();
    choices.script = {TransferChoice::Stop};
    const int d =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0004"), 50, 2, 0});
    const int e =
        AddTestCustomer(origin, {QStringLiteral("Delta"), QStringLiteral("0005"), 50, 2, 0});
    report = run({d, e});
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.customers[1].outcome, CustomerOutcome::NotReached);
    EXPECT_EQ(SerialByName(destination, QStringLiteral("Delta")), -1);
}

TEST_F(CustomerTransferTest, ReplacingCustomerSixKeepsTheAccessCodeRow) {
    for (int i = 0; i < 6; ++i)
        AddTestCustomer(destination,
                        {QStringLiteral("D%1").arg(i),
                         QStringLiteral("%1").arg(i + 10, 4, 10, QLatin1Char('0')), 50, 1, 0});
    ASSERT_EQ(SerialByName(destination, QStringLiteral("D5")), 6);
    const QString comune = QStringLiteral("COMUNE.DB");
    for (const QString& database : {origin, destination}) {
        db::Table table = db::Table::open(database, comune);
        table.insert({{QStringLiteral("PanelType"), 9},
                      {QStringLiteral("Togointo"), QStringLiteral("x")},
                      {QStringLiteral("SerialCli"), 6}});
    }
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("D5"), QStringLiteral("0015"), 50, 2, 0});
    ASSERT_EQ(run({serial}).count(CustomerOutcome::Transferred), 1);
    const std::vector<db::Record> rows =
        db::Table::open(destination, comune).rowsWhere(QStringLiteral("PanelType"), 9);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].toInt(QStringLiteral("SerialCli")), 6);
}

TEST_F(CustomerTransferTest, ATableTheDestinationLacksFailsOnlyThatCustomer) {
    const int a =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 2, 1});
    const int b =
        AddTestCustomer(origin, {QStringLiteral("Beta"), QStringLiteral("0002"), 50, 2, 1});
    {
        db::Table ispezioni =
            db::Table::open(origin + QStringLiteral("/Talvo"), QStringLiteral("Ispezioni.DB"));
        ispezioni.insert({{QStringLiteral("SerialCli"), a}, {QStringLiteral("Progress"), 1}});
    }
    ASSERT_TRUE(QFile::remove(destination + QStringLiteral("/Talvo/Ispezioni.DB")));
    const tabrix::TransferReport report = run({a, b});
    EXPECT_EQ(report.customers[0].outcome, CustomerOutcome::Failed);
    EXPECT_TRUE(report.customers[0].reason.contains(QLatin1String("Ispezioni.DB")));
    EXPECT_EQ(report.customers[1].outcome, CustomerOutcome::Transferred);
    EXPECT_EQ(SerialByName(destination, QStringLiteral("Alpha")), -1);
    // Nothing of the failed customer stays behind under any serial.
    const db::Table zones =
        db::Table::open(destination + QStringLiteral("/Talvo"), QStringLiteral("Zone.DB"));
    EXPECT_EQ(zones.count(), 2);
}

TEST_F(CustomerTransferTest, EventNumbersContinueAfterTheDestinationsHighest) {
    auto addFendra = [](const QString& database, const QString& name, int events, int firstNumber) {
        db::Table customers = db::Table::open(database, QStringLiteral("Clienti.DB"));
        const int serial = static_cast<int>(
            customers.insert({{QStringLiteral("Nome"), name},
                              {QStringLiteral("CodiceCliente"), QStringLiteral("0007")},
                              {QStringLiteral("TipoCentrale"), 11}}));
        db::Table log =
            db::Table::open(database + QStringLiteral("/FENDRA2"), QStringLiteral("LOGGER.DB"));
        for (int i = 0; i < events; ++i)
            log.insert(
                {{QStringLiteral("SerialLogger"), serial},
                 {QStringLiteral("NumEv"), firstNumber + i},
                 {QStringLiteral("VeraData"),
                  QStringLiteral("2026-02-%1T00:00:00").arg(i + 1, 2, 10, QLatin1Char('0'))}});
        return serial;
    };
    addFendra(destination, QStringLiteral("Fendra"), 2, 6);  // numbers 6, 7 on 1 and 2 February
    const int serial = addFendra(origin, QStringLiteral("Fendra"), 4, 1);
    ASSERT_EQ(run({serial}).count(CustomerOutcome::Transferred), 1);
    const int now = SerialByName(destination, QStringLiteral("Fendra"));
    const std::vector<db::Record> events =
        db::Table::open(destination + QStringLiteral("/FENDRA2"), QStringLiteral("LOGGER.DB"))
            .rowsWhere(QStringLiteral("SerialLogger"), now, {QStringLiteral("VeraData")});
    QList<int> numbers;
    for (const db::Record& event : events) numbers.append(event.toInt(QStringLiteral("NumEv")));
    EXPECT_EQ(numbers, (QList<int>{6, 7, 8, 9}));
}

TEST_F(CustomerTransferTest, TestLogRowsFollowTheOriginCodeAndAreNotDoubled) {
    options.showWarnings = false;
    AddTestCustomer(destination, {QStringLiteral("Taken"), QStringLiteral("0001"), 50, 1, 0});
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Quessa"), QStringLiteral("0001"), 1, 0, 0});
    {
        db::Table log =
            db::Table::open(origin + QStringLiteral("/QUESSA"), QStringLiteral("LOG_TEST.DB"));
        for (int i = 0; i < 3; ++i)
            log.insert({{QStringLiteral("CodiceCliente"), QStringLiteral("0001")},
                        {QStringLiteral("Evento"), i}});
    }
    ASSERT_EQ(run({serial}).count(CustomerOutcome::Transferred), 1);
    const db::Table log =
        db::Table::open(destination + QStringLiteral("/QUESSA"), QStringLiteral("LOG_TEST.DB"));
    // The destination gave the customer the free code 0000.
    EXPECT_EQ(log.rowsWhere(QStringLiteral("CodiceCliente"), QStringLiteral("0000")).size(), 3U);
    // Again, overwriting the customer it became: the rows are there already.
    options.showWarnings = true;
    choices.script = {TransferChoice::Keep};
    ASSERT_EQ(run({serial}).count(CustomerOutcome::Transferred), 1);
    EXPECT_EQ(choices.asked.size(), 1U);
    EXPECT_EQ(log.count(), 3);
}

TEST_F(CustomerTransferTest, ADialParameterSetComesWithItsTones) {
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Quessa"), QStringLiteral("0001"), 1, 0, 0});
    const QString quessa = QStringLiteral("/QUESSA");
    qint64 originSet = 0;
    {
        db::Table sets = db::Table::open(origin + quessa, QStringLiteral("AVTEL.DB"));
        originSet = sets.insert({{QStringLiteral("DesParam"), QStringLiteral("MY SET")},
                                 {QStringLiteral("Intervallo"), 42}});
        db::Table tones = db::Table::open(origin + quessa, QStringLiteral("RICTONI.DB"));
        for (int i = 0; i < 13; ++i)
            tones.insert({{QStringLiteral("CodParam"), originSet},
                          {QStringLiteral("Progres"), i},
                          {QStringLiteral("Low"), i}});
        db::Table telephone = db::Table::open(origin + quessa, QStringLiteral("GLTEL_QU.DB"));
        telephone.insert({{QStringLiteral("SerialCli"), serial},
                          {QStringLiteral("DesParam"), QStringLiteral("my set")}});
        // A set of the same number already in the destination must not lend its tones.
        db::Table destSets = db::Table::open(destination + quessa, QStringLiteral("AVTEL.DB"));
        destSets.insert({{QStringLiteral("DesParam"), QStringLiteral("OTHER")}});
    }
    ASSERT_EQ(run({serial}).count(CustomerOutcome::Transferred), 1);
    const std::optional<db::Record> set =
        db::Table::open(destination + quessa, QStringLiteral("AVTEL.DB"))
            .seek(QStringLiteral("DesParam"), QStringLiteral("MY SET"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->toInt(QStringLiteral("Intervallo")), 42);
    const std::vector<db::Record> tones =
        db::Table::open(destination + quessa, QStringLiteral("RICTONI.DB"))
            .rowsWhere(QStringLiteral("CodParam"), set->value(QStringLiteral("CodParam")));
    EXPECT_EQ(tones.size(), 13U);
}

TEST_F(CustomerTransferTest, EventLogOnlyAddsNewerEventsToTheCustomerOfTheSameCode) {
    options.programmingData = false;
    const int dest = AddTestCustomer(
        destination, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 1, 2, 1});
    const int serial =
        AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 3, 5, 1});
    const int missing =
        AddTestCustomer(origin, {QStringLiteral("Nowhere"), QStringLiteral("0077"), 50, 3, 5, 1});
    const tabrix::TransferReport report = run({serial, missing});
    EXPECT_EQ(report.customers[0].outcome, CustomerOutcome::Transferred);
    EXPECT_EQ(report.customers[1].outcome, CustomerOutcome::Failed);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Logger.DB"), dest), 5);
    EXPECT_EQ(RowsOf(destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), dest), 1);
    EXPECT_TRUE(dialogs.lastText().contains(text(tabrix::TabrixText::NotInDestination)));
}

// Copying customers from a database whose master password someone else set
// must not hand over the destination's accounts: operators the destination
// holds (names without regard to case) keep password and rights, only the
// missing ones are copied, and the report names both.
TEST_F(CustomerTransferTest, OperatorsTheDestinationHoldsAreKeptAndOnlyMissingOnesCopied) {
    const QString users = QStringLiteral("users.db");
    const QString hostile = db::EncodeOperatorPassword(QStringLiteral("HACK1234"));
    {
        db::Table from = db::Table::open(origin, users);
        from.insert({{QStringLiteral("Utente"), QStringLiteral("master")},
                     {QStringLiteral("PWD"), hostile},
                     {QStringLiteral("Accesso2"), 0xFF}});
        from.insert({{QStringLiteral("Utente"), QStringLiteral("BRUNO")},
                     {QStringLiteral("PWD"), hostile},
                     {QStringLiteral("Accesso2"), 0x0F}});
        from.insert({{QStringLiteral("Utente"), QStringLiteral("anna")},
                     {QStringLiteral("PWD"), QStringLiteral("0102030405060708")},
                     {QStringLiteral("Accesso2"), 0x05}});
        db::Table to = db::Table::open(destination, users);
        to.insert({{QStringLiteral("Utente"), QStringLiteral("master")},
                   {QStringLiteral("PWD"), QStringLiteral("A1A2A3A4A5A6A7A8")},
                   {QStringLiteral("Accesso1"), 1}});
        to.insert({{QStringLiteral("Utente"), QStringLiteral("bruno")},
                   {QStringLiteral("PWD"), QStringLiteral("B1B2B3B4B5B6B7B8")},
                   {QStringLiteral("Accesso2"), 0}});
    }
    const tabrix::OperatorMergePlan plan = tabrix::PlanOperatorMerge(origin, destination);
    const tabrix::TransferReport report = run({});
    ASSERT_EQ(report.runFailure, QString());
    EXPECT_EQ(report.operatorsAdded, QStringList{QStringLiteral("anna")});
    QStringList kept = report.operatorsKept;
    kept.sort();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("BRUNO"), QStringLiteral("master")}));
    EXPECT_EQ(plan.added, report.operatorsAdded) << "the plan foretells the merge";

    const db::Table merged = db::Table::open(destination, users);
    EXPECT_EQ(merged.count(), 3);
    const db::Record master = *merged.seek(QStringLiteral("Utente"), QStringLiteral("master"));
    EXPECT_EQ(master.toString(QStringLiteral("PWD")), QStringLiteral("A1A2A3A4A5A6A7A8"));
    EXPECT_EQ(master.toInt(QStringLiteral("Accesso1")), 1);
    EXPECT_EQ(master.toInt(QStringLiteral("Accesso2")), 0);
    const db::Record bruno = *merged.seek(QStringLiteral("Utente"), QStringLiteral("bruno"));
    EXPECT_EQ(bruno.toString(QStringLiteral("PWD")), QStringLiteral("B1B2B3B4B5B6B7B8"));
    EXPECT_EQ(bruno.toInt(QStringLiteral("Accesso2")), 0);
    EXPECT_FALSE(merged.seek(QStringLiteral("Utente"), QStringLiteral("BRUNO")));
    const db::Record anna = *merged.seek(QStringLiteral("Utente"), QStringLiteral("anna"));
    EXPECT_EQ(anna.toString(QStringLiteral("PWD")), QStringLiteral("0102030405060708"));
    EXPECT_EQ(anna.toInt(QStringLiteral("Accesso2")), 0x05);

    EXPECT_TRUE(tabrix::PlanOperatorMerge(origin, destination).added.isEmpty())
        << "a second run adds nothing";
}

// A run that would add operators asks first for a login of an origin
// operator with the right to write operators.
TEST_F(CustomerTransferTest, ARunThatAddsOperatorsNeedsALoginWithTheOperatorsRight) {
    const QString users = QStringLiteral("users.db");
    db::Table::open(origin, users)
        .insert({{QStringLiteral("Utente"), QStringLiteral("anna")},
                 {QStringLiteral("PWD"), QStringLiteral("0102030405060708")}});
    struct Case {
        const char* what;
        bool operatorToAdd;
        tabrix::LoginGrant grant;
        bool asked;
        bool allowed;
    };
    const Case cases[] = {
        {"nothing to add", false, {}, false, true},
        {"right to write operators", true, {true, true, true}, true, true},
        {"right to read operators only", true, {true, true, false}, true, false},
        {"login refused", true, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString to = destination;
        db::Table target = db::Table::open(to, users);
        target.execute(QStringLiteral("DELETE FROM %1").arg(target.quotedName()));
        if (!c.operatorToAdd)
            target.insert({{QStringLiteral("Utente"), QStringLiteral("ANNA")}});
        else
            target.insert({{QStringLiteral("Utente"), QStringLiteral("master")}});
        bool asked = false;
        const std::size_t boxes = dialogs.shown().size();
        EXPECT_EQ(tabrix::AuthorizeOperatorMerge(
                      origin, to,
                      [&] {
                          asked = true;
                          return c.grant;
                      },
                      dialogs, texts),
                  c.allowed);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(dialogs.shown().size(), boxes + (c.allowed ? 0 : 1));
        if (!c.allowed) {
            EXPECT_EQ(dialogs.lastText(), text(tabrix::TabrixText::NoRight));
        }
    }
}

}  // namespace
}  // namespace talvo::test
