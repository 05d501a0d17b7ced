#include "common/monitor/InstanceLock.h"

#include "tests/support/TestFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace talvo::monitor {
namespace {

using Outcome = InstanceLock::Outcome;

Outcome TryLock(const QString& folder) { return InstanceLock::acquire(folder).first; }

TEST(InstanceDoorbell, ASecondStartRingsTheMonitorOfItsFolder) {
    test::TestFolder folder;
    int argc = 1;
    char name[] = "doorbell-test";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const QString bell = InstanceDoorbell::socketPath(folder.path(), QStringLiteral("/opt/site"));
    // Another program folder has a bell of its own.
    EXPECT_NE(bell, InstanceDoorbell::socketPath(folder.path(), QStringLiteral("/opt/other")));
    EXPECT_FALSE(InstanceDoorbell::ring(bell));  // nobody listens yet

    int rings = 0;
    QString error;
    auto listener = InstanceDoorbell::listen(
        bell, [&rings] { ++rings; }, &error);
    ASSERT_TRUE(listener) << error.toStdString();
    ASSERT_TRUE(InstanceDoorbell::ring(bell));
    ASSERT_TRUE(InstanceDoorbell::ring(bell));
    for (int i = 0; i < 1000 && rings < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(rings, 2);

    // The monitor ends: its bell goes with it, and a new one can listen
    // where a dead one left its socket.
    listener.reset();
    EXPECT_FALSE(QFile::exists(bell));
    EXPECT_FALSE(InstanceDoorbell::ring(bell));
    auto again = InstanceDoorbell::listen(
        bell, [] {}, &error);
    EXPECT_TRUE(again) << error.toStdString();
}

TEST(InstanceLock, SecondInstanceIsRefusedUntilTheFirstEnds) {
    test::TestFolder folder;
    {
        auto [outcome, lock] = InstanceLock::acquire(folder.path());
        ASSERT_EQ(outcome, Outcome::Acquired);
        ASSERT_TRUE(lock.has_value());
        // A lock of its own open file: refused even inside one process.
        EXPECT_EQ(TryLock(folder.path()), Outcome::HeldByAnother);
        InstanceLock moved = std::move(*lock);
        lock.reset();
        EXPECT_EQ(TryLock(folder.path()), Outcome::HeldByAnother);
    }
    EXPECT_EQ(TryLock(folder.path()), Outcome::Acquired);
}

TEST(InstanceLock, KilledHolderLeavesNoStaleLock) {
    test::TestFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        auto [outcome, lock] = InstanceLock::acquire(folder.path());
        const char held = outcome == Outcome::Acquired ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(2);
        for (;;) ::pause();  // holds the lock until killed
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(TryLock(folder.path()), Outcome::HeldByAnother);

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("talvo-monitor.lock"))));
    EXPECT_EQ(TryLock(folder.path()), Outcome::Acquired);
}

TEST(InstanceLock, CreatesAMissingRuntimeFolderPrivateToTheUser) {
    test::TestFolder folder;
    const QString runtime = folder.file(QStringLiteral("run"));
    EXPECT_EQ(TryLock(runtime), Outcome::Acquired);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
}

TEST(InstanceLock, FolderOpenToOthersIsRefusedWithItsReason) {
    test::TestFolder folder;
    const QString runtime = folder.file(QStringLiteral("shared"));
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
    QString error;
    EXPECT_EQ(InstanceLock::acquire(runtime, &error).first, Outcome::Failed);
    EXPECT_TRUE(error.contains(runtime)) << error.toStdString();
}

TEST(RuntimeFolder, XdgRuntimeDirElseAPerUserFolderInTmp) {
    EXPECT_EQ(RuntimeFolder(QStringLiteral("/run/user/1000/"), 1000),
              QStringLiteral("/run/user/1000"));
    EXPECT_EQ(RuntimeFolder(QString(), 1000), QStringLiteral("/tmp/talvo-monitor-1000"));
    EXPECT_EQ(RuntimeFolder(QStringLiteral("relative"), 42),
              QStringLiteral("/tmp/talvo-monitor-42"));
}

}  // namespace
}  // namespace talvo::monitor
