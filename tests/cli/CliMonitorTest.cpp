// talvo-cli monitor in-process, in virtual time, over fake RS-485 panels:
// what it prints, how long it runs, what it saves and when it refuses.
#include "tests/common/monitor/poll/FakeRs485Panel.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"
#include "tests/support/link/SimulatedLine.h"

#include "cli/CliRun.h"
#include "common/monitor/InstanceLock.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/ArchiveOperations.h"
#include "common/platform/IniFile.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace talvo::cli {
namespace {

class NoProgress final : public ProgressSink {
public:
    void post(ProgressAction, int) override {}
    void setSectionTitle(const QString&) override {}
    void setStopEnabled(bool) override {}
    void processEvents() override {}
};

constexpr int kDay = 9000;

class CliMonitorTest : public ::testing::Test {
protected:
    CliMonitorTest() {
        // Two panels on COM1 and COM2.
        writeState(
            QStringLiteral("[Panel1]\r\nName=Alpha\r\nCom=1\r\n"
                           "[Panel2]\r\nName=Beta\r\nCom=2\r\n"));
    }

    void writeState(const QString& ini) {
        folder_.write(QStringLiteral("mon/TalvoState.INI"), ini.toUtf8());
    }

    test::FakeRs485Panel& panelOn(int com) {
        auto& slot = panels_[com];
        if (!slot) slot = std::make_unique<test::FakeRs485Panel>(clock_);
        return *slot;
    }

    QString programFolder() const { return folder_.file(QStringLiteral("mon")); }
    QString runtimeFolder() const { return folder_.file(QStringLiteral("run")); }

    // Runs the command line; `beforeTick` is called before every tick with
    // the virtual time elapsed since the start and may ask to stop.
    int run(const QStringList& arguments,
            std::function<bool(Clock::Duration)> beforeTick = nullptr) {
        const auto parsed = ParseCliArguments(arguments);
        EXPECT_TRUE(std::holds_alternative<CliRequest>(parsed));
        if (!std::holds_alternative<CliRequest>(parsed)) return -1;
        closeStreams();
        out_ = std::tmpfile();
        err_ = std::tmpfile();
        CliEnvironment env;
        env.text = test::NumberedText;
        env.dialogs = &dialogs_;
        env.progressView = &view_;
        env.clock = &clock_;
        env.opener = [this](link::TComm& port, QString*) {
            return panelOn(port.portNumber).open(&port.openFailure);
        };
        env.out = out_;
        env.err = err_;
        env.monitor.folderInputs = [this](const std::optional<QString>& argument) {
            monitor::ProgramFolderInputs inputs;
            inputs.folderArgument = argument;
            inputs.executableFolder = folder_.file(QStringLiteral("bin"));
            inputs.xdgDataHome = folder_.file(QStringLiteral("data"));
            inputs.home = folder_.path();
            inputs.workingFolder = folder_.path();
            return inputs;
        };
        env.monitor.runtimeFolder = runtimeFolder();
        env.monitor.resourceFolder = test::ResourcesFolder();
        const Clock::TimePoint start = clock_.now();
        const auto sinceStart = [this, start] {
            return std::chrono::duration_cast<Clock::Duration>(clock_.now() - start);
        };
        env.monitor.stopRequested = [sinceStart, beforeTick] {
            return beforeTick && beforeTick(sinceStart());
        };
        const int code = RunCli(std::get<CliRequest>(parsed), env);
        elapsed_ = sinceStart();
        return code;
    }

    // The JSON lines printed, of one type.
    std::vector<QJsonObject> lines(const QString& type) const {
        std::vector<QJsonObject> found;
        for (const QString& line : contents(out_).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
            EXPECT_FALSE(object.isEmpty()) << "not a JSON object: " << line.toStdString();
            if (object.value(QStringLiteral("type")).toString() == type) found.push_back(object);
        }
        return found;
    }

    static QString contents(std::FILE* file) {
        std::rewind(file);
        QByteArray bytes;
        char buffer[256];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
            bytes.append(buffer, static_cast<qsizetype>(n));
        return QString::fromUtf8(bytes);
    }

    void closeStreams() {
        if (out_) std::fclose(out_);
        if (err_) std::fclose(err_);
        out_ = err_ = nullptr;
    }
    void TearDown() override { closeStreams(); }

    test::TestFolder folder_;
    VirtualClock clock_;
    std::map<int, std::unique_ptr<test::FakeRs485Panel>> panels_;
    test::ScriptedDialogs dialogs_;
    NoProgress view_;
    std::FILE* out_ = nullptr;
    std::FILE* err_ = nullptr;
    Clock::Duration elapsed_{};
};

// The line without `key`, as compact JSON text (keys in order).
std::string Without(QJsonObject line, const char* key) {
    line.remove(QLatin1String(key));
    return QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
}

std::string Json(const QJsonObject& line) {
    return QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
}

TEST_F(CliMonitorTest, AnAlarmReachesTheEventLineAndAnUnpluggedPortKeepsItsCom) {
    test::FakeRs485Panel& alpha = panelOn(1);
    panelOn(2).unplugged = true;
    const auto raiseAlarmOfZone3 = [&](Clock::Duration elapsed) {
        if (elapsed >= std::chrono::seconds(2)) {
            alpha.status[1] |= 1u << 2;  // zone 3 in alarm, as the panel shows it
            alpha.status[20] |= 1u << 3;
            alpha.status[23] |= 1u << 2;
        }
        return false;
    };
    ASSERT_EQ(run({"monitor", "--folder", programFolder(), "--for", "5"}, raiseAlarmOfZone3),
              kExitDone)
        << contents(err_).toStdString();

    EXPECT_EQ(elapsed_, std::chrono::seconds(5));
    // A status poll every 400 ms.
    EXPECT_NEAR(alpha.framesAt(0xF0, 0x0000), 13, 1);

    const auto starts = lines(QStringLiteral("start"));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value(QStringLiteral("folder")).toString(), programFolder());

    const auto links = lines(QStringLiteral("link"));
    ASSERT_EQ(links.size(), 2u) << "one line per change";
    std::vector<std::string> withoutTime;
    for (const QJsonObject& line : links) withoutTime.push_back(Without(line, "time"));
    EXPECT_EQ(withoutTime[1], Json({{"type", "link"},
                                    {"port", 1},
                                    {"panel", 1},
                                    {"state", "answering"},
                                    {"text", "COM1: panel 1 answers"}}));
    EXPECT_EQ(withoutTime[0], Json({{"type", "link"},
                                    {"port", 2},
                                    {"panel", 2},
                                    {"state", "unplugged"},
                                    {"reason", "Device identifier is invalid or unsupported"},
                                    {"text",
                                     "COM2: the adapter of panel 2 was unplugged or does not "
                                     "answer; it is opened again every 2 seconds"}}));

    const auto events = lines(QStringLiteral("event"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Without(events[0], "time"), Json({{"type", "event"},
                                                {"panel", 1},
                                                {"name", "Alpha"},
                                                {"code", 2},
                                                {"text", "Zone alarm 3"}}));
    EXPECT_EQ(events[0].value(QStringLiteral("time")).toString(),
              clock_.currentDateTime().addSecs(-3).toString(Qt::ISODate));

    ASSERT_EQ(lines(QStringLiteral("end")).size(), 1u);
    EXPECT_TRUE(lines(QStringLiteral("end"))[0].value(QStringLiteral("saved")).toBool());
    const IniFile saved(programFolder() + QStringLiteral("/TalvoState.INI"));
    EXPECT_EQ(saved.readInteger(QStringLiteral("Panel2"), QStringLiteral("Com"), 0), 2)
        << "a port that does not open keeps its panel";
    EXPECT_GE(panelOn(2).opens(), 2) << "and is opened again";
}

TEST_F(CliMonitorTest, BackgroundArchivingWritesEachRecordOnceAcrossRuns) {
    writeState(QStringLiteral("[Panel1]\r\nName=Alpha\r\nCom=1\r\n[Options]\r\nBackLogging=1\r\n"));
    test::FakeRs485Panel& alpha = panelOn(1);
    alpha.logEvent(0, 4, kDay, 600);
    alpha.logEvent(30, 4, kDay, 601);
    const QStringList arguments{"monitor",         "--folder", programFolder(), "--for", "120",
                                "--archive-every", "2"};
    ASSERT_EQ(run(arguments), kExitDone) << contents(err_).toStdString();
    const auto first = lines(QStringLiteral("archived"));
    ASSERT_EQ(first.size(), 2u) << contents(out_).toStdString();
    EXPECT_EQ(Without(first[0], "detail"), Json({{"type", "archived"},
                                                 {"panel", 1},
                                                 {"name", "Alpha"},
                                                 {"code", 0},
                                                 {"argument", 4},
                                                 {"text", "Zone alarm"},
                                                 {"time", "2024-08-22T10:00:00"}}));

    alpha.logEvent(2, 7, kDay, 602);
    ASSERT_EQ(run(arguments), kExitDone) << contents(err_).toStdString();
    const auto second = lines(QStringLiteral("archived"));
    ASSERT_EQ(second.size(), 1u) << "the restart archives only the new event";
    EXPECT_EQ(second[0].value(QStringLiteral("code")).toInt(), 2);

    const monitor::ArchiveQueryResult all = monitor::QueryArchive(
        monitor::ArchiveFile::inProgramFolder(programFolder()),
        monitor::ArchiveFilter(monitor::ArchiveCriteria{}, monitor::Panels{}));
    ASSERT_TRUE(all.error.isEmpty());
    ASSERT_EQ(all.records.size(), 3u);
    EXPECT_EQ(all.records[2].code, 2);
}

TEST_F(CliMonitorTest, AnArchiveThatCannotBeWrittenIsAnErrorLineAndExit1) {
    writeState(QStringLiteral("[Panel1]\r\nName=Alpha\r\nCom=1\r\n[Options]\r\nBackLogging=1\r\n"));
    // A folder where the archive file belongs.
    folder_.write(QStringLiteral("mon/Data/Logger.Dat/inside"), "x");
    panelOn(1).logEvent(0, 4, kDay, 600);
    // Long enough for a whole pass: the ring is read from its oldest slot,
    // so the one event comes after 49 empty slots.
    ASSERT_EQ(run({"monitor", "--folder", programFolder(), "--for", "120", "--archive-every", "2"}),
              kExitFailed)
        << contents(out_).toStdString();

    EXPECT_TRUE(lines(QStringLiteral("archived")).empty());
    const auto errors = lines(QStringLiteral("error"));
    ASSERT_FALSE(errors.empty()) << contents(out_).toStdString();
    EXPECT_EQ(errors[0].value(QStringLiteral("panel")).toInt(), 1);
    const QString text = errors[0].value(QStringLiteral("text")).toString();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("The events of panel 1 could not be written to the event archive: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Logger.Dat"))) << text.toStdString();

    const auto ends = lines(QStringLiteral("end"));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].value(QStringLiteral("saved")).toBool()) << "the state itself was saved";
    EXPECT_EQ(ends[0].value(QStringLiteral("archiveFailures")).toInt(),
              static_cast<int>(errors.size()));
    EXPECT_TRUE(contents(err_).contains(text)) << contents(err_).toStdString();
}

TEST_F(CliMonitorTest, AStopRequestEndsTheRunWithASave) {
    panelOn(1);
    panelOn(2);
    ASSERT_EQ(run({"monitor", "--folder", programFolder()},
                  [](Clock::Duration elapsed) { return elapsed >= std::chrono::seconds(3); }),
              kExitDone);
    EXPECT_EQ(elapsed_, std::chrono::seconds(3));
    ASSERT_EQ(lines(QStringLiteral("end")).size(), 1u);
    EXPECT_TRUE(QFile::exists(programFolder() + QStringLiteral("/Data/MailInfo.Dat")));
}

TEST_F(CliMonitorTest, RefusalsEndWithCode1AndSayWhy) {
    // A file where the folder should be.
    folder_.write(QStringLiteral("plain"), "x");
    ASSERT_EQ(run({"monitor", "--folder", folder_.file(QStringLiteral("plain")), "--for", "1"}),
              kExitFailed);
    EXPECT_TRUE(contents(err_).contains(QStringLiteral("T13617"))) << contents(err_).toStdString();
    EXPECT_TRUE(contents(out_).isEmpty());

    // Another monitor of this user holds the lock.
    {
        auto [outcome, lock] = monitor::InstanceLock::acquire(runtimeFolder());
        ASSERT_EQ(outcome, monitor::InstanceLock::Outcome::Acquired);
        ASSERT_EQ(run({"monitor", "--folder", programFolder(), "--for", "1"}), kExitFailed);
        EXPECT_TRUE(contents(err_).contains(QStringLiteral("T13618")));
        EXPECT_TRUE(contents(out_).isEmpty());
        EXPECT_EQ(elapsed_, Clock::Duration(0)) << "nothing was polled";
    }

    // The state cannot be saved: a file where the Data folder belongs.
    folder_.write(QStringLiteral("mon/Data"), "x");
    panelOn(1);
    panelOn(2);
    ASSERT_EQ(run({"monitor", "--folder", programFolder(), "--for", "1"}), kExitFailed);
    EXPECT_TRUE(contents(err_).contains(QStringLiteral("T13621")));
    ASSERT_EQ(lines(QStringLiteral("end")).size(), 1u);
    EXPECT_FALSE(lines(QStringLiteral("end"))[0].value(QStringLiteral("saved")).toBool());
}

}  // namespace
}  // namespace talvo::cli
