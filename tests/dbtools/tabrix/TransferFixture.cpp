#include "tests/dbtools/tabrix/TransferFixture.h"

#include "common/db/Table.h"

#include "tests/support/DataFolder.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace talvo::test {

int AddTestCustomer(const QString& folder, const TestCustomer& customer) {
    db::Table customers = db::Table::open(folder, QStringLiteral("Clienti.DB"));
    const int serial =
        static_cast<int>(customers.insert({{QStringLiteral("Nome"), customer.name},
                                           {QStringLiteral("CodiceCliente"), customer.code},
                                           {QStringLiteral("TipoCentrale"), customer.model},
                                           {QStringLiteral("Comune"), QStringLiteral("Town")}}));
    const QString talvo = folder + QStringLiteral("/Talvo");
    db::Table zones = db::Table::open(talvo, QStringLiteral("Zone.DB"));
    db::Transaction zoneWrite(zones);
    for (int i = 0; i < customer.zones; ++i)
        zones.insert({{QStringLiteral("SerialCli"), serial},
                      {QStringLiteral("Progress"), i},
                      {QStringLiteral("Descrizione"), QStringLiteral("zone %1").arg(i)}});
    zoneWrite.commit();
    db::Table centrale = db::Table::open(talvo, QStringLiteral("Centrale.DB"));
    centrale.insert({{QStringLiteral("SerialCli"), serial}, {QStringLiteral("Codice"), 1234}});
    db::Table log = db::Table::open(talvo, QStringLiteral("Logger.DB"));
    db::Transaction logWrite(log);
    for (int i = 0; i < customer.events; ++i)
        log.insert(
            {{QStringLiteral("SerialCli"), serial},
             {QStringLiteral("Evento"), i},
             {QStringLiteral("Data"),
              QDate(2026, 1, customer.firstEventDay + i).startOfDay().toString(Qt::ISODate)}});
    logWrite.commit();
    return serial;
}

int RowsOf(const QString& folder, const QString& path, const QString& table, int serial,
           const QString& key) {
    const db::Table opened =
        db::Table::open(path.isEmpty() ? folder : folder + QLatin1Char('/') + path, table);
    return static_cast<int>(opened.rowsWhere(key, serial).size());
}

int SerialByName(const QString& folder, const QString& name) {
    const db::Table customers = db::Table::open(folder, QStringLiteral("Clienti.DB"));
    const std::optional<db::Record> row = customers.seek(QStringLiteral("Nome"), name);
    return row ? row->toInt(QStringLiteral("SerialCli")) : -1;
}

TransferFixture::TransferFixture() {
    origin = folder.path() + QStringLiteral("/Data");
    destination = folder.path() + QStringLiteral("/Copy");
    EXPECT_EQ(MakeCurrentDataFolder(origin, dialogs), QString());
    EXPECT_EQ(MakeCurrentDataFolder(destination, dialogs), QString());
    EXPECT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
    dialogs.clear();
}

tabrix::TransferReport TransferFixture::run(const std::vector<int>& serials) {
    tabrix::CustomerTransfer transfer(
        {{origin, origin, destination}, options, dialogs, choices, texts, batchSize});
    return transfer.run(serials);
}

}  // namespace talvo::test
