#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/MonitorState.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

// The program folder `./run demo monitor` writes must load cleanly and
// give the alert it promises.
TEST(MonitorDemo, TheDemoFolderLoadsWithoutNoticesAndAlertsAsPromised) {
    TestFolder folder;
    QProcess maker;
    maker.start(QStringLiteral("python3"),
                {QDir(ResourcesFolder()).filePath(QStringLiteral("demo/make-monitor-demo.py")),
                 folder.path(), QStringLiteral("2525")});
    ASSERT_TRUE(maker.waitForFinished(60000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();

    const monitor::LoadedState loaded = monitor::LoadState(folder.path());
    EXPECT_TRUE(loaded.notices.empty());
    const monitor::MonitorState& state = loaded.state;
    const QStringList names{QStringLiteral("Office"), QStringLiteral("Warehouse"),
                            QStringLiteral("Laboratory"), QStringLiteral("Car park")};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(state.panels[static_cast<std::size_t>(p)].Name, names[p]);
        EXPECT_EQ(state.panels[static_cast<std::size_t>(p)].Com, p + 1);
        EXPECT_EQ(state.panels[static_cast<std::size_t>(p)].L2Code, 0);
    }
    EXPECT_EQ(state.panels[1].Zone[0], QStringLiteral("Loading bay"));
    EXPECT_EQ(state.flags.BackLogging, 1);
    EXPECT_EQ(state.flags.SendMail, 1);
    EXPECT_EQ(state.flags.SmtpPort, 2525);
    EXPECT_EQ(state.flags.SmtpSecurity, monitor::MailSecurity::None);
    // The floor plan is a picture Qt reads, with the zone markers on it.
    const QString plan = state.maps[1].Pictures[0];
    EXPECT_FALSE(QImage(plan).isNull()) << plan.toStdString();
    EXPECT_EQ(state.maps[1].Zones[0].Picture, 0);
    EXPECT_EQ(state.maps[4].Zones[0].Picture, monitor::kNotPlaced);

    // The script's alarm: the Warehouse's loading bay.
    i18n::LanguageTable table;
    ASSERT_EQ(monitor::LoadMonitorLanguage(table, folder.path(), QStringLiteral("English"),
                                           ResourcesFolder()),
              std::nullopt);
    const monitor::MonitorTexts texts(table);
    monitor::NewEventFlags events{};
    events[0] = 0x01;
    const monitor::AlertContent alert = monitor::BuildAlert(1, events, state, texts);
    EXPECT_TRUE(
        alert.memo.join(QLatin1Char('\n')).contains(QStringLiteral("Call the fire brigade")));
    const auto mails = monitor::AlertMails(alert, state.flags, texts);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].to, QStringLiteral("guard@site.example"));
    EXPECT_EQ(mails[1].to, QStringLiteral("manager@site.example"));
    EXPECT_EQ(monitor::CheckMessage(mails[0]), monitor::MailProblem::None);
}

}  // namespace
}  // namespace talvo::test
