// The log windows of the tray monitor over fake RS-485 panels in virtual
// time: the viewer's read and archive step, the archive window's query,
// delete and printout, the print set-up, and background archiving.

#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/PrintHeader.h"
#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/report/PagedReport.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/ArchiveWindow.h"
#include "monitor/ui/LogViewer.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/PrintSetupDialog.h"
#include "monitor/ui/logic/ArchiveResultModel.h"
#include "monitor/ui/logic/LogWindowTexts.h"
#include "tests/common/monitor/poll/FakeRs485Panel.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace talvo::test {
namespace {

using monitor::ArchiveFile;
using monitor::LogRecord;

constexpr int kDay = 9'500;  // a day in 2026, counted from 1 January 2000

double MinuteOf(int day, int minute) {
    return monitor::PanelEventTime(static_cast<std::uint16_t>(day),
                                   static_cast<std::uint16_t>(minute));
}

// The monitor with Office on COM1 and Warehouse on COM3.
const char* gChosenLanguage = nullptr;
void ChosenLanguage(const char*, char* buffer, const char*) {
    if (gChosenLanguage) std::strcpy(buffer, gChosenLanguage);
}

class LogWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(monitor::LoadMonitorLanguage(language_, folder_.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
    }

    void startMonitor(bool backLogging = false) {
        monitor::MonitorState state;
        state.panels[0].Com = 1;
        state.panels[0].Name = QStringLiteral("Office");
        state.panels[0].Zone[2] = QStringLiteral("Kitchen");
        state.panels[2].Com = 3;
        state.panels[2].Name = QStringLiteral("Warehouse");
        state.flags.BackLogging = backLogging ? 1 : 0;
        state.language = QStringLiteral("English");  // the texts the fixture loaded
        monitor::MonitorRuntimeSetup setup;
        setup.programFolder = folder_.path();
        setup.clock = &clock_;
        setup.opener = [this](link::TComm& port, QString*) {
            return panelOn(port.portNumber).open(&port.openFailure);
        };
        setup.dialogs = &dialogs_;
        setup.sound = &sound_;
        setup.useTray = false;
        setup.archiveEveryTicks = 20;
        setup.chooser = &ChosenLanguage;
        setup.resourceFolder = ResourcesFolder();  // the installed languages, as the program has
        runtime_ = std::make_unique<monitor::MonitorRuntime>(std::move(state), language_,
                                                             std::move(setup));
        runtime_->start();
    }

    FakeRs485Panel& panelOn(int com) {
        auto& slot = fakes_[com];
        if (!slot) slot = std::make_unique<FakeRs485Panel>(clock_);
        return *slot;
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->pollTick();
            clock_.advance(std::chrono::milliseconds(200));
        }
    }
    // Ticks until `done` holds; false when it never did within `limit`.
    bool ticksUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            ticks(1);
        }
        return done();
    }

    // Ten events in the ring of the panel on COM1: code 0 (zone alarm) for
    // zone 3 first, then codes 10.. at minutes 1..9.
    void tenEventsOnOffice() {
        panelOn(1).logEvent(0, 2, kDay, 0);
        for (int i = 1; i <= 9; ++i)
            panelOn(1).logEvent(static_cast<std::uint8_t>(9 + i), static_cast<std::uint8_t>(i),
                                kDay, i);
    }

    [[nodiscard]] std::vector<LogRecord> archived() const {
        const monitor::ArchiveFilter all({}, runtime_->state().panels);
        return monitor::QueryArchive(ArchiveFile::inProgramFolder(folder_.path()), all).records;
    }

    monitor::LogViewer& viewer() { return runtime_->logViewer(); }
    monitor::ArchiveWindow& archiveWindow() { return runtime_->archiveWindow(); }
    QString text(int number) const { return language_.lookupText(number); }

    VirtualClock clock_;
    TestFolder folder_;
    i18n::LanguageTable language_;
    ScriptedDialogs dialogs_;
    monitor::SilentAlertSound sound_;
    std::map<int, std::unique_ptr<FakeRs485Panel>> fakes_;
    std::unique_ptr<monitor::MonitorRuntime> runtime_;
};

QAction* LogMenuAction(monitor::MimicWindow& mimic, const QString& name) {
    return mimic.menuBar()->findChild<QAction*>(name);
}

TEST_F(LogWindowsTest, TheLogMenuOpensTheViewerOnlyForAChosenPanel) {
    startMonitor();
    monitor::MimicWindow& mimic = runtime_->mimic();
    QAction* read = mimic.readLogAction();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->objectName(), QStringLiteral("Leggi1"));
    EXPECT_EQ(read->text(), text(175));
    EXPECT_FALSE(read->isEnabled());
    // The archive and the print set-up need no panel.
    QAction* archive = LogMenuAction(mimic, QStringLiteral("Visualizza1"));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->text(), text(180));
    archive->trigger();
    EXPECT_TRUE(archiveWindow().isVisible());
    EXPECT_EQ(archiveWindow().windowTitle(), text(152));
    QAction* printSetup = LogMenuAction(mimic, QStringLiteral("ImpostazioniStampa1"));
    ASSERT_NE(printSetup, nullptr);
    EXPECT_EQ(printSetup->text(), text(1000));
    printSetup->trigger();
    EXPECT_TRUE(runtime_->printSetup().isVisible());
    runtime_->printSetup().cancelButton()->click();
    runtime_->showMimic(0);
    EXPECT_TRUE(read->isEnabled());
    read->trigger();
    EXPECT_TRUE(viewer().isVisible());
    EXPECT_TRUE(viewer().isModal());
    EXPECT_EQ(viewer().windowTitle(), text(2000));
    EXPECT_EQ(runtime_->poller().cursor(0).fgState, monitor::ForegroundRead::Requested);
    viewer().closeButton()->click();
    EXPECT_FALSE(viewer().isVisible());
    EXPECT_EQ(runtime_->poller().cursor(0).fgState, monitor::ForegroundRead::Idle);
}

TEST_F(LogWindowsTest, TheViewerReadsTheWholeRingAndArchivesItsTenEventsOnce) {
    tenEventsOnOffice();
    startMonitor();
    runtime_->showMimic(0);
    ticks(5);
    runtime_->mimic().readLogAction()->trigger();
    EXPECT_TRUE(viewer().gauge()->isVisible());
    EXPECT_FALSE(viewer().archiveButton()->isEnabled());
    ASSERT_TRUE(ticksUntil([&] { return !viewer().reading(); }));

    // All 50 positions asked for, ten rows shown, oldest first.
    EXPECT_EQ(viewer().gauge()->value(), 50);
    EXPECT_FALSE(viewer().gauge()->isVisible());
    EXPECT_TRUE(viewer().archiveButton()->isEnabled());
    EXPECT_TRUE(viewer().noteText().isEmpty());
    ASSERT_EQ(viewer().grid()->rowCount(), 10);
    EXPECT_EQ(viewer().grid()->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(viewer().grid()->item(0, 2)->text(), text(3000));
    EXPECT_EQ(viewer().grid()->item(0, 3)->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(viewer().grid()->item(9, 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(viewer().grid()->item(9, 1)->text(), monitor::ViewerTimeText(MinuteOf(kDay, 9)));

    viewer().archiveButton()->click();
    std::vector<LogRecord> records = archived();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[0], (LogRecord{MinuteOf(kDay, 0), 0, 0, 2}));
    EXPECT_EQ(records[9], (LogRecord{MinuteOf(kDay, 9), 0, 18, 9}));
    EXPECT_EQ(viewer().noteText(), monitor::CountText(text(6403), 10));

    // Nothing new: a second archive adds nothing.
    viewer().archiveButton()->click();
    EXPECT_EQ(archived().size(), 10u);
    EXPECT_EQ(viewer().noteText(), monitor::CountText(text(6403), 0));
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(LogWindowsTest, AReadThatEndsEarlySaysSoAndLetsTheRowsReadBeArchived) {
    tenEventsOnOffice();
    startMonitor();
    runtime_->showMimic(0);
    ticks(5);
    runtime_->showLogViewer(0);
    ASSERT_TRUE(ticksUntil([&] { return viewer().rows().rows().size() == 3; }));
    panelOn(1).mute = true;
    ASSERT_TRUE(ticksUntil([&] { return !viewer().reading(); }));

    const auto read = viewer().rows().rows().size();
    EXPECT_GE(read, 3u);
    EXPECT_LT(read, 10u);
    EXPECT_FALSE(viewer().gauge()->isVisible()) << "the gauge does not stay up";
    EXPECT_EQ(viewer().noteText(), monitor::CountText(text(6401), static_cast<qint64>(read)));
    ASSERT_TRUE(viewer().archiveButton()->isEnabled());
    viewer().archiveButton()->click();
    EXPECT_EQ(archived().size(), read);
}

TEST_F(LogWindowsTest, AReadOfAPanelWhosePortCannotOpenEndsAtOnceWithNothingToArchive) {
    panelOn(1).refuseOpen = link::OpenFailure::Busy;
    startMonitor();
    runtime_->showMimic(0);
    ticks(5);
    runtime_->showLogViewer(0);
    ASSERT_TRUE(ticksUntil([&] { return !viewer().reading(); }, 50));
    EXPECT_FALSE(viewer().gauge()->isVisible());
    EXPECT_EQ(viewer().noteText(), monitor::CountText(text(6401), 0));
    EXPECT_FALSE(viewer().archiveButton()->isEnabled());
    EXPECT_TRUE(viewer().archiveButton()->isHidden()) << "nothing read, no Archive offered";
    EXPECT_EQ(runtime_->poller().cursor(0).fgState, monitor::ForegroundRead::Idle);
}

TEST_F(LogWindowsTest, ClosingTheViewerMidReadStopsTheReadAndReopensThePort) {
    tenEventsOnOffice();
    startMonitor();
    runtime_->showMimic(0);
    ticks(5);
    runtime_->showLogViewer(0);
    ASSERT_TRUE(ticksUntil([&] { return viewer().rows().rows().size() == 2; }));
    const int opens = panelOn(1).opens();
    viewer().closeButton()->click();
    EXPECT_EQ(runtime_->poller().cursor(0).fgState, monitor::ForegroundRead::Idle);
    ticks(20);
    EXPECT_EQ(panelOn(1).opens(), opens + 1);
    EXPECT_EQ(runtime_->poller().slot(0).condition, monitor::PortCondition::Answering);
    EXPECT_TRUE(archived().empty()) << "closing archives nothing";
}

TEST_F(LogWindowsTest, TheTrayMonitorArchivesInTheBackground) {
    for (int i = 1; i <= 4; ++i) panelOn(3).logEvent(10, static_cast<std::uint8_t>(i), kDay, i);
    startMonitor(true);
    ASSERT_TRUE(ticksUntil([&] { return archived().size() == 4; }));
    ticks(200);
    EXPECT_EQ(archived().size(), 4u) << "nothing archived twice";
    panelOn(3).logEvent(11, 5, kDay, 5);
    ASSERT_TRUE(ticksUntil([&] { return archived().size() == 5; }));
    const std::vector<LogRecord> records = archived();
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].panel, 2);
        EXPECT_EQ(records[i].argument, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(records.back().code, 11);
}

TEST_F(LogWindowsTest, RowsTheViewerArchivedAreNotArchivedAgainInTheBackground) {
    for (int i = 1; i <= 4; ++i) panelOn(1).logEvent(10, static_cast<std::uint8_t>(i), kDay, i);
    startMonitor(true);
    runtime_->showMimic(0);
    ASSERT_TRUE(ticksUntil([&] { return archived().size() == 4; }));
    panelOn(1).logEvent(11, 5, kDay, 5);
    runtime_->showLogViewer(0);
    ASSERT_TRUE(ticksUntil([&] { return !viewer().reading(); }));
    ASSERT_EQ(archived().size(), 4u) << "the viewer's read came first";
    viewer().archiveButton()->click();
    EXPECT_EQ(archived().size(), 5u);
    viewer().closeButton()->click();
    ticks(300);
    EXPECT_EQ(archived().size(), 5u);
    panelOn(1).logEvent(12, 6, kDay, 6);
    ASSERT_TRUE(ticksUntil([&] { return archived().size() == 6; }));
    EXPECT_EQ(archived().back().code, 12);
}

// Records of Office (panel 0) and Warehouse (panel 2) over three days.
std::vector<LogRecord> SampleArchive() {
    std::vector<LogRecord> records;
    for (int day = 0; day < 3; ++day)
        for (int hour : {8, 14, 20}) {
            const double time =
                monitor::ArchiveTimeOf(QDateTime(QDate(2026, 3, 10 + day), QTime(hour, 0)));
            records.push_back({time, 0, 10, hour});
            records.push_back({time, 2, 0, 1});
        }
    return records;
}

struct CriteriaCase {
    const char* name;
    int panelItem;  // -1: not ticked; 0: all panels; 1..: the list's item
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    std::size_t selected;
};

class ArchiveCriteriaTest : public LogWindowsTest,
                            public testing::WithParamInterface<CriteriaCase> {};

TEST_P(ArchiveCriteriaTest, QueryAndDeleteWithTheSameCriteriaAgree) {
    const CriteriaCase& c = GetParam();
    const std::vector<LogRecord> all = SampleArchive();
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path()).append(all));
    startMonitor();
    runtime_->showArchive();
    monitor::ArchiveWindow& window = archiveWindow();
    ASSERT_EQ(window.panelList()->count(), 3);
    EXPECT_EQ(window.panelList()->itemText(0), text(153));
    EXPECT_EQ(window.panelList()->itemText(1), QStringLiteral("Office"));
    EXPECT_EQ(window.panelList()->itemText(2), QStringLiteral("Warehouse"));

    window.panelTick()->setChecked(c.panelItem >= 0);
    if (c.panelItem >= 0) window.panelList()->setCurrentIndex(c.panelItem);
    window.fromTick()->setChecked(c.from.has_value());
    if (c.from) window.fromEdit()->setDateTime(*c.from);
    window.toTick()->setChecked(c.to.has_value());
    if (c.to) window.toEdit()->setDateTime(*c.to);

    window.queryButton()->click();
    const std::vector<LogRecord> shown = window.result().records();
    EXPECT_EQ(shown.size(), c.selected);
    EXPECT_EQ(window.result().rowCount(), static_cast<int>(c.selected));

    window.deleteButton()->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u) << "a delete asks first";
    EXPECT_EQ(dialogs_.lastText(), monitor::CountText(text(6427), static_cast<qint64>(c.selected)));
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(window.statusText(), monitor::CountText(text(6418), static_cast<qint64>(c.selected))
                                       .arg(all.size() - c.selected));
    // What is left is everything the query did not show, in its order.
    std::vector<LogRecord> expected;
    for (const LogRecord& record : all)
        if (std::find(shown.begin(), shown.end(), record) == shown.end())
            expected.push_back(record);
    EXPECT_EQ(archived(), expected);
    window.queryButton()->click();
    EXPECT_EQ(window.result().rowCount(), 0);
}

const QDateTime kMarch11Noon(QDate(2026, 3, 11), QTime(12, 0));
const QDateTime kMarch11Evening(QDate(2026, 3, 11), QTime(20, 0));

INSTANTIATE_TEST_SUITE_P(
    Criteria, ArchiveCriteriaTest,
    testing::Values(CriteriaCase{"OnePanel", 1, std::nullopt, std::nullopt, 9},
                    CriteriaCase{"AllPanelsItem", 0, std::nullopt, std::nullopt, 18},
                    CriteriaCase{"FromOnly", -1, kMarch11Noon, std::nullopt, 10},
                    CriteriaCase{"ToOnlyIsAnUpperBound", -1, std::nullopt, kMarch11Evening, 12},
                    CriteriaCase{"AllThree", 2, kMarch11Noon, kMarch11Evening, 2}),
    [](const testing::TestParamInfo<CriteriaCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(LogWindowsTest, DeletingWithoutCriteriaAsksFirst) {
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path()).append(SampleArchive()));
    startMonitor();
    runtime_->showArchive();
    dialogs_.answerNext(DialogAnswer::No);
    archiveWindow().deleteButton()->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(),
              text(198) + QLatin1Char('\n') + monitor::CountText(text(6427), 18));
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(archived().size(), 18u);
    dialogs_.answerNext(DialogAnswer::Yes);
    archiveWindow().deleteButton()->click();
    EXPECT_TRUE(archived().empty());
}

TEST_F(LogWindowsTest, NoToTheDeleteQuestionKeepsTheRecordsItCounted) {
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path()).append(SampleArchive()));
    startMonitor();
    runtime_->showArchive();
    monitor::ArchiveWindow& window = archiveWindow();
    window.panelTick()->setChecked(true);
    window.panelList()->setCurrentIndex(1);  // Office: 9 records
    dialogs_.answerNext(DialogAnswer::No);
    window.deleteButton()->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), monitor::CountText(text(6427), 9));
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("9")));
    EXPECT_EQ(archived(), SampleArchive());
    // A selection of nothing asks nothing and deletes nothing.
    window.fromTick()->setChecked(true);
    window.fromEdit()->setDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    window.deleteButton()->click();
    EXPECT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(window.statusText(), monitor::CountText(text(6422), 0));
    EXPECT_EQ(archived(), SampleArchive());
}

TEST_F(LogWindowsTest, TheArchiveWindowClosesWithCloseAndEscape) {
    startMonitor();
    runtime_->showArchive();
    ASSERT_TRUE(archiveWindow().isVisible());
    EXPECT_EQ(archiveWindow().closeButton()->text(), text(154));
    archiveWindow().closeButton()->click();
    EXPECT_FALSE(archiveWindow().isVisible());
    runtime_->showArchive();
    QShortcut* escape = nullptr;
    for (QShortcut* shortcut : archiveWindow().findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape)) escape = shortcut;
    ASSERT_NE(escape, nullptr);
    emit escape->activated();
    EXPECT_FALSE(archiveWindow().isVisible());
}

TEST_F(LogWindowsTest, ExportPdfAddsTheSuffixWhenTheNameLacksIt) {
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path()).append(SampleArchive()));
    startMonitor();
    runtime_->showArchive();
    archiveWindow().queryButton()->click();
    archiveWindow().choosePrinter = [](QPrinter&) { return true; };
    archiveWindow().choosePdfFile = [this] { return folder_.file(QStringLiteral("events")); };
    archiveWindow().printButton()->click();
    ASSERT_NE(archiveWindow().preview(), nullptr);
    archiveWindow().preview()->exportPdf();
    EXPECT_TRUE(QFile::exists(folder_.file(QStringLiteral("events.pdf"))));
    EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("events"))));
    archiveWindow().preview()->close();
}

TEST_F(LogWindowsTest, AWholeReadOfAnEmptyLogSaysSoWithoutOfferingArchive) {
    startMonitor();
    runtime_->showMimic(0);
    ticks(5);
    runtime_->showLogViewer(0);
    ASSERT_TRUE(ticksUntil([&] { return !viewer().reading(); }));
    EXPECT_TRUE(viewer().rows().rows().empty());
    EXPECT_EQ(viewer().noteText(), text(6428));
    EXPECT_TRUE(viewer().archiveButton()->isHidden());
}

TEST_F(LogWindowsTest, AZoneKeyThatDisablesAZoneOfALivePanelAsksWithNoTheDefault) {
    startMonitor();
    runtime_->showMimic(0);
    ASSERT_TRUE(ticksUntil([&] { return runtime_->poller().slot(0).ok; }));
    dialogs_.answerNext(DialogAnswer::No);
    runtime_->mimic().zoneKey(3)->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("Kitchen")));
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("Office")));
    ticks(20);
    EXPECT_TRUE(panelOn(1).commands.empty()) << "No sends nothing";
    dialogs_.answerNext(DialogAnswer::Yes);
    runtime_->mimic().zoneKey(3)->click();
    ASSERT_TRUE(ticksUntil([&] { return !panelOn(1).commands.empty(); }));
    EXPECT_EQ(panelOn(1).commands.front().keys[0], 0x04);
    // A disabled zone's key enables it again without a question.
    panelOn(1).status[13] = 0x04;
    ticks(10);
    dialogs_.clear();
    runtime_->mimic().zoneKey(3)->click();
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(LogWindowsTest, TheEvacuationQuestionNamesThePanel) {
    startMonitor();
    runtime_->showMimic(0);
    dialogs_.answerNext(DialogAnswer::No);
    runtime_->mimic().evacuationKey()->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), text(6302).arg(QStringLiteral("Office")));
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
}

TEST_F(LogWindowsTest, TheLogWindowsTakeANewLanguage) {
    startMonitor();
    // As the program wires them.
    QObject::connect(runtime_.get(), &monitor::MonitorRuntime::languageChanged, runtime_.get(),
                     [this] {
                         runtime_->logViewer().retranslate();
                         runtime_->archiveWindow().retranslate();
                         runtime_->printSetup().retranslate();
                         if (monitor::MailServerDialog* mail = runtime_->mailServerDialog())
                             mail->retranslate();
                     });
    runtime_->showArchive();
    runtime_->showMailServerDialog();
    ASSERT_NE(runtime_->mailServerDialog(), nullptr);
    runtime_->mailServerDialog()->hostEdit()->setText(QStringLiteral("typed.example"));
    i18n::LanguageTable italian;
    ASSERT_EQ(monitor::LoadMonitorLanguage(italian, folder_.path(), QStringLiteral("Italiano"),
                                           ResourcesFolder()),
              std::nullopt);
    gChosenLanguage = "Italiano";
    runtime_->chooseLanguage();
    gChosenLanguage = nullptr;
    EXPECT_EQ(archiveWindow().windowTitle(), italian.lookupText(152));
    EXPECT_EQ(archiveWindow().queryButton()->text(), italian.lookupText(150));
    EXPECT_EQ(archiveWindow().closeButton()->text(), italian.lookupText(154));
    EXPECT_EQ(archiveWindow().result().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              italian.lookupText(144));
    EXPECT_EQ(viewer().windowTitle(), italian.lookupText(2000));
    EXPECT_EQ(viewer().archiveButton()->text(), italian.lookupText(2005));
    EXPECT_EQ(runtime_->printSetup().windowTitle(), italian.lookupText(1000));
    EXPECT_EQ(runtime_->printSetup().cancelButton()->text(), italian.lookupText(6424));
    monitor::MailServerDialog& mail = *runtime_->mailServerDialog();
    EXPECT_EQ(mail.windowTitle(), italian.lookupText(6601));
    EXPECT_EQ(mail.testButton()->text(), italian.lookupText(6610));
    EXPECT_EQ(mail.securityBox()->itemText(0), italian.lookupText(6605));
    EXPECT_EQ(mail.cancelButton()->text(), italian.lookupText(6424));
    EXPECT_EQ(mail.hostEdit()->text(), QStringLiteral("typed.example")) << "what was typed stays";
    mail.close();
}

TEST_F(LogWindowsTest, TheResultGridShowsTheRecordsTextsAndNoDetailForHighCodes) {
    const double time = monitor::ArchiveTimeOf(QDateTime(QDate(2026, 3, 10), QTime(9, 5)));
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path())
                    .append(std::vector<LogRecord>{{time, 0, 0, 2}, {time, 2, 200, 7}}));
    startMonitor();
    runtime_->showArchive();
    archiveWindow().queryButton()->click();
    const monitor::ArchiveResultModel& model = archiveWindow().result();
    ASSERT_EQ(model.rowCount(), 2);
    const auto cell = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Office"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("10/03/2026 09.05"));
    EXPECT_EQ(cell(0, 3), text(3000));
    EXPECT_EQ(cell(0, 4), QStringLiteral("Kitchen"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Warehouse"));
    EXPECT_TRUE(cell(1, 4).isEmpty()) << "no detail for code 200 in the archive window";
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), text(144));
    EXPECT_EQ(archiveWindow().statusText(), monitor::CountText(text(6422), 2));
}

TEST_F(LogWindowsTest, PrintChoosesThePrinterThenPreviewsTheResultWithTheHeader) {
    ASSERT_TRUE(ArchiveFile::inProgramFolder(folder_.path()).append(SampleArchive()));
    Tag_ImpStampa header;
    header.Name = QStringLiteral("Fire Safe Ltd");
    header.Tel = QStringLiteral("0123 456");
    ASSERT_TRUE(monitor::SavePrintHeader(folder_.path(), header));
    startMonitor();
    runtime_->showArchive();
    monitor::ArchiveWindow& window = archiveWindow();
    window.panelTick()->setChecked(true);
    window.panelList()->setCurrentIndex(2);
    window.queryButton()->click();

    int asked = 0;
    window.choosePrinter = [&](QPrinter&) { return ++asked > 1; };
    window.printButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.preview(), nullptr) << "no printer chosen, no preview";
    window.printButton()->click();
    ASSERT_NE(window.preview(), nullptr);
    const report::PagedReport& paged = window.preview()->report();
    ASSERT_EQ(paged.pageCount(), 1);
    const QString page = report::PageTexts(paged, 0).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(text(145)));
    EXPECT_TRUE(page.contains(text(1002) + QStringLiteral(": Fire Safe Ltd")));
    EXPECT_TRUE(page.contains(text(1004) + QStringLiteral(": 0123 456")));
    EXPECT_TRUE(page.contains(QStringLiteral("Warehouse")));
    EXPECT_FALSE(page.contains(QStringLiteral("Office")));
    EXPECT_TRUE(page.contains(text(6425).arg(QStringLiteral("01/01/2026 12:00"))));
    window.preview()->close();
}

TEST_F(LogWindowsTest, TheReportOfAnEmptyQueryHoldsHeaderAndFooterOnly) {
    startMonitor();
    runtime_->showArchive();
    archiveWindow().queryButton()->click();
    archiveWindow().choosePrinter = [](QPrinter&) { return true; };
    archiveWindow().printButton()->click();
    ASSERT_NE(archiveWindow().preview(), nullptr);
    const report::PagedReport& paged = archiveWindow().preview()->report();
    ASSERT_EQ(paged.pageCount(), 1);
    const QStringList page = report::PageTexts(paged, 0);
    EXPECT_TRUE(page.contains(text(145)));
    EXPECT_TRUE(page.contains(text(6411).arg(1).arg(1)));
    EXPECT_FALSE(page.contains(QStringLiteral("1"))) << "no row numbered 1";
    archiveWindow().preview()->close();
}

TEST_F(LogWindowsTest, PrintSetupStoresOnOkOnlyAndForgetsALogoThatDoesNotLoad) {
    const QString logo = folder_.path() + QStringLiteral("/logo.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(logo));
    startMonitor();
    runtime_->showPrintSetup();
    monitor::PrintSetupDialog& setup = runtime_->printSetup();
    EXPECT_EQ(setup.windowTitle(), text(1000));
    setup.lineEdit(0)->setText(QStringLiteral("Fire Safe Ltd"));
    setup.lineEdit(3)->setText(QStringLiteral("333 1234567"));
    setup.choosePictureFile = [&] { return logo; };
    setup.pictureButton()->click();
    setup.cancelButton()->click();
    EXPECT_EQ(monitor::LoadPrintHeader(folder_.path()), Tag_ImpStampa{});

    runtime_->showPrintSetup();
    EXPECT_TRUE(setup.lineEdit(0)->text().isEmpty()) << "shows what is stored";
    setup.lineEdit(0)->setText(QStringLiteral("Fire Safe Ltd"));
    setup.lineEdit(3)->setText(QStringLiteral("333 1234567"));
    setup.pictureButton()->click();
    setup.okButton()->click();
    Tag_ImpStampa stored = monitor::LoadPrintHeader(folder_.path());
    EXPECT_EQ(stored.Name, QStringLiteral("Fire Safe Ltd"));
    EXPECT_EQ(stored.Mob, QStringLiteral("333 1234567"));
    EXPECT_EQ(stored.BitMap.Path, logo);
    // The rest of TalvoState.INI is left alone by the print set-up.
    EXPECT_TRUE(runtime_->session().save() == std::nullopt);
    EXPECT_EQ(monitor::LoadPrintHeader(folder_.path()), stored);

    ASSERT_TRUE(QFile::remove(logo));
    runtime_->showPrintSetup();
    EXPECT_TRUE(setup.picturePath().isEmpty());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), text(6421).arg(logo));
}

}  // namespace
}  // namespace talvo::test
