#include "common/platform/LayeredSettings.h"

#include "common/platform/UserSettings.h"
#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo {
namespace {

void Store(const char* keyPath, const char* key, const QString& value) {
    IniFile file = UserSettings::open(QString::fromLatin1(keyPath));
    file.writeString(QStringLiteral("Communication"), QString::fromLatin1(key), value);
    ASSERT_TRUE(file.save());
}

const SettingsKeys kKeys{QStringLiteral("Software\\Current"), QStringLiteral("Software\\Older")};

TEST(LayeredSettings, CurrentKeyWinsAndTheLegacyKeyFillsTheGaps) {
    test::TestFolder folder;
    Store("Software\\Older", "Device1", QStringLiteral("/dev/old1"));
    Store("Software\\Older", "Device2", QStringLiteral("/dev/old2"));
    Store("Software\\Older", "Retry", QStringLiteral("7"));
    Store("Software\\Current", "Device2", QStringLiteral("/dev/new2"));
    Store("Software\\Current", "Retry", QStringLiteral("4"));

    const LayeredSettings settings(kKeys);
    const QString section = QStringLiteral("Communication");
    EXPECT_EQ(settings.readString(section, QStringLiteral("Device1")), QStringLiteral("/dev/old1"));
    EXPECT_EQ(settings.readString(section, QStringLiteral("Device2")), QStringLiteral("/dev/new2"));
    EXPECT_EQ(settings.readString(section, QStringLiteral("Device3"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(settings.readInteger(section, QStringLiteral("Retry"), 3), 4);
    EXPECT_EQ(settings.readInteger(section, QStringLiteral("Pause"), 50), 50);
}

TEST(LayeredSettings, EmptyKeysReadNothingAndCreateNoFile) {
    test::TestFolder folder;
    Store("Software\\Current", "Device1", QStringLiteral("/dev/new1"));
    const LayeredSettings onlyLegacy({QString(), kKeys.current});
    EXPECT_EQ(onlyLegacy.readString(QStringLiteral("Communication"), QStringLiteral("Device1")),
              QStringLiteral("/dev/new1"));
    const LayeredSettings none({});
    EXPECT_EQ(none.readInteger(QStringLiteral("Communication"), QStringLiteral("Device1"), 9), 9);
    EXPECT_FALSE(QFile::exists(UserSettings::fileOf(QString())));
}

}  // namespace
}  // namespace talvo
