#include "tests/common/customerdb/CustomerDbFixture.h"

namespace talvo::test {
namespace {

using CustomerDbLoad = CustomerDbFixture;

TEST_F(CustomerDbLoad, MissingCustomerFailsAndReadsNothing) {
    resetCustomer(QStringLiteral("x"), QStringLiteral("0000"));
    const config::Tag_GlobalBuffer before = image;
    EXPECT_FALSE(database.LoadCustomer(42, header, image));
    EXPECT_EQ(image, before);
}

TEST_F(CustomerDbLoad, RowLimitsLastRowWinsAndResetValuesForMissingRows) {
    const qint64 serial = addCustomerRow(QStringLiteral("Rossi"), QStringLiteral("0003"), 52);
    {
        db::Table zones = db::Table::open(talvoPath(), "Zone");
        for (int progress = 29; progress >= 0; --progress)  // stored out of order
            zones.insert({{"SerialCli", serial},
                          {"Progress", progress},
                          {"Descrizione", QStringLiteral("row %1").arg(progress)},
                          {"Sapri", progress}});
        db::Table outputs = db::Table::open(talvoPath(), "Uscite");
        outputs.insert({{"SerialCli", serial}, {"PatternRele", 1}});
        outputs.insert({{"SerialCli", serial}, {"PatternRele", 2}});
        db::Table panel = db::Table::open(talvoPath(), "Centrale");
        panel.insert({{"SerialCli", serial}, {"Codice", 0x1234}, {"Automatico_Notte", 1}});
        db::Table stations = db::Table::open(talvoPath(), "Stazioni");
        stations.insert(
            {{"SerialCli", serial}, {"Progress", 7}, {"Descrizione", "only"}, {"Presente", 1}});
    }
    resetCustomer(QString(), QStringLiteral("0000"));
    const config::Tag_GlobalBuffer reset = image;
    ASSERT_TRUE(database.LoadCustomer(static_cast<std::int32_t>(serial), header, image));

    EXPECT_EQ(header.Nome, QStringLiteral("Rossi"));
    EXPECT_EQ(header.TipoCentrale, 52);
    EXPECT_FALSE(header.NotaPresente);
    for (int zone = 0; zone < config::kZoneEntries; ++zone) {
        EXPECT_EQ(image.Zone[static_cast<std::size_t>(zone)].Descrizione,
                  QStringLiteral("row %1").arg(zone));
        EXPECT_EQ(image.Zone[static_cast<std::size_t>(zone)].Progress, zone);
    }
    EXPECT_EQ(image.Uscite.PatternRele, 2) << "last row of a single-row table counts";
    EXPECT_EQ(image.Centrale.Codice, 0x1234);
    EXPECT_EQ(image.Centrale.Automatico_Notte, 1);
    EXPECT_EQ(image.Centrale.CodiceFineEstinzione, reset.Centrale.CodiceFineEstinzione);
    EXPECT_EQ(image.Stazioni[0].Descrizione, QStringLiteral("only")) << "n-th row fills entry n";
    EXPECT_EQ(image.Stazioni[0].Presente, 1);
    EXPECT_EQ(image.Stazioni[1], reset.Stazioni[1]);
    EXPECT_EQ(image.ModuliExt, reset.ModuliExt) << "no rows: reset values";
    EXPECT_EQ(image.Lcds, reset.Lcds);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CustomerDbLoad, BrokenSectionFailsTheLoadAndKeepsHeaderAndImage) {
    const qint64 serial = addCustomerRow(QStringLiteral("Rossi"), QStringLiteral("0003"), 52);
    db::Table::open(talvoPath(), "Sinottici")
        .insert({{"SerialCli", serial}, {"Progress", 0}, {"Descrizione", "S1"}});
    folder.write("Data/Talvo/Zone.DB", "broken");
    resetCustomer(QString(), QStringLiteral("0000"));
    const config::Tag_Cliente headerBefore = header;
    const config::Tag_GlobalBuffer imageBefore = image;
    EXPECT_FALSE(database.LoadCustomer(static_cast<std::int32_t>(serial), header, image));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains("Zone.DB"));
    EXPECT_EQ(header, headerBefore);
    EXPECT_EQ(image, imageBefore) << "no half-loaded image";
}

// A stored value its field (or the field's wire form) cannot hold would
// wrap when cast: the load refuses it, naming table, customer and field.
struct StoredOutOfRange {
    const char* table;  // as created by the fixture
    const char* field;
    qint64 value;
    const char* expectedMessage;  // table|name|code|field|value|minimum|maximum
};

// Text 10983 as its arguments, so that the test sees what the message names.
QString ArgumentsText(int number) {
    return number == customerdb::kTextStoredValueOutOfRange ? QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                                            : QStringLiteral("text %1").arg(number);
}

class CustomerDbLoadOutOfRange : public CustomerDbFixture,
                                 public ::testing::WithParamInterface<StoredOutOfRange> {};

TEST_P(CustomerDbLoadOutOfRange, IsRefusedNamingTableCustomerAndField) {
    const StoredOutOfRange& c = GetParam();
    const qint64 serial = addCustomerRow(QStringLiteral("Rossi"), QStringLiteral("0003"), 52);
    db::Table::open(talvoPath(), "Zone")
        .insert({{"SerialCli", serial}, {"Progress", 0}, {"Descrizione", "first zone"}});
    if (QString::fromLatin1(c.table) == QStringLiteral("Clienti")) {
        db::Table::open(dataPath(), "Clienti").update("SerialCli", serial, {{c.field, c.value}});
    } else {
        db::Record row{{"SerialCli", serial}, {c.field, c.value}};
        if (QString::fromLatin1(c.table) != QStringLiteral("Uscite") &&
            QString::fromLatin1(c.table) != QStringLiteral("Centrale"))
            row.set(QStringLiteral("Progress"), 0);
        db::Table::open(talvoPath(), c.table).insert(row);
    }
    resetCustomer(QString(), QStringLiteral("0000"));
    const config::Tag_Cliente headerBefore = header;
    const config::Tag_GlobalBuffer imageBefore = image;

    customerdb::CustomerDb named(dataPath(), dialogs, &ArgumentsText, models, clock);
    EXPECT_FALSE(named.LoadCustomer(static_cast<std::int32_t>(serial), header, image));

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QString::fromLatin1(c.expectedMessage));
    EXPECT_EQ(header, headerBefore);
    EXPECT_EQ(image, imageBefore) << "the zone loaded before the fault is not kept";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CustomerDbLoadOutOfRange,
    ::testing::Values(
        StoredOutOfRange{"Estinzione", "ElettroOn", 1280,
                         "Estinzione.DB|Rossi|0003|ElettroOn|1280|0|1275"},
        StoredOutOfRange{"Estinzione", "ElettroOn", -5,
                         "Estinzione.DB|Rossi|0003|ElettroOn|-5|0|1275"},
        StoredOutOfRange{"Estinzione", "Zone_A", 256, "Estinzione.DB|Rossi|0003|Zone_A|256|0|255"},
        StoredOutOfRange{"Estinzione", "Presente", 2, "Estinzione.DB|Rossi|0003|Presente|2|0|1"},
        StoredOutOfRange{"Sinottici", "Presente", -1, "Sinottici.DB|Rossi|0003|Presente|-1|0|1"},
        StoredOutOfRange{"Uscite", "TempoRitardo", 300,
                         "Uscite.DB|Rossi|0003|TempoRitardo|300|0|255"},
        StoredOutOfRange{"Centrale", "Codice", 70000,
                         "Centrale.DB|Rossi|0003|Codice|70000|0|65535"},
        StoredOutOfRange{"Centrale", "Automatico_Giorno", 255,
                         "Centrale.DB|Rossi|0003|Automatico_Giorno|255|0|1"},
        StoredOutOfRange{"Clienti", "TipoCentrale", 308,
                         "Clienti.DB|Rossi|0003|TipoCentrale|308|50|52"}));

TEST_F(CustomerDbLoad, DeleteKeepsLogAndRegisterRows) {
    resetCustomer(QStringLiteral("Rossi"), QStringLiteral("0001"));
    ASSERT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::Saved);
    resetCustomer(QStringLiteral("Verdi"), QStringLiteral("0002"));
    ASSERT_EQ(database.SaveCustomer({}, header, image), customerdb::SaveStatus::Saved);
    db::Table::open(talvoPath(), "Logger").insert({{"SerialCli", 1}, {"Evento", 3}});
    db::Table::open(talvoPath(), "Ispezioni").insert({{"SerialCli", 1}, {"Progress", 1}});
    db::Table::open(talvoPath(), "Occasionale").insert({{"SerialCli", 1}, {"Progress", 1}});

    EXPECT_TRUE(database.DeleteCustomer(1));
    EXPECT_FALSE(db::Table::open(dataPath(), "Clienti").seek("SerialCli", 1).has_value());
    for (const char* table : {"Zone", "Uscite", "Centrale", "Estinzione", "Espansione", "Stazioni",
                              "Lcd", "Sinottici"}) {
        EXPECT_TRUE(db::Table::open(talvoPath(), table).rowsWhere("SerialCli", 1).empty()) << table;
        EXPECT_FALSE(db::Table::open(talvoPath(), table).rowsWhere("SerialCli", 2).empty())
            << table;
    }
    for (const char* table : {"Logger", "Ispezioni", "Occasionale"})
        EXPECT_EQ(db::Table::open(talvoPath(), table).rowsWhere("SerialCli", 1).size(), 1u)
            << table;
}

TEST_F(CustomerDbLoad, DeleteSectionRowsOfAMissingTableDoesNothing) {
    EXPECT_TRUE(database.DeleteSectionRows(QStringLiteral("Nothing"), talvoPath(), 1));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace talvo::test
