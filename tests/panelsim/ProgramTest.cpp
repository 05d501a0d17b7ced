#include "tests/support/TestFolders.h"

#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace talvo::panelsim {
namespace {

// Talks to the simulator through a raw descriptor, as any program could.
std::vector<std::uint8_t> exchange(const QString& device, const std::vector<std::uint8_t>& request,
                                   std::size_t replyLength) {
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) return {};
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 20;  // each read gives up after 2 s
    ::tcsetattr(fd, TCSANOW, &settings);
    (void)::write(fd, request.data(), request.size());
    std::vector<std::uint8_t> reply(replyLength);
    std::size_t got = 0;
    while (got < replyLength) {
        const ssize_t n = ::read(fd, reply.data() + got, replyLength - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    reply.resize(got);
    return reply;
}

TEST(Program, PrintsItsDeviceLinksItAndSavesItsStateWhenEnded) {
    test::TestFolder folder;
    const QString link = folder.file(QStringLiteral("panel-tty"));
    const QString save = folder.file(QStringLiteral("saved.json"));
    SimulatorProcess simulator;
    QString error;
    ASSERT_TRUE(simulator.start(
        {QStringLiteral("--model"), QStringLiteral("2"), QStringLiteral("--release"),
         QStringLiteral("11"), QStringLiteral("--link"), link, QStringLiteral("--save"), save},
        &error))
        << error.toStdString();
    EXPECT_TRUE(simulator.devicePath().startsWith(QStringLiteral("/dev/pts/")));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), simulator.devicePath());

    // Identity through the link: echo, release 0x11, model 2, checksum.
    const auto reply = exchange(link, {0xF0, 0x01, 0x80, 0x01, 0x00, 0x72}, 9);
    EXPECT_EQ(reply,
              (std::vector<std::uint8_t>{0xF0, 0x01, 0x80, 0x01, 0x00, 0x72, 0x11, 0x02, 0x13}));
    // A write to the output patterns, acknowledged by the echo.
    const auto echo = exchange(link, {0x0F, 0x30, 0x00, 0x00, 0x00, 0x3F, 0x42, 0x42}, 6);
    EXPECT_EQ(echo, (std::vector<std::uint8_t>{0x0F, 0x30, 0x00, 0x00, 0x00, 0x3F}));

    EXPECT_TRUE(simulator.stop());
    EXPECT_FALSE(QFileInfo::exists(link)) << "the link goes with the simulator";
    auto saved = LoadStateFile(save, PanelState{}, &error);
    ASSERT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(saved->model, 2);
    EXPECT_EQ(saved->releaseByte, 0x11);
    EXPECT_EQ(saved->memory[0x30], 0x42);
}

TEST(Program, RefusesToReplaceAFileWithItsLink) {
    test::TestFolder folder;
    folder.write(QStringLiteral("notes.txt"), "keep me");
    QProcess process;
    process.start(SimulatorProcess::DefaultProgram(),
                  {QStringLiteral("--link"), folder.file(QStringLiteral("notes.txt"))});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("refusing to replace"));
    EXPECT_EQ(folder.read(QStringLiteral("notes.txt")), QByteArray("keep me"));
}

class BadArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadArguments, EndWithStatus2AndAReason) {
    QStringList arguments;
    for (const std::string& a : GetParam()) arguments << QString::fromStdString(a);
    QProcess process;
    process.start(SimulatorProcess::DefaultProgram(), arguments);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_FALSE(process.readAllStandardError().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Program, BadArguments,
    ::testing::Values(std::vector<std::string>{"--model", "3"},
                      std::vector<std::string>{"--release", "zz"},
                      std::vector<std::string>{"--faults", "nonsense"},
                      std::vector<std::string>{"--faults", "noise@1:2000000000"},
                      std::vector<std::string>{"--state", "/nonexistent/state.json"},
                      std::vector<std::string>{"--line", "rs232"},
                      std::vector<std::string>{"--line", "rs485", "--panels", "9"},
                      std::vector<std::string>{"--line", "rs485", "--panels", "0"},
                      std::vector<std::string>{"--panels", "2"},
                      std::vector<std::string>{"--line", "rs485", "--faults", "p2:mute"},
                      std::vector<std::string>{"--line", "rs485", "--panels", "2", "--save",
                                               "/tmp/never-written.json"},
                      std::vector<std::string>{"--line", "rs485", "--script",
                                               "/nonexistent/script.txt"},
                      std::vector<std::string>{"--keypad-status", "sometimes"},
                      std::vector<std::string>{"--line", "rs485", "--keypad-status", "none"}),
    // The arguments themselves, so a failing case names what it gave.
    [](const ::testing::TestParamInfo<std::vector<std::string>>& arguments) {
        std::string name;
        for (const std::string& argument : arguments.param) {
            for (const char c : argument)
                if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
            name += '_';
        }
        return name + std::to_string(arguments.index);
    });

}  // namespace
}  // namespace talvo::panelsim
