#include "tests/common/customerdb/CustomerDbFixture.h"

namespace talvo::test {
namespace {

using CustomerDbList = CustomerDbFixture;

TEST_F(CustomerDbList, ListsThisConsolesModelsInTheChosenOrder) {
    addCustomerRow(QStringLiteral("Verdi"), QStringLiteral("0001"), 50);
    addCustomerRow(QStringLiteral("Bianchi"), QStringLiteral("0005"), 52);
    addCustomerRow(QStringLiteral("Aaa other line"), QStringLiteral("0000"), 10);
    addCustomerRow(QStringLiteral("Rossi"), QStringLiteral("0003"), 51);

    customerdb::CustomerList list;
    database.ListCustomers(QString(), list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0].nome, QStringLiteral("Bianchi"));
    EXPECT_EQ(list.items[0].codiceCliente, QStringLiteral("0005"));
    EXPECT_EQ(list.serials[0], 2);
    EXPECT_EQ(list.serials[3], -1);

    database.ListCustomers(QStringLiteral("Codicecliente"), list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0].nome, QStringLiteral("Verdi"));
    EXPECT_EQ(list.items[2].nome, QStringLiteral("Bianchi"));
}

TEST_F(CustomerDbList, MissingTableLeavesTheListAsItWas) {
    QFile::remove(dataPath() + "/Clienti.DB");
    customerdb::CustomerList list;
    list.items.push_back({QStringLiteral("kept"), QStringLiteral("0001")});
    list.count = 1;
    database.ListCustomers(QString(), list);
    EXPECT_EQ(list.count, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CustomerDbList, MoreThanCapacityShowsTheMessageOnce) {
    AddCustomerRows(dataPath(), customerdb::CustomerList::kCapacity + 1, [](int i) {
        return CustomerRowValues{QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')), QString(),
                                 51};
    });
    customerdb::CustomerList list;
    database.ListCustomers(QString(), list);
    EXPECT_EQ(list.count, customerdb::CustomerList::kCapacity);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Customer counter exceed maximum allowed (32000)"));
}

TEST_F(CustomerDbList, NextFreeCodeCountsEveryProductLine) {
    EXPECT_EQ(database.NextFreeCustomerCode(), QStringLiteral("0001")) << "never 0000";
    addCustomerRow(QStringLiteral("a"), QStringLiteral("0000"), 10);
    addCustomerRow(QStringLiteral("b"), QStringLiteral("0001"), 51);
    addCustomerRow(QStringLiteral("c"), QStringLiteral("0003"), 3);
    addCustomerRow(QStringLiteral("d"), QStringLiteral("2"), 51);  // not the code "0002"
    EXPECT_EQ(database.NextFreeCustomerCode(), QStringLiteral("0002"));
}

TEST_F(CustomerDbList, AllCodesTakenGivesTenThousand) {
    AddCustomerRows(dataPath(), 10000, NumberedCustomer);
    EXPECT_EQ(database.NextFreeCustomerCode(), QStringLiteral("10000"));
}

}  // namespace
}  // namespace talvo::test
