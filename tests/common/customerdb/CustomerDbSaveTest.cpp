#include "tests/common/customerdb/CustomerDbFixture.h"

namespace talvo::test {
namespace {

using CustomerDbSave = CustomerDbFixture;

TEST_F(CustomerDbSave, NewCustomerGetsTheNextKeyAndEverySection) {
    addCustomerRow(QStringLiteral("Other line"), QStringLiteral("0000"), 10);
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    image.Zone[3].Descrizione = QStringLiteral("Cucina");
    image.Centrale.Codice = 0x5807;
    EXPECT_EQ(database.SaveCustomer(QStringLiteral("a note"), header, image),
              customerdb::SaveStatus::Saved);
    EXPECT_EQ(header.SerialCli, 2);
    EXPECT_TRUE(dialogs.shown().empty());

    const auto row = db::Table::open(dataPath(), "Clienti").seek("SerialCli", 2);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->toString("Note"), QStringLiteral("a note"));
    // The moment of the save, time and all, in the table and in the header.
    EXPECT_EQ(row->value("DataUltModifica").toDateTime(), clock.currentDateTime());
    EXPECT_NE(clock.currentDateTime().time(), QTime(0, 0));
    EXPECT_EQ(header.DataUltModifica, clock.currentDateTime());
    struct Rows {
        const char* table;
        int count;
    };
    for (const Rows expected :
         {Rows{"Zone", 25}, Rows{"Uscite", 1}, Rows{"Centrale", 1}, Rows{"Estinzione", 2},
          Rows{"Espansione", 2}, Rows{"Stazioni", 4}, Rows{"Lcd", 4}, Rows{"Sinottici", 4}})
        EXPECT_EQ(db::Table::open(talvoPath(), expected.table).rowsWhere("SerialCli", 2).size(),
                  static_cast<std::size_t>(expected.count))
            << expected.table;

    config::Tag_Cliente loadedHeader;
    config::Tag_GlobalBuffer loaded;
    config::ResetImage(loaded, loadedHeader, {&FakeText, "9999", clock.currentDateTime()});
    ASSERT_TRUE(database.LoadCustomer(2, loadedHeader, loaded));
    EXPECT_EQ(loaded, image) << "what is saved loads back";
    EXPECT_TRUE(loadedHeader.NotaPresente);
    EXPECT_EQ(loadedHeader.Nome, QStringLiteral("Rossi"));
}

// Statuses 1 to 3: the duplicate cases, with their messages, store nothing.
TEST_F(CustomerDbSave, DuplicateNameAndCodeCases) {
    addCustomerRow(QStringLiteral("Rossi"), QStringLiteral("0001"), 51);
    addCustomerRow(QStringLiteral("Bianchi"), QStringLiteral("0002"), 10);
    struct Case {
        const char* name;
        const char* code;
        std::uint8_t model;
        customerdb::SaveStatus status;
        const char* message;
        MessageKind kind;
    };
    // The owner's model name is cut to 20 characters; the customer holding the
    // code is named on the next line.
    const Case cases[] = {
        {"Rossi", "0007", 52, customerdb::SaveStatus::NameOfAnotherModel, "text 10201",
         MessageKind::Warning},
        {"Rossi", "0002", 51, customerdb::SaveStatus::CodeTaken,
         "text 10202 \"Ostrev8L-Quessa8L-FC\":\nBianchi", MessageKind::Error},
        {"Verdi", "0002", 51, customerdb::SaveStatus::CodeTaken,
         "text 10202 \"Ostrev8L-Quessa8L-FC\":\nBianchi", MessageKind::Error},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        resetCustomer(c.name, c.code, c.model);
        EXPECT_EQ(database.SaveCustomer({}, header, image), c.status) << c.name << c.code;
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.shown()[0].kind, c.kind);
    }
    EXPECT_EQ(db::Table::open(dataPath(), "Clienti").count(), 2);
    EXPECT_EQ(db::Table::open(talvoPath(), "Zone").count(), 0);
}

TEST_F(CustomerDbSave, ExistingCustomerIsOverwrittenOnlyOnYes) {
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    ASSERT_EQ(database.SaveCustomer(QStringLiteral("first"), header, image),
              customerdb::SaveStatus::Saved);

    image.Zone[0].Sapri = 10;
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_EQ(database.SaveCustomer(QStringLiteral("second"), header, image),
              customerdb::SaveStatus::Declined);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("text 10203"));
    EXPECT_EQ(dialogs.shown().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(db::Table::open(dataPath(), "Clienti").seek("SerialCli", 1)->toString("Note"),
              QStringLiteral("first"));

    dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_EQ(database.SaveCustomer(QStringLiteral("second"), header, image),
              customerdb::SaveStatus::Saved);
    EXPECT_EQ(header.SerialCli, 1);
    EXPECT_EQ(db::Table::open(dataPath(), "Clienti").count(), 1);
    EXPECT_EQ(db::Table::open(talvoPath(), "Zone").rowsWhere("SerialCli", 1).front().toInt("Sapri"),
              10);
    EXPECT_EQ(db::Table::open(talvoPath(), "Zone").count(), 25) << "rows replaced, not added";
}

TEST_F(CustomerDbSave, DatabaseErrorIsStatusFour) {
    folder.write("Data/Clienti.DB", "broken");
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    EXPECT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::DatabaseError);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.lastText().contains("Clienti.DB"));
}

// A section whose insert fails keeps its stored rows; the others are saved
// and the save as a whole is reported as failed.
TEST_F(CustomerDbSave, FailingSectionKeepsItsRowsAndTheOthersGoOn) {
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    image.Zone[0].Descrizione = QStringLiteral("old zone");
    image.Lcds[0].Descrizione = QStringLiteral("old keypad");
    ASSERT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::Saved);

    image.Zone[0].Descrizione = QStringLiteral("new zone");
    image.Lcds[0].Descrizione = QStringLiteral("new keypad");
    database.setSectionHookForTests([](const QString& table) {
        if (table == QLatin1String("Zone")) throw db::DatabaseError(QStringLiteral("disk full"));
    });
    dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::SectionsFailed);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("disk full"));

    const auto zones = db::Table::open(talvoPath(), "Zone").rowsWhere("SerialCli", 1, {"Progress"});
    ASSERT_EQ(zones.size(), 25u);
    EXPECT_EQ(zones[0].toString("Descrizione"), QStringLiteral("old zone"));
    EXPECT_EQ(db::Table::open(talvoPath(), "Lcd")
                  .rowsWhere("SerialCli", 1, {"Progress"})[0]
                  .toString("Descrizione"),
              QStringLiteral("new keypad"));
}

}  // namespace
}  // namespace talvo::test

namespace talvo::test {
namespace {

using CustomerDbNewerFields = CustomerDbFixture;

// The end-of-extinguishing code and the two module times the editors set
// are stored like every other field, so that a reopened customer sends them.
TEST_F(CustomerDbNewerFields, EndCodeAndModuleTimesAreSavedAndLoaded) {
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    image.Centrale.CodiceFineEstinzione = 0x1234;
    image.ModuliExt[0].TInibizioneReset = 7;
    image.ModuliExt[1].TPreestinzManuale = 33;
    ASSERT_EQ(database.SaveCustomer(QString(), header, image), customerdb::SaveStatus::Saved);
    config::Tag_Cliente loadedHeader;
    config::Tag_GlobalBuffer loaded;
    config::ResetImage(loaded, loadedHeader, {&FakeText, "9999", clock.currentDateTime()});
    ASSERT_TRUE(database.LoadCustomer(header.SerialCli, loadedHeader, loaded));
    EXPECT_EQ(loaded.Centrale.CodiceFineEstinzione, 0x1234);
    EXPECT_EQ(loaded.ModuliExt[0].TInibizioneReset, 7);
    EXPECT_EQ(loaded.ModuliExt[1].TPreestinzManuale, 33);
    EXPECT_EQ(loaded, image);
}

// Tables of a data folder not yet updated lack those columns: the customer
// is still saved, and loads with reset values for them.
TEST_F(CustomerDbNewerFields, TablesWithoutThemSaveAndLoadResetValues) {
    for (const auto& [table, column] : {std::pair{"Centrale", "CodiceFineEstinzione"},
                                        {"Estinzione", "TInibizioneReset"},
                                        {"Estinzione", "TPreestinzManuale"}}) {
        db::Table t = db::Table::open(talvoPath(), QString::fromLatin1(table));
        t.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN \"%2\"")
                      .arg(t.quotedName(), QString::fromLatin1(column)));
        ASSERT_FALSE(t.hasField(QString::fromLatin1(column)));
    }
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    const config::Tag_GlobalBuffer reset = image;
    image.Centrale.CodiceFineEstinzione = 0x1234;
    image.ModuliExt[0].TInibizioneReset = 7;
    image.Centrale.Codice = 0x4321;
    ASSERT_EQ(database.SaveCustomer(QString(), header, image), customerdb::SaveStatus::Saved);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    config::Tag_Cliente loadedHeader;
    config::Tag_GlobalBuffer loaded;
    config::ResetImage(loaded, loadedHeader, {&FakeText, "9999", clock.currentDateTime()});
    ASSERT_TRUE(database.LoadCustomer(header.SerialCli, loadedHeader, loaded));
    EXPECT_EQ(loaded.Centrale.Codice, 0x4321);
    EXPECT_EQ(loaded.Centrale.CodiceFineEstinzione, reset.Centrale.CodiceFineEstinzione);
    EXPECT_EQ(loaded.ModuliExt[0].TInibizioneReset, reset.ModuliExt[0].TInibizioneReset);
}

}  // namespace
}  // namespace talvo::test
