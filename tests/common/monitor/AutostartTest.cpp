#include "common/monitor/Autostart.h"

#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

class AutostartTest : public testing::Test {
protected:
    void SetUp() override {
        places_.configHome = folder_.file(QStringLiteral("home config"));
        places_.configDirs = {folder_.file(QStringLiteral("xdg1")),
                              folder_.file(QStringLiteral("xdg2"))};
    }

    void writeSystemEntry(int dir, const QByteArray& extra = {}) {
        folder_.write(QStringLiteral("xdg%1/autostart/talvo-monitor.desktop").arg(dir),
                      "[Desktop Entry]\nType=Application\nExec=talvo-monitor\n" + extra);
    }

    [[nodiscard]] QString userEntry() const {
        return QString::fromUtf8(
            folder_.read(QStringLiteral("home config/autostart/talvo-monitor.desktop")));
    }

    TestFolder folder_;
    monitor::AutostartPlaces places_;
    const QString program_ = QStringLiteral("/opt/talvo/bin/talvo-monitor");
    const QString monitorFolder_ = QStringLiteral("/srv/site one/monitor");
};

TEST_F(AutostartTest, ReadAfterWrite) {
    EXPECT_FALSE(monitor::AutostartEnabled(places_));
    EXPECT_EQ(monitor::SetAutostart(places_, true, program_, monitorFolder_), std::nullopt);
    EXPECT_TRUE(monitor::AutostartEnabled(places_));
    EXPECT_TRUE(userEntry().contains(QStringLiteral(
        "Exec=\"/opt/talvo/bin/talvo-monitor\" --folder \"/srv/site one/monitor\"\n")));
    EXPECT_EQ(monitor::SetAutostart(places_, false, program_, monitorFolder_), std::nullopt);
    EXPECT_FALSE(monitor::AutostartEnabled(places_));
    EXPECT_FALSE(QFile::exists(monitor::UserAutostartEntry(places_)));
}

TEST_F(AutostartTest, ASystemWideEntryCountsAndIsMaskedWhenUnticked) {
    writeSystemEntry(2);
    EXPECT_TRUE(monitor::AutostartEnabled(places_));
    EXPECT_EQ(monitor::SetAutostart(places_, false, program_, monitorFolder_), std::nullopt);
    EXPECT_TRUE(userEntry().contains(QStringLiteral("\nHidden=true\n")));
    EXPECT_FALSE(monitor::AutostartEnabled(places_));
    // Ticking again replaces the mask.
    EXPECT_EQ(monitor::SetAutostart(places_, true, program_, monitorFolder_), std::nullopt);
    EXPECT_FALSE(userEntry().contains(QStringLiteral("Hidden")));
    EXPECT_TRUE(monitor::AutostartEnabled(places_));
}

TEST_F(AutostartTest, TheFirstEntryFoundDecides) {
    const struct {
        const char* what;
        QByteArray system1;  // empty: none
        QByteArray system2;
        QByteArray user;
        bool enabled;
    } cases[] = {
        {"hidden system entry", "Hidden=true\n", {}, {}, false},
        {"disabled by the desktop's key", "X-GNOME-Autostart-enabled=false\n", {}, {}, false},
        {"first system folder masks the second", "Hidden=true\n", "Name=x\n", {}, false},
        {"user entry over a hidden system one", "Hidden=true\n", {}, "Name=x\n", true},
        {"Hidden in another group does not count", {}, {}, "[Other]\nHidden=true\n", true},
    };
    for (const auto& c : cases) {
        TestFolder folder;
        monitor::AutostartPlaces places{
            folder.file(QStringLiteral("home")),
            {folder.file(QStringLiteral("a")), folder.file(QStringLiteral("b"))}};
        const QByteArray head = "[Desktop Entry]\nType=Application\n";
        if (!c.system1.isEmpty())
            folder.write(QStringLiteral("a/autostart/talvo-monitor.desktop"), head + c.system1);
        if (!c.system2.isEmpty())
            folder.write(QStringLiteral("b/autostart/talvo-monitor.desktop"), head + c.system2);
        if (!c.user.isEmpty())
            folder.write(QStringLiteral("home/autostart/talvo-monitor.desktop"), head + c.user);
        EXPECT_EQ(monitor::AutostartEnabled(places), c.enabled) << c.what;
    }
}

TEST_F(AutostartTest, ExecArgumentsAreQuotedByTheDesktopEntryRules) {
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"/srv/site one", R"("/srv/site one")"},   {R"(/a"b)", R"("/a\\"b")"},
        {"/cost$HOME", R"("/cost\\$HOME")"},       {"/back`tick`", R"("/back\\`tick\\`")"},
        {R"(/back\slash)", R"("/back\\\\slash")"}, {"/100%", R"("/100%%")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monitor::QuoteExecArgument(QString::fromUtf8(c.argument)),
                  QString::fromUtf8(c.quoted))
            << c.argument;
}

TEST_F(AutostartTest, AFolderThatCannotBeWrittenIsReported) {
    // The autostart folder's place is taken by a file.
    folder_.write(QStringLiteral("home config/autostart"), "not a folder");
    const auto error = monitor::SetAutostart(places_, true, program_, monitorFolder_);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(monitor::AutostartEnabled(places_));
}

}  // namespace
}  // namespace talvo::test

namespace talvo::test {
namespace {

TEST(AutostartPlacesTest, WithoutAUserFolderNothingIsWritten) {
    TestFolder folder;
    const CurrentDirScope here(folder.path());
    const monitor::AutostartPlaces places{QString(), {}};
    EXPECT_TRUE(monitor::SetAutostart(places, true, QStringLiteral("/bin/true"), folder.path())
                    .has_value());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("autostart/talvo-monitor.desktop"))));
    EXPECT_FALSE(monitor::AutostartEnabled(places));
}

}  // namespace
}  // namespace talvo::test
