// The monitor program as a user starts it: its help where no display is,
// and a second start that reaches the monitor already running.

#include "common/monitor/InstanceLock.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

const QString kProgram = QStringLiteral(TALVO_MONITOR_PROGRAM);

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(MonitorProgram, HelpPrintsWithoutADisplay) {
    TestFolder folder;
    QProcess help;
    help.setProcessEnvironment(WithoutDisplay());
    help.start(kProgram, {QStringLiteral("--folder"), folder.path(), QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(help.exitCode(), 0) << help.readAllStandardError().toStdString();
    const QString out = QString::fromLocal8Bit(help.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("talvo-monitor"))) << out.toStdString();
    for (const char* option : {"--folder", "--screenshots", "--version", "--help"})
        EXPECT_TRUE(out.contains(QString::fromLatin1(option))) << option;
}

class SecondStart : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder_.file(QStringLiteral("site"))));
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.file(QStringLiteral("run")));
        first_.setProcessEnvironment(environment_);
    }
    void TearDown() override {
        first_.terminate();
        if (!first_.waitForFinished(30000)) first_.kill();
        first_.waitForFinished(30000);
    }

    QStringList arguments(const QString& site) const {
        return {QStringLiteral("--folder"), folder_.file(site)};
    }
    // Starts the first monitor and waits until it listens for a second start.
    void startFirst() {
        first_.start(kProgram, arguments(QStringLiteral("site")));
        ASSERT_TRUE(first_.waitForStarted(30000));
        const QString bell = monitor::InstanceDoorbell::socketPath(
            folder_.file(QStringLiteral("run")), folder_.file(QStringLiteral("site")));
        for (int i = 0; i < 600 && !QFile::exists(bell); ++i) {
            ASSERT_EQ(first_.state(), QProcess::Running)
                << first_.readAllStandardError().toStdString();
            QThread::msleep(100);
        }
        ASSERT_TRUE(QFile::exists(bell)) << first_.readAllStandardError().toStdString();
    }

    TestFolder folder_;
    QProcessEnvironment environment_;
    QProcess first_;
};

TEST_F(SecondStart, ReachesTheRunningMonitorAndEnds) {
    ASSERT_NO_FATAL_FAILURE(startFirst());
    QProcess second;
    second.setProcessEnvironment(environment_);
    second.start(kProgram, arguments(QStringLiteral("site")));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_EQ(first_.state(), QProcess::Running);
}

TEST_F(SecondStart, WithAnotherProgramFolderSaysAnotherMonitorRuns) {
    ASSERT_NO_FATAL_FAILURE(startFirst());
    ASSERT_TRUE(QDir().mkpath(folder_.file(QStringLiteral("other"))));
    QProcess second;
    second.setProcessEnvironment(environment_);
    second.start(kProgram, arguments(QStringLiteral("other")));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
}

}  // namespace
}  // namespace talvo::test
