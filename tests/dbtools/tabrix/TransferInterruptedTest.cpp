#include "tests/dbtools/tabrix/TransferFixture.h"

#include "common/db/Table.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace talvo::test {
namespace {

constexpr int kCustomers = 40;

TestCustomer Numbered(int i) {
    return {QStringLiteral("Customer %1").arg(i),
            QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), 50 + i % 3, 1 + i % 5, i % 7};
}

// Every customer of the origin is absent from the destination or there
// with all its rows; returns how many are there.
int CheckWholeOrAbsent(const TransferFixture& f) {
    int present = 0;
    for (int i = 0; i < kCustomers; ++i) {
        const TestCustomer customer = Numbered(i);
        const int serial = SerialByName(f.destination, customer.name);
        if (serial < 0) continue;
        ++present;
        EXPECT_EQ(RowsOf(f.destination, QStringLiteral("Talvo"), QStringLiteral("Zone.DB"), serial),
                  customer.zones)
            << customer.name.toStdString();
        EXPECT_EQ(
            RowsOf(f.destination, QStringLiteral("Talvo"), QStringLiteral("Centrale.DB"), serial),
            1)
            << customer.name.toStdString();
        EXPECT_EQ(
            RowsOf(f.destination, QStringLiteral("Talvo"), QStringLiteral("Logger.DB"), serial),
            customer.events)
            << customer.name.toStdString();
    }
    return present;
}

TEST(TransferInterruptedTest, AKilledRunLeavesEachCustomerWholeOrAbsentAndTheNextRunCompletes) {
    TransferFixture f;
    f.options.showWarnings = false;
    f.batchSize = 4;  // many commit points to be killed between
    std::vector<int> serials;
    int zonesInOrigin = 0;
    for (int i = 0; i < kCustomers; ++i) {
        serials.push_back(AddTestCustomer(f.origin, Numbered(i)));
        zonesInOrigin += Numbered(i).zones;
    }
    // How long a whole run takes here, to spread the kills over it.
    qint64 runMs = 0;
    {
        TransferFixture timing;
        timing.options = f.options;
        timing.batchSize = f.batchSize;
        for (int i = 0; i < kCustomers; ++i) AddTestCustomer(timing.origin, Numbered(i));
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(timing.run(serials).count(tabrix::CustomerOutcome::Transferred), kCustomers);
        runMs = std::max<qint64>(clock.elapsed(), 20);
    }
    std::mt19937 random(20261213);
    for (int iteration = 0; iteration < 4; ++iteration) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const tabrix::TransferReport report = f.run(serials);
            _exit(report.runFailure.isEmpty() ? 0 : 1);
        }
        const int delay = std::uniform_int_distribution<int>(0, static_cast<int>(runMs))(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        CheckWholeOrAbsent(f);
        if (::testing::Test::HasFailure()) FAIL() << "after a kill at " << delay << " ms";
    }
    const tabrix::TransferReport report = f.run(serials);
    EXPECT_EQ(report.count(tabrix::CustomerOutcome::Transferred), kCustomers);
    EXPECT_EQ(CheckWholeOrAbsent(f), kCustomers);
    // No row of an interrupted run is left under a serial no customer has.
    EXPECT_EQ(db::Table::open(f.destination + QStringLiteral("/Talvo"), QStringLiteral("Zone.DB"))
                  .count(),
              zonesInOrigin);
    EXPECT_EQ(db::Table::open(f.destination, QStringLiteral("Clienti.DB")).count(), kCustomers);
}

}  // namespace
}  // namespace talvo::test
