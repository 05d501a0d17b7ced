#include "tests/support/TestFolders.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/link/FrameLog.h"
#include "common/link/Protocol.h"
#include "common/platform/UserSettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo {
namespace {

QStringList logLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(FrameLog, GathersEachDirectionIntoOneLine) {
    test::TestFolder folder;
    test::LinkFixture fixture;
    fixture.port.frameLog =
        std::make_shared<link::FrameLog>(folder.file(QStringLiteral("frames.log")), fixture.clock);
    fixture.open();
    fixture.panel->state().memory[0x35] = 0x0C;
    std::array<std::uint8_t, 1> data{};
    ASSERT_TRUE(link::ReadBlock(0x0035, 1, fixture.port, data, fixture.params));
    link::CommClose(fixture.port);

    const QStringList lines = logLines(folder.file(QStringLiteral("frames.log")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" -- open COM2")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2026-01-01T12:00:00.000")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" TX F0 35 00 00 00 25")))
        << lines[1].toStdString();
    // Echo, data byte and checksum, read in pieces, on one line.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" RX F0 35 00 00 00 25 0C 0C")))
        << lines[2].toStdString();
}

TEST(FrameLog, IsOffUnlessTheUserSwitchesItOn) {
    test::TestFolder folder;
    VirtualClock clock;
    qunsetenv("TALVO_FRAME_LOG");
    const LayeredSettings keys({QStringLiteral("Software\\Talvoi"), QString()});
    EXPECT_EQ(link::FrameLog::fromUserSettings(keys, clock), nullptr);

    IniFile settings = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    settings.writeString(QStringLiteral("Communication"), QStringLiteral("FrameLog"),
                         folder.file(QStringLiteral("line.log")));
    ASSERT_TRUE(settings.save());
    const auto log = link::FrameLog::fromUserSettings(
        LayeredSettings({QStringLiteral("Software\\Talvoi"), {}}), clock);
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isOpen());
}

}  // namespace
}  // namespace talvo
