#pragma once

#include "common/customerdb/CustomerDb.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"

#include "tests/support/DataFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/config/ConfigReset.h"
#include "common/helpers/ModelTable.h"
#include "common/platform/Clock.h"

#include <gtest/gtest.h>

namespace talvo::test {

// A data folder made from the shipped description, and a customer database
// over it whose texts are "text <n>".
class CustomerDbFixture : public ::testing::Test {
protected:
    CustomerDbFixture()
        : models(DefaultModelNames(HelperBuild::Console)),
          database(dataPath(), dialogs, &FakeText, models, clock) {}

    void SetUp() override {
        const QString failure = MakeCurrentDataFolder(dataPath(), dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static QString FakeText(int number) { return QStringLiteral("text %1").arg(number); }
    QString dataPath() const { return folder.file(QStringLiteral("Data")); }
    QString talvoPath() const { return dataPath() + QStringLiteral("/Talvo"); }

    // A header and image as the console has them for a new customer.
    void resetCustomer(const QString& name, const QString& code, std::uint8_t model = 51) {
        config::ResetImage(image, header, {&FakeText, code, clock.currentDateTime()});
        header.Nome = name;
        header.CodiceCliente = code;
        header.TipoCentrale = model;
    }
    // Inserts a Clienti row directly, as another program would.
    qint64 addCustomerRow(const QString& name, const QString& code, int model) {
        return db::Table::open(dataPath(), QStringLiteral("Clienti"))
            .insert({{QStringLiteral("Nome"), name},
                     {QStringLiteral("CodiceCliente"), code},
                     {QStringLiteral("TipoCentrale"), model}});
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    VirtualClock clock{QDateTime(QDate(2026, 3, 14), QTime(15, 9))};
    ModelNameTable models;
    customerdb::CustomerDb database;
    config::Tag_Cliente header;
    config::Tag_GlobalBuffer image;
};

}  // namespace talvo::test
