// talvo-cli monitor against three simulated panels of talvo-panelsim, each
// on its own pseudo-terminal, in real time: what an installer sees when an
// alarm comes, a panel falls silent, an adapter is pulled or another
// program holds a port.
#include "tests/support/TestFolders.h"

#include "common/platform/IniFile.h"
#include "panelsim/SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <vector>

namespace talvo {
namespace {

using Line = QJsonObject;

// A listening socket on the loopback whose queue of connections is full and
// never served: a new connection to it is neither made nor refused, so the
// connector waits until it gives up, as for a host that does not answer.
class StalledListener {
public:
    StalledListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // Fills the queue until a connection stays pending.
        for (int i = 0; i < 8 && !stalls_; ++i) {
            const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (client < 0) return;
            clients_.push_back(client);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), size) == 0) continue;
            if (errno != EINPROGRESS) return;
            pollfd wait{client, POLLOUT, 0};
            stalls_ = ::poll(&wait, 1, 500) == 0;
        }
    }
    ~StalledListener() {
        for (const int client : clients_) ::close(client);
        if (listener_ >= 0) ::close(listener_);
    }
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    [[nodiscard]] bool stalls() const { return stalls_; }
    [[nodiscard]] QString url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(port_); }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
    bool stalls_ = false;
};

// The simulated line, the monitor's folders and the running monitor.
class MonitorEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.write(QStringLiteral("cfg/Software/Talvoi.ini"),
                      QStringLiteral("[Communication]\nDevice1=%1\nDevice2=%2\nDevice3=%3\n")
                          .arg(link(1), link(2), link(3))
                          .toUtf8());
        writeState(false);
        ASSERT_TRUE(QDir().mkpath(folder_.file(QStringLiteral("run"))));
        ASSERT_TRUE(QFile::setPermissions(
            folder_.file(QStringLiteral("run")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void TearDown() override {
        if (monitor_.state() != QProcess::NotRunning) {
            monitor_.kill();
            monitor_.waitForFinished(5000);
        }
    }

    QString link(int panel) const { return folder_.file(QStringLiteral("P%1").arg(panel)); }
    QString control() const { return folder_.file(QStringLiteral("control")); }
    QString programFolder() const { return folder_.file(QStringLiteral("mon")); }

    void writeState(bool backLogging) {
        folder_.write(QStringLiteral("mon/TalvoState.INI"),
                      QStringLiteral("[Panel1]\r\nName=North\r\nCom=1\r\n"
                                     "[Panel2]\r\nName=South\r\nCom=2\r\n"
                                     "[Panel3]\r\nName=East\r\nCom=3\r\n"
                                     "[Options]\r\nBackLogging=%1\r\n")
                          .arg(backLogging ? 1 : 0)
                          .toUtf8());
    }

    // Three panels; `faults` as talvo-panelsim takes them.
    void startPanels(const QString& faults = {}) {
        QStringList arguments{QStringLiteral("--line"),    QStringLiteral("rs485"),
                              QStringLiteral("--panels"),  QStringLiteral("3"),
                              QStringLiteral("--link"),    folder_.file(QStringLiteral("P")),
                              QStringLiteral("--control"), control()};
        if (!faults.isEmpty()) arguments << QStringLiteral("--faults") << faults;
        QString error;
        ASSERT_TRUE(panels_.start(arguments, &error)) << error.toStdString();
        QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(link(3)) && !deadline.hasExpired()) QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(link(3)));
    }

    void raise(const QString& command) {
        QFile fifo(control());
        ASSERT_TRUE(fifo.open(QIODevice::WriteOnly));
        fifo.write(command.toUtf8() + '\n');
    }

    void startMonitor(const QStringList& extra = {}) {
        lines_.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVO_CONFIG_HOME"),
                           folder_.file(QStringLiteral("cfg")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.file(QStringLiteral("run")));
        monitor_.setProcessEnvironment(environment);
        monitor_.start(
            test::ProgramsFolder() + QStringLiteral("/talvo-cli"),
            QStringList{QStringLiteral("monitor"), QStringLiteral("--folder"), programFolder(),
                        QStringLiteral("--for"), QStringLiteral("600")} +
                extra);
        ASSERT_TRUE(monitor_.waitForStarted(10000));
    }

    // Waits for a line that `accept` takes; every line read is kept.
    std::optional<Line> awaitLine(const std::function<bool(const Line&)>& accept,
                                  int timeoutMs = 20000) {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (monitor_.canReadLine()) {
                const Line line = QJsonDocument::fromJson(monitor_.readLine()).object();
                lines_.push_back(line);
                if (accept(line)) return line;
            }
            if (deadline.hasExpired() || monitor_.state() == QProcess::NotRunning) return {};
            monitor_.waitForReadyRead(100);
        }
    }

    static std::function<bool(const Line&)> LinkOf(int panel, const char* state) {
        return [=](const Line& line) {
            return line.value(QStringLiteral("type")) == QStringLiteral("link") &&
                   line.value(QStringLiteral("panel")).toInt() == panel &&
                   line.value(QStringLiteral("state")).toString() == QLatin1String(state);
        };
    }
    static std::function<bool(const Line&)> OfType(const char* type) {
        return [=](const Line& line) {
            return line.value(QStringLiteral("type")).toString() == QLatin1String(type);
        };
    }

    // Ends the monitor as a service manager does; returns its exit code.
    int stopMonitor() {
        ::kill(static_cast<pid_t>(monitor_.processId()), SIGTERM);
        const auto end = awaitLine(OfType("end"), 5000);
        EXPECT_TRUE(end.has_value());
        EXPECT_TRUE(end && end->value(QStringLiteral("saved")).toBool());
        if (!monitor_.waitForFinished(5000)) return -1;
        return monitor_.exitStatus() == QProcess::NormalExit ? monitor_.exitCode() : -1;
    }

    int savedCom(int panel) const {
        const IniFile ini(programFolder() + QStringLiteral("/TalvoState.INI"));
        return ini.readInteger(QStringLiteral("Panel%1").arg(panel), QStringLiteral("Com"), 0);
    }

    QByteArray archive() const { return folder_.read(QStringLiteral("mon/Data/Logger.Dat")); }

    test::TestFolder folder_;
    panelsim::SimulatorProcess panels_;
    QProcess monitor_;
    std::vector<Line> lines_;
};

TEST_F(MonitorEndToEnd, AnAlarmRaisedOnAPanelReachesTheAlertLine) {
    startPanels();
    startMonitor();
    ASSERT_TRUE(awaitLine(LinkOf(2, "answering")));
    raise(QStringLiteral("p2:alarm 5"));
    const auto event = awaitLine(OfType("event"), 5000);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->value(QStringLiteral("panel")).toInt(), 2);
    EXPECT_EQ(event->value(QStringLiteral("name")).toString(), QStringLiteral("South"));
    EXPECT_EQ(event->value(QStringLiteral("code")).toInt(), 4);
    EXPECT_EQ(event->value(QStringLiteral("text")).toString(), QStringLiteral("Zone alarm 5"));
    EXPECT_EQ(stopMonitor(), 0);
}

TEST_F(MonitorEndToEnd, ADeviceServerThatNeverConnectsHoldsUpNoOtherPanelsAlarm) {
    const StalledListener server;
    if (!server.stalls()) GTEST_SKIP() << "this system completes every loopback connection";
    folder_.write(QStringLiteral("cfg/Software/Talvoi.ini"),
                  QStringLiteral("[Communication]\nDevice1=%1\nDevice2=%2\nDevice3=%3\n")
                      .arg(server.url(), link(2), link(3))
                      .toUtf8());
    startPanels();
    startMonitor();
    const auto linkOf = [](int panel) {
        return [panel](const Line& line) {
            return line.value(QStringLiteral("type")) == QStringLiteral("link") &&
                   line.value(QStringLiteral("panel")).toInt() == panel;
        };
    };
    // Panel 2 is watched while panel 1's connection is still pending: its
    // fault is said only once the connection gives up.
    const auto first = awaitLine(
        [&](const Line& line) { return LinkOf(2, "answering")(line) || linkOf(1)(line); });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->value(QStringLiteral("panel")).toInt(), 2);
    raise(QStringLiteral("p2:alarm 5"));
    const auto alarm = awaitLine(OfType("event"), 5000);
    ASSERT_TRUE(alarm.has_value());
    EXPECT_EQ(alarm->value(QStringLiteral("panel")).toInt(), 2);
    EXPECT_EQ(alarm->value(QStringLiteral("text")).toString(), QStringLiteral("Zone alarm 5"));
    EXPECT_TRUE(std::none_of(lines_.begin(), lines_.end(), linkOf(1)))
        << "the alarm came before panel 1's connection gave up";
    // The device server that never connects is named once it gives up.
    EXPECT_TRUE(awaitLine(linkOf(1)).has_value());
    EXPECT_EQ(stopMonitor(), 0);
}

TEST_F(MonitorEndToEnd, AMutePanelIsNoReplyFromThatPanel) {
    startPanels(QStringLiteral("p2:mute"));
    startMonitor();
    const auto silent = awaitLine(LinkOf(2, "no-reply"), 15000);
    ASSERT_TRUE(silent.has_value());
    EXPECT_EQ(silent->value(QStringLiteral("text")).toString(),
              QStringLiteral("COM2: no reply from panel 2"));
    ASSERT_TRUE(awaitLine(LinkOf(3, "answering"), 1000) ||
                std::any_of(lines_.begin(), lines_.end(), LinkOf(3, "answering")))
        << "the other panels are polled meanwhile";
    EXPECT_EQ(stopMonitor(), 0);
}

TEST_F(MonitorEndToEnd, APortHeldByAnotherProgramIsSaidSo) {
    startPanels();
    // Not handed down to the monitor, which would hold the lock itself.
    const int held = ::open(QFile::encodeName(link(3)).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    startMonitor();
    const auto busy = awaitLine(LinkOf(3, "port-busy"));
    ASSERT_TRUE(busy.has_value());
    EXPECT_TRUE(
        busy->value(QStringLiteral("text"))
            .toString()
            .startsWith(QStringLiteral("COM3: the port of panel 3 is held by another program")));
    ::close(held);  // the other program lets go: the port opens within 2 s
    EXPECT_TRUE(awaitLine(LinkOf(3, "answering"), 6000));
    EXPECT_EQ(stopMonitor(), 0);
    EXPECT_EQ(savedCom(3), 3);
}

TEST_F(MonitorEndToEnd, AnUnpluggedAdapterIsOpenedAgainAndKeepsItsCom) {
    // Panel 3's line goes away at its 6th exchange and comes back 1.5 s later.
    startPanels(QStringLiteral("p3:unplug@6:1500"));
    startMonitor();
    ASSERT_TRUE(awaitLine(LinkOf(3, "answering")));
    const auto unplugged = awaitLine(LinkOf(3, "unplugged"));
    ASSERT_TRUE(unplugged.has_value());
    const auto back = awaitLine(LinkOf(3, "answering"), 10000);
    ASSERT_TRUE(back.has_value()) << "polled again after the replug";
    EXPECT_EQ(back->value(QStringLiteral("text")).toString(),
              QStringLiteral("COM3: panel 3 answers again"));
    EXPECT_EQ(stopMonitor(), 0);
    EXPECT_EQ(savedCom(3), 3) << "the panel keeps its port after a save";
}

TEST_F(MonitorEndToEnd, RS485ModeOnAnAdapterWithoutItIsRefusedClearly) {
    folder_.write(QStringLiteral("cfg/Software/Talvoi.ini"),
                  folder_.read(QStringLiteral("cfg/Software/Talvoi.ini")) + "Rs485Mode1=1\n");
    startPanels();
    startMonitor();
    const auto refused = awaitLine(LinkOf(1, "no-rs485-mode"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->value(QStringLiteral("reason"))
                    .toString()
                    .contains(QStringLiteral("no RS-485 mode")))
        << refused->value(QStringLiteral("reason")).toString().toStdString();
    EXPECT_TRUE(awaitLine(LinkOf(2, "answering")) ||
                std::any_of(lines_.begin(), lines_.end(), LinkOf(2, "answering")))
        << "a port without the mode is polled as before";
    EXPECT_EQ(stopMonitor(), 0);
}

TEST_F(MonitorEndToEnd, AnAlarmDuringTheFirstArchivingPassOverAFullRingComesBeforeItsEnd) {
    writeState(true);
    startPanels();
    // Fifty events in panel 1's ring: its first pass archives every one.
    QStringList history;
    for (int i = 0; i < 25; ++i)
        history << QStringLiteral("p1:fault 1") << QStringLiteral("p1:clear fault 1");
    raise(history.join(QLatin1Char('\n')));
    startMonitor({QStringLiteral("--archive-every"), QStringLiteral("1")});
    const auto archivedOfPanel1 = [](const Line& line) {
        return line.value(QStringLiteral("type")) == QStringLiteral("archived") &&
               line.value(QStringLiteral("panel")).toInt() == 1;
    };
    ASSERT_TRUE(awaitLine(archivedOfPanel1)) << "the pass has begun";
    raise(QStringLiteral("p1:alarm 4"));
    const auto event = awaitLine(OfType("event"), 10000);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->value(QStringLiteral("panel")).toInt(), 1);
    EXPECT_EQ(event->value(QStringLiteral("text")).toString(), QStringLiteral("Zone alarm 4"));
    const auto archivedBefore = std::count_if(lines_.begin(), lines_.end(), archivedOfPanel1);
    EXPECT_LT(archivedBefore, 50) << "reported while the pass over the ring still ran";
    EXPECT_EQ(stopMonitor(), 0);
}

TEST_F(MonitorEndToEnd, BackgroundArchivingFillsTheArchiveAndARestartAddsNoDuplicate) {
    writeState(true);
    startPanels();
    raise(QStringLiteral("p1:alarm 2"));
    startMonitor({QStringLiteral("--archive-every"), QStringLiteral("1")});
    const auto first = awaitLine(OfType("archived"), 120000);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->value(QStringLiteral("panel")).toInt(), 1);
    EXPECT_EQ(first->value(QStringLiteral("code")).toInt(), 0);
    EXPECT_EQ(first->value(QStringLiteral("argument")).toInt(), 1);
    EXPECT_EQ(stopMonitor(), 0);
    ASSERT_EQ(archive().size(), 24);

    // Started again over the same rings: only the newer event is added.
    startMonitor({QStringLiteral("--archive-every"), QStringLiteral("1")});
    ASSERT_TRUE(awaitLine(LinkOf(1, "answering")));
    raise(QStringLiteral("p1:alarm 7"));
    const auto next = awaitLine(OfType("archived"), 120000);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->value(QStringLiteral("argument")).toInt(), 6);
    EXPECT_EQ(stopMonitor(), 0);
    EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(), OfType("archived")), 1);
    const QByteArray archived = archive();
    ASSERT_EQ(archived.size(), 48);
}

}  // namespace
}  // namespace talvo
