#include "console/ui/logic/CustomerFormLogic.h"
#include "tests/console/ui/MemoryCustomerStore.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

class CustomerFormLogicTest : public ::testing::Test {
protected:
    console::CustomerFields filled() {
        return {QStringLiteral("Rossi Spa"),
                QStringLiteral("Via Roma 1"),
                QStringLiteral("Pavia"),
                QStringLiteral("0382,123"),
                QStringLiteral("Magazzino"),
                QStringLiteral("7"),
                QStringLiteral("chiavi in portineria")};
    }
    test::MemoryCustomerStore store;
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
};

TEST_F(CustomerFormLogicTest, ACodeTypedAsSevenIsStoredAndShownAsFourDigits) {
    console::CustomerFields fields = filled();
    EXPECT_EQ(console::StoreCustomerForm(fields, cliente, image, store),
              console::CustomerFormOutcome::Saved);
    EXPECT_EQ(fields.codiceCliente, QStringLiteral("0007"));
    EXPECT_EQ(cliente.CodiceCliente, QStringLiteral("0007"));
    EXPECT_TRUE(cliente.NotaPresente);
    EXPECT_EQ(store.stored.at(cliente.SerialCli).note, QStringLiteral("chiavi in portineria"));
    EXPECT_EQ(cliente.Comune, QStringLiteral("Pavia"));
}

TEST_F(CustomerFormLogicTest, AnEmptyNameLeavesTheHeaderAsItWas) {
    cliente.Nome = QStringLiteral("Before");
    const config::Tag_Cliente before = cliente;
    console::CustomerFields fields = filled();
    fields.nome.clear();
    EXPECT_EQ(console::StoreCustomerForm(fields, cliente, image, store),
              console::CustomerFormOutcome::EmptyName);
    EXPECT_EQ(cliente, before);
    EXPECT_EQ(store.saves, 0);
}

TEST_F(CustomerFormLogicTest, TextsAreCutToTheirWidthsAndTheNoteDecidesNotaPresente) {
    console::CustomerFields fields = filled();
    fields.nome = QString(50, QLatin1Char('N'));
    fields.note.clear();
    EXPECT_EQ(console::StoreCustomerForm(fields, cliente, image, store),
              console::CustomerFormOutcome::Saved);
    EXPECT_EQ(cliente.Nome.size(), config::kCustomerTextWidth);
    EXPECT_FALSE(cliente.NotaPresente);
}

TEST_F(CustomerFormLogicTest, WithEveryCodeTakenTheHeaderKeepsFourCharactersAndTheRefusalStays) {
    store.refuseSaves = true;  // the database refuses "1000" as a used code
    console::CustomerFields fields = filled();
    fields.codiceCliente = QStringLiteral("10000");
    EXPECT_EQ(console::StoreCustomerForm(fields, cliente, image, store),
              console::CustomerFormOutcome::NotSaved);
    EXPECT_EQ(fields.codiceCliente, QStringLiteral("10000"));
    EXPECT_EQ(cliente.CodiceCliente, QStringLiteral("1000"));
}

TEST_F(CustomerFormLogicTest, TheNoteIsReadOnlyForAStoredCustomerThatHasOne) {
    store.stored[4] = {cliente, image, QStringLiteral("stored note")};
    struct Case {
        int serial;
        bool notaPresente;
        QString note;
    };
    for (const Case& c : {Case{0, true, QString()}, Case{4, false, QString()},
                          Case{4, true, QStringLiteral("stored note")}}) {
        config::Tag_Cliente header;
        header.SerialCli = c.serial;
        header.NotaPresente = c.notaPresente;
        EXPECT_EQ(console::FieldsOfCustomer(header, store).note, c.note)
            << c.serial << c.notaPresente;
    }
    EXPECT_EQ(store.notesRead, 1);
}

TEST_F(CustomerFormLogicTest, TelephoneAndCodeBoxesTakeTheirCharactersOnly) {
    for (QChar c : QStringLiteral("0123456789,")) EXPECT_TRUE(console::AcceptedInTelephone(c));
    for (QChar c : QStringLiteral("a+ -/")) EXPECT_FALSE(console::AcceptedInTelephone(c));
    EXPECT_TRUE(console::AcceptedInCode(QLatin1Char('5')));
    EXPECT_FALSE(console::AcceptedInCode(QLatin1Char(',')));
    EXPECT_EQ(console::PadCustomerCode(QStringLiteral("")), QStringLiteral("0000"));
    EXPECT_EQ(console::PadCustomerCode(QStringLiteral("123")), QStringLiteral("0123"));
}

}  // namespace
}  // namespace talvo
