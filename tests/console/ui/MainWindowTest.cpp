// The main window driven as a user drives it, on the offscreen platform,
// over a real customer database and a simulated panel in virtual time.

#include "common/config/Thresholds.h"
#include "common/config/TimeUnits.h"
#include "common/i18n/ConsoleText.h"
#include "console/log/EventLogStore.h"
#include "console/ui/ConsoleWiring.h"
#include "console/ui/CustomerForm.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/KeypadTextsDialog.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/RegisterPage.h"
#include "console/ui/ZoneEditor.h"
#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/Faults.h"
#include "panelsim/PanelState.h"
#include "panelsim/SimulatedPanel.h"
#include "tests/console/ui/BusyAttempts.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/DataFolder.h"
#include "tests/support/link/SimulatedLine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstring>

namespace talvo {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        state.settings.DataPath = folder.file(QStringLiteral("Data"));
        const QString failure = test::MakeCurrentDataFolder(state.settings.DataPath, dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

        // A 4-zone panel, as the reset header expects, with its own thresholds.
        link.panel->state().memory[0] = 77;  // zone 1 Salca
        link.panel->state().memory[32] = 9;  // zone 1 TPreallarme
        wiring = std::make_unique<console::ConsoleWiring>(state, dialogs, link.clock, link.port);
        store = &wiring->store;
        session = &wiring->session;
        progressWindow = &wiring->progressWindow;
        progress = &wiring->progress;
        transfer = &wiring->transfer;
        storeCustomer(QStringLiteral("Rossi Logistica Srl"), QStringLiteral("0001"),
                      QStringLiteral("Uffici"));
        storeCustomer(QStringLiteral("Bianchi Spa"), QStringLiteral("0002"),
                      QStringLiteral("Reparto"));

        console::MainWindowServices services;
        services.chooser = [this](const char*, char* buffer, const char*) {
            if (!chosenLanguage.isEmpty()) std::strcpy(buffer, chosenLanguage.toUtf8().constData());
        };
        services.pages = [this](console::PageKind page, QWidget* parent) -> QWidget* {
            pagesMade.push_back(page);
            if (realPages) return realPages(page, parent);
            return new QWidget(parent);
        };
        services.showReport = [this](const report::PagedReport& printout) {
            std::vector<QStringList> pages;
            for (int page = 0; page < printout.pageCount(); ++page)
                pages.push_back(report::PageTexts(printout, page));
            printouts.push_back(std::move(pages));
        };
        window = &wiring->makeWindow(std::move(services));
        window->show();
        QApplication::processEvents();
        dialogs.clear();
    }

    void storeCustomer(const QString& name, const QString& code, const QString& zoneName) {
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        config::ResetImage(image, cliente,
                           {[this](int n) { return state.texts.lookupText(n); }, code,
                            link.clock.currentDateTime()});
        cliente.Nome = name;
        image.Zone[0].Descrizione = zoneName;
        ASSERT_TRUE(store->saveCustomer(QString(), cliente, image));
    }

    int rowOf(const QString& name) const {
        const auto& customers = session->customers();
        for (std::size_t i = 0; i < customers.size(); ++i)
            if (customers[i].nome == name) return static_cast<int>(i);
        return -1;
    }

    void openCustomer(const QString& name) {
        QTreeWidget* list = window->customerList();
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        list->setCurrentItem(list->topLevelItem(row));
        window->run(console::Command::OpenCustomer);
    }

    // Fills in the customer form once it is up and presses OK.
    void answerCustomerForm(const QString& name) {
        QTimer::singleShot(0, [this, name] {
            auto* form = qobject_cast<console::CustomerForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            formShownFor = form->txtNome->text();
            if (!name.isEmpty()) form->txtNome->setText(name);
            form->okButton->click();
            if (form->isVisible()) form->reject();
        });
    }

    void markNode(int position) {
        window->pageTree()->setCurrentItem(window->nodeItem(position));
        window->onPageDoubleClicked();
    }

    [[nodiscard]] bool shownMarked(int position) const {
        return window->nodeItem(position)->data(0, Qt::CheckStateRole) == Qt::Checked;
    }

    [[nodiscard]] bool dialogShown(int textNumber) const {
        const QString wanted = state.texts.lookupText(textNumber);
        for (const auto& shown : dialogs.shown())
            if (shown.text.startsWith(wanted)) return true;
        return false;
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    test::LinkFixture link{panelsim::PanelState::factoryDefault(4, 0x13)};
    std::unique_ptr<console::ConsoleWiring> wiring;
    // Parts of the wiring, by their short names.
    console::DatabaseCustomerStore* store = nullptr;
    console::ConsoleSession* session = nullptr;
    ProgressWindow* progressWindow = nullptr;
    ProgressModel* progress = nullptr;
    console::LinkConfigTransfer* transfer = nullptr;
    console::MainWindow* window = nullptr;
    QString chosenLanguage;
    QString formShownFor;
    std::vector<console::PageKind> pagesMade;
    console::PageFactory realPages;                   // set by tests that work on the real pages
    std::vector<std::vector<QStringList>> printouts;  // the texts of each page shown
};

TEST_F(MainWindowTest, FirstShowListsCustomersByNameAndTitlesTheTree) {
    QTreeWidget* list = window->customerList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Bianchi Spa"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("0001"));
    EXPECT_EQ(window->nodeItem(0)->text(0), QStringLiteral("Talvo - 4 1.3"));
    EXPECT_EQ(window->nodeItem(6)->text(0), QStringLiteral("Zones"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Talvo Console"));
    EXPECT_EQ(window->shownPosition(), 0);
    EXPECT_FALSE(window->action(console::Command::OpenCustomer)->isEnabled()) << "no row selected";

    window->onCustomerColumnClicked(1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Rossi Logistica Srl"))
        << "ordered by code";
}

TEST_F(MainWindowTest, OpenReadSaveAndSendBack) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rossi Logistica Srl - Talvo Console"));
    EXPECT_EQ(session->working().Zone[0].Descrizione, QStringLiteral("Uffici"));
    EXPECT_EQ(window->nodeItem(0)->text(0), QStringLiteral("Talvo - 4 - 1.3"));

    window->run(console::Command::Read);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(session->working().Zone[0].Salca, 77);
    EXPECT_EQ(session->working().Zone[0].TPreallarme, 9);
    EXPECT_TRUE(session->unsavedChanges());
    EXPECT_FALSE(progressWindow->isVisible()) << "hidden at the end";
    EXPECT_FALSE(shownMarked(0));

    // Rename a zone and store the customer through its form.
    session->working().Zone[1].Descrizione = QStringLiteral("Magazzino nord");
    answerCustomerForm(QString());
    window->run(console::Command::SaveConfiguration);
    EXPECT_EQ(formShownFor, QStringLiteral("Rossi Logistica Srl"));
    EXPECT_TRUE(dialogShown(10203)) << "overwriting the stored customer is asked";
    EXPECT_FALSE(session->unsavedChanges());

    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer stored;
    ASSERT_TRUE(store->loadCustomer(session->cliente().SerialCli, cliente, stored));
    EXPECT_EQ(stored.Zone[0].Salca, 77);
    EXPECT_EQ(stored.Zone[1].Descrizione, QStringLiteral("Magazzino nord"));

    session->working().Zone[1].TPreallarme = 15;
    window->run(console::Command::Send);
    EXPECT_EQ(link.panel->state().memory[33], 15);
}

TEST_F(MainWindowTest, AZoneRenamedOnTheZonesPageIsSavedAndSent) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    realPages = console::EditorPageFactory(*session, dialogs, transfer, nullptr);
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    auto* page = qobject_cast<console::ZoneEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->grid()->rowCount(), 4) << "the reset header's 4-zone model";
    EXPECT_EQ(page->grid()->item(0, 2)->text(), QStringLiteral("Uffici"));

    page->grid()->setCurrentCell(1, 2);
    page->grid()->item(1, 2)->setText(QStringLiteral("Magazzino nord"));
    const int seconds = page->preAlarm()->value();
    page->preAlarm()->stepUp();
    const std::uint8_t raw = config::ZoneTimeRaw(seconds + console::kZoneTimeSpinStep);
    EXPECT_TRUE(session->unsavedChanges());

    answerCustomerForm(QString());
    window->run(console::Command::SaveConfiguration);
    EXPECT_FALSE(session->unsavedChanges());
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer stored;
    ASSERT_TRUE(store->loadCustomer(session->cliente().SerialCli, cliente, stored));
    EXPECT_EQ(stored.Zone[1].Descrizione, QStringLiteral("Magazzino nord"));
    EXPECT_EQ(stored.Zone[1].TPreallarme, raw);

    // The page's own send and read move the zones over the link. (Saving
    // showed the root again.)
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    page = qobject_cast<console::ZoneEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    dialogs.clear();
    page->sendAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(link.panel->state().memory[33], raw);
    link.panel->state().memory[0] = 88;  // zone 1 Salca
    page->readAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(session->working().Zone[0].Salca, 88);
    EXPECT_EQ(page->threshold(console::ThresholdBox::AllarmeCorto)->text(),
              config::ThresholdText(88));
    EXPECT_EQ(page->grid()->item(1, 2)->text(), QStringLiteral("Magazzino nord"));

    session->working().Zone[1].TPreallarme = 20;
    window->run(console::Command::Send);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(link.panel->state().memory[33], 20);
}

TEST_F(MainWindowTest, EveryEditorNodeOpensItsPageWhoseEditsAreSavedAndSent) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    realPages = console::EditorPageFactory(*session, dialogs, transfer, nullptr);
    const auto pageAt = [this](int position) {
        window->pageTree()->setCurrentItem(window->nodeItem(position));
        return window->currentPage();
    };
    // The reset header's 4-zone model has no expansion boards.
    EXPECT_EQ(qobject_cast<console::DeviceListEditor*>(pageAt(2)), nullptr);
    EXPECT_NE(qobject_cast<console::ExtinguishingEditor*>(pageAt(3)), nullptr);
    auto* stations = qobject_cast<console::DeviceListEditor*>(pageAt(4));
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->logic().list(), console::DeviceList::PowerStations);
    auto* remote = qobject_cast<console::DeviceListEditor*>(pageAt(5));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->logic().list(), console::DeviceList::RemoteModules);
    EXPECT_NE(qobject_cast<console::OutputEditor*>(pageAt(7)), nullptr);
    auto* settings = qobject_cast<console::PanelSettingsEditor*>(pageAt(8));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(session->unsavedChanges()) << "showing the pages changed nothing";

    settings->silenceTimeout()->stepUp();
    const std::uint8_t silence = session->working().Centrale.TOut_Tacitazione;
    EXPECT_TRUE(session->unsavedChanges());
    answerCustomerForm(QString());
    window->run(console::Command::SaveConfiguration);
    EXPECT_FALSE(session->unsavedChanges());
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer stored;
    ASSERT_TRUE(store->loadCustomer(session->cliente().SerialCli, cliente, stored));
    EXPECT_EQ(stored.Centrale.TOut_Tacitazione, silence);

    settings = qobject_cast<console::PanelSettingsEditor*>(pageAt(8));
    ASSERT_NE(settings, nullptr);
    dialogs.clear();
    settings->sendAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(link.panel->state().memory[0x35], silence);
}

TEST_F(MainWindowTest, APagesReadKeepsItsPageItsCustomerAndTheWindowOpen) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    realPages = console::EditorPageFactory(*session, dialogs, transfer, nullptr);
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    auto* page = qobject_cast<console::ZoneEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    session->working().Uscite.TempoRitardo = 33;  // an unsaved change outside the zones
    const std::size_t pagesBefore = pagesMade.size();
    dialogs.clear();

    // Acts once the identity check and the first zone block have crossed the line.
    std::size_t exchangesAtAttempt = 0;
    test::BusyAttempts attempts(*session, *window, 7, rowOf(QStringLiteral("Bianchi Spa")), [&] {
        exchangesAtAttempt = link.line().exchanges().size();
        return exchangesAtAttempt >= 2;
    });
    // The exchanges the read made, as long as its line was open.
    std::size_t exchangesSeen = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (link.port.isOpen()) exchangesSeen = link.line().exchanges().size();
    });
    watch.start();
    page->readAction()->trigger();
    watch.stop();

    EXPECT_TRUE(attempts.cameDuringOperation);
    EXPECT_GT(exchangesSeen, exchangesAtAttempt) << "the read went on after the attempts";
    EXPECT_FALSE(attempts.closeAccepted);
    EXPECT_EQ(attempts.status, state.texts.lookupText(i18n::kPanelBusyText));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentPage(), page);
    EXPECT_EQ(window->shownPosition(), 6);
    EXPECT_EQ(window->pageTree()->currentItem(), window->nodeItem(6));
    EXPECT_EQ(pagesMade.size(), pagesBefore) << "no page made during the read";
    EXPECT_EQ(session->cliente().Nome, QStringLiteral("Rossi Logistica Srl"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    // Nothing lost: the read arrived whole, the earlier change is still there.
    EXPECT_EQ(session->working().Zone[0].Salca, 77);
    EXPECT_EQ(page->threshold(console::ThresholdBox::AllarmeCorto)->text(),
              config::ThresholdText(77));
    EXPECT_EQ(session->working().Uscite.TempoRitardo, 33);

    // Once the read is over, all of it works again, and the page's read
    // ends with its word.
    EXPECT_FALSE(session->busy());
    EXPECT_EQ(window->statusBar()->currentMessage(),
              state.texts.lookupText(10659).arg(window->nodeItem(6)->text(0)));
    EXPECT_TRUE(window->action(console::Command::Read)->isEnabled());
    window->pageTree()->setCurrentItem(window->nodeItem(7));
    EXPECT_EQ(window->shownPosition(), 7);
    // The changes are not stored: closing asks, and Don't save closes.
    dialogs.clear();
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(10204));
}

// What holds the unsaved work, how it is left and what the user answers.
enum class Work { ZoneName, OutputTime, Inspections, Occasional, PanelEvents, CustomerForm };
enum class Leave { OtherPage, OtherCustomer, NewCustomer, Exit, CloseForm };

struct UnsavedCase {
    Work work;
    Leave leave;
    DialogAnswer answer;
};

std::string CaseName(const ::testing::TestParamInfo<UnsavedCase>& info) {
    static const char* const works[] = {"ZoneName",   "OutputTime",  "Inspections",
                                        "Occasional", "PanelEvents", "CustomerForm"};
    static const char* const leaves[] = {"OtherPage", "OtherCustomer", "NewCustomer", "Exit",
                                         "CloseForm"};
    static const char* const answers[] = {"None", "Ok", "Cancel", "Save", "DontSave"};
    return std::string(works[static_cast<int>(info.param.work)]) + "_" +
           leaves[static_cast<int>(info.param.leave)] + "_" +
           answers[static_cast<int>(info.param.answer)];
}

std::vector<UnsavedCase> UnsavedCases() {
    std::vector<UnsavedCase> cases;
    const DialogAnswer answers[] = {DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Cancel};
    for (Work work :
         {Work::ZoneName, Work::OutputTime, Work::Inspections, Work::Occasional, Work::PanelEvents})
        for (Leave leave :
             {Leave::OtherPage, Leave::OtherCustomer, Leave::NewCustomer, Leave::Exit})
            for (DialogAnswer answer : answers) {
                // An editor's edits live in the working image: another page
                // keeps them and asks nothing, whatever would be answered.
                const bool editor = work == Work::ZoneName || work == Work::OutputTime;
                if (editor && leave == Leave::OtherPage && answer != DialogAnswer::Yes) continue;
                cases.push_back({work, leave, answer});
            }
    for (DialogAnswer answer : answers)
        cases.push_back({Work::CustomerForm, Leave::CloseForm, answer});
    return cases;
}

class UnsavedWorkTest : public MainWindowTest, public ::testing::WithParamInterface<UnsavedCase> {};

// One rule for every kind of unsaved work: leaving asks Save / Don't save /
// Cancel; Save stores it and leaves, Don't save leaves it unstored, Cancel
// leaves everything as it was. Over the real pages and the real tables.
TEST_P(UnsavedWorkTest, LeavingAsksAndCancelKeepsEverything) {
    const UnsavedCase c = GetParam();
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    const int serialCli = session->cliente().SerialCli;
    realPages = console::EditorPageFactory(*session, dialogs, transfer, nullptr);
    const QString typed = QStringLiteral("Magazzino nord");
    const QDate day(2026, 12, 4);
    const auto registerKind = [&] {
        return c.work == Work::Inspections ? console::RegisterKind::Inspections
                                           : console::RegisterKind::Occasional;
    };

    if (c.work == Work::CustomerForm) {
        console::CustomerForm form(*session, window);
        form.setDialogs(dialogs);
        form.show();
        form.txtIndirizzo->setText(typed);
        dialogs.clear();
        dialogs.answerNext(c.answer);
        form.reject();
        ASSERT_EQ(dialogs.shown().size(), c.answer == DialogAnswer::Yes ? 2U : 1U)
            << "Save also asks to overwrite the stored customer";
        EXPECT_EQ(dialogs.shown()[0].text, state.texts.lookupText(10668));
        EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(form.isVisible(), c.answer == DialogAnswer::Cancel);
        EXPECT_EQ(form.txtIndirizzo->text(), typed);
        config::Tag_Cliente stored;
        config::Tag_GlobalBuffer image;
        ASSERT_TRUE(store->loadCustomer(serialCli, stored, image));
        EXPECT_EQ(stored.Indirizzo == typed, c.answer == DialogAnswer::Yes);
        return;
    }

    // The work, typed as the user types it.
    int position = 0;
    switch (c.work) {
        case Work::ZoneName: {
            position = 6;
            window->pageTree()->setCurrentItem(window->nodeItem(position));
            auto* zones = qobject_cast<console::ZoneEditor*>(window->currentPage());
            ASSERT_NE(zones, nullptr);
            zones->grid()->item(1, 2)->setText(typed);
            break;
        }
        case Work::OutputTime:
            position = 7;
            window->pageTree()->setCurrentItem(window->nodeItem(position));
            session->working().Uscite.TempoRitardo = 33;
            break;
        case Work::Inspections:
        case Work::Occasional: {
            position = c.work == Work::Inspections ? 11 : 12;
            window->pageTree()->setCurrentItem(window->nodeItem(position));
            auto* lines = qobject_cast<console::RegisterPage*>(window->currentPage());
            ASSERT_NE(lines, nullptr);
            lines->grid()->setItem(0, 1, new QTableWidgetItem(day.toString(Qt::ISODate)));
            lines->grid()->setItem(0, 2, new QTableWidgetItem(typed));
            break;
        }
        case Work::PanelEvents: {
            position = 9;
            link.panel->state().setEvents({{600, 9834, 1, 3}, {601, 9834, 2, 4}});
            window->pageTree()->setCurrentItem(window->nodeItem(position));
            auto* log = qobject_cast<console::EventLogPage*>(window->currentPage());
            ASSERT_NE(log, nullptr);
            log->readAction()->trigger();
            ASSERT_EQ(log->events().size(), 2U);
            break;
        }
        case Work::CustomerForm:
            break;
    }
    ASSERT_EQ(window->shownPosition(), position);
    QWidget* const page = window->currentPage();
    const bool editor = c.work == Work::ZoneName || c.work == Work::OutputTime;
    const config::Tag_GlobalBuffer before = session->working();

    // Leave.
    dialogs.clear();
    dialogs.answerNext(c.answer);
    // The events read are in the working image too: leaving the customer
    // then asks about the configuration as well, answered Don't save here.
    if (c.work == Work::PanelEvents && c.leave != Leave::OtherPage &&
        c.answer != DialogAnswer::Cancel)
        dialogs.answerNext(DialogAnswer::No);
    if (editor && c.answer == DialogAnswer::Yes && c.leave != Leave::OtherPage)
        answerCustomerForm(QString());
    switch (c.leave) {
        case Leave::OtherPage:
            window->pageTree()->setCurrentItem(window->nodeItem(0));
            break;
        case Leave::OtherCustomer:
            openCustomer(QStringLiteral("Bianchi Spa"));
            break;
        case Leave::NewCustomer:
            window->run(console::Command::NewCustomer);
            break;
        case Leave::Exit:
            window->run(console::Command::Exit);
            break;
        case Leave::CloseForm:
            break;
    }

    const bool asked = !(editor && c.leave == Leave::OtherPage);
    const bool left = !asked || c.answer != DialogAnswer::Cancel;
    const bool stored = asked && c.answer == DialogAnswer::Yes;
    if (asked) {
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown()[0].text, state.texts.lookupText(editor ? 10204 : 10640));
        EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNoCancel);
    } else {
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
        EXPECT_TRUE(session->unsavedChanges()) << "the edit stays in the working image";
    }

    // Left, or everything as it was.
    switch (c.leave) {
        case Leave::OtherPage:
            EXPECT_EQ(window->shownPosition(), left ? 0 : position);
            break;
        case Leave::OtherCustomer:
            EXPECT_EQ(session->cliente().Nome,
                      left ? QStringLiteral("Bianchi Spa") : QStringLiteral("Rossi Logistica Srl"));
            break;
        case Leave::NewCustomer:
            EXPECT_EQ(session->cliente().SerialCli, left ? 0 : serialCli);
            break;
        case Leave::Exit:
            EXPECT_EQ(window->isVisible(), !left);
            break;
        case Leave::CloseForm:
            break;
    }
    if (!left) {
        EXPECT_EQ(window->currentPage(), page) << "the page and what it holds stay";
        EXPECT_EQ(window->shownPosition(), position);
        EXPECT_TRUE(config::ImageUnchanged(session->working(), before));
        if (auto* lines = qobject_cast<console::RegisterPage*>(page)) {
            EXPECT_EQ(lines->grid()->item(0, 2)->text(), typed);
        }
    }

    // Stored only on Save.
    switch (c.work) {
        case Work::ZoneName:
        case Work::OutputTime: {
            config::Tag_Cliente cliente;
            config::Tag_GlobalBuffer image;
            ASSERT_TRUE(store->loadCustomer(serialCli, cliente, image));
            EXPECT_EQ(c.work == Work::ZoneName ? image.Zone[1].Descrizione == typed
                                               : image.Uscite.TempoRitardo == 33,
                      stored);
            break;
        }
        case Work::Inspections:
        case Work::Occasional: {
            const auto lines =
                console::RegisterStore(state.settings.DataPath, registerKind()).load(serialCli);
            EXPECT_EQ(lines.size(), stored ? 1U : 0U);
            break;
        }
        case Work::PanelEvents:
            EXPECT_EQ(console::EventLogStore(state.settings.DataPath).load(serialCli).size(),
                      stored ? 2U : 0U);
            break;
        case Work::CustomerForm:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageKind, UnsavedWorkTest, ::testing::ValuesIn(UnsavedCases()),
                         CaseName);

TEST_F(MainWindowTest, CtrlQIsExitAndAsksTheSame) {
    EXPECT_EQ(window->action(console::Command::Exit)->shortcut(), QKeySequence(QKeySequence::Quit));
}

TEST_F(MainWindowTest, DeleteAsksAndRemovesTheCustomer) {
    QTreeWidget* list = window->customerList();
    list->setCurrentItem(list->topLevelItem(rowOf(QStringLiteral("Bianchi Spa"))));
    dialogs.answerNext(DialogAnswer::No);
    window->run(console::Command::DeleteCustomer);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(dialogs.lastText(),
              state.texts.lookupText(10214) + QStringLiteral("\nBianchi Spa ?"));

    list->setCurrentItem(list->topLevelItem(rowOf(QStringLiteral("Bianchi Spa"))));
    dialogs.answerNext(DialogAnswer::Yes);
    window->run(console::Command::DeleteCustomer);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Rossi Logistica Srl"));
}

TEST_F(MainWindowTest, MarksStayAfterAFailedTransferAndGoAfterASuccessfulOne) {
    markNode(6);
    markNode(7);
    ASSERT_TRUE(shownMarked(6));

    // The port cannot be opened: nothing moves, the marks stay.
    auto opener = link.port.opener;
    link.port.opener = [](link::TComm&, QString* reason) -> std::unique_ptr<link::CommDevice> {
        if (reason) *reason = QStringLiteral("busy");
        return nullptr;
    };
    window->run(console::Command::TreeRead);
    EXPECT_TRUE(dialogShown(10205));
    EXPECT_TRUE(shownMarked(6));
    EXPECT_TRUE(shownMarked(7));
    EXPECT_EQ(session->working().Zone[0].Salca, session->reference().Zone[0].Salca);

    link.port.opener = opener;
    window->run(console::Command::TreeRead);
    EXPECT_FALSE(shownMarked(6));
    EXPECT_FALSE(shownMarked(7));
    EXPECT_EQ(session->working().Zone[0].Salca, 77);
    EXPECT_FALSE(session->busy());
    EXPECT_TRUE(window->action(console::Command::Read)->isEnabled());
}

TEST_F(MainWindowTest, TheEventLogIsMarkedByAltTOnly) {
    markNode(9);
    EXPECT_FALSE(shownMarked(9));
    window->tvPagesAltT();
    EXPECT_TRUE(shownMarked(9));
}

TEST_F(MainWindowTest, ChangingTheLanguageRetitlesTheTreeAndTheMenus) {
    chosenLanguage = QStringLiteral("Italiano");
    window->run(console::Command::Languages);
    EXPECT_EQ(state.settings.Language, QStringLiteral("Italiano"));
    EXPECT_EQ(window->nodeItem(6)->text(0), state.texts.lookupText(10105));
    EXPECT_EQ(window->nodeItem(6)->text(0), QStringLiteral("Zone"));
    EXPECT_EQ(window->action(console::Command::NewCustomer)->text(), state.texts.lookupText(10010));
    EXPECT_EQ(window->shownPosition(), 0);
}

TEST_F(MainWindowTest, TheExpansionNodeShowsTheSplashPageExceptOnTheEightZoneModel) {
    pagesMade.clear();
    window->pageTree()->setCurrentItem(window->nodeItem(2));
    window->pageTree()->setCurrentItem(window->nodeItem(4));
    window->pageTree()->setCurrentItem(window->nodeItem(0));
    session->cliente().TipoCentrale = '4';
    window->pageTree()->setCurrentItem(window->nodeItem(2));
    EXPECT_EQ(pagesMade, (std::vector<console::PageKind>{
                             console::PageKind::Splash, console::PageKind::PowerStationEditor,
                             console::PageKind::Splash, console::PageKind::ExpansionEditor}));
    QWidget* page = window->currentPage();
    window->pageTree()->setCurrentItem(window->nodeItem(2));
    EXPECT_EQ(window->currentPage(), page) << "the page shown is not made again";
}

TEST_F(MainWindowTest, FilePrintPreviewsEverySectionThePopUpTheMarkedOnes) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    session->cliente().TipoCentrale = '4';  // the 8/24-zone model
    session->working().Zone[23].Descrizione = QStringLiteral("Last zone");
    session->working().Stazioni[3] = {1, QStringLiteral("Fourth station")};
    window->run(console::Command::Print);
    ASSERT_EQ(printouts.size(), 1u);
    const auto& all = printouts.back();
    // Seven sections, each from a new page.
    ASSERT_GE(all.size(), 7u);
    auto printedAnywhere = [&all](const QString& text) {
        for (const QStringList& page : all)
            if (page.contains(text)) return true;
        return false;
    };
    for (int title : {10101, 10102, 10103, 10104, 10105, 10106, 10019})
        EXPECT_TRUE(printedAnywhere(state.texts.lookupText(title))) << title;
    EXPECT_TRUE(printedAnywhere(QStringLiteral("Last zone")));
    EXPECT_TRUE(printedAnywhere(QStringLiteral("Fourth station")));
    EXPECT_TRUE(all.front().contains(QStringLiteral("0001 Rossi Logistica Srl")));
    EXPECT_FALSE(shownMarked(0)) << "the whole printout leaves no mark behind";

    markNode(7);
    markNode(4);
    window->run(console::Command::TreePrint);
    ASSERT_EQ(printouts.size(), 2u);
    ASSERT_EQ(printouts.back().size(), 2u);
    EXPECT_EQ(printouts.back()[0].at(0), state.texts.lookupText(10103));
    EXPECT_EQ(printouts.back()[1].at(0), state.texts.lookupText(10106));
    EXPECT_TRUE(shownMarked(7)) << "printing keeps the marks";

    session->cliente().TipoCentrale = '2';
    window->run(console::Command::TreePrint);
    ASSERT_EQ(printouts.size(), 3u);
    ASSERT_EQ(printouts.back().size(), 1u) << "no power stations on the 2-zone model";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
}

TEST_F(MainWindowTest, TheLayoutMenuAndThePinShowAndHideTheLeftHalves) {
    QAction* pages = window->action(console::Command::LayoutPages);
    QAction* customers = window->action(console::Command::LayoutCustomers);
    customers->trigger();
    EXPECT_FALSE(window->customersPanel()->isVisible());
    EXPECT_TRUE(window->pagesPanel()->isVisible());
    pages->trigger();
    EXPECT_FALSE(window->leftPanel()->isVisible()) << "neither half: the left panel goes";
    customers->trigger();
    pages->trigger();
    EXPECT_TRUE(window->leftPanel()->isVisible());
    EXPECT_TRUE(window->customersPanel()->isVisible());

    window->onPinClicked();
    EXPECT_TRUE(window->folded());
    EXPECT_FALSE(pages->isChecked());
    EXPECT_FALSE(window->pageTree()->isVisible());
    window->pageButton()->click();
    EXPECT_TRUE(window->pageTree()->isVisible()) << "the tool-bar button brings the tree back";
    // ... floating over the central panel, at its left edge and its height.
    EXPECT_EQ(window->pageTree()->parentWidget(), window->centralPanel());
    EXPECT_EQ(window->pageTree()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window->pageTree()->height(), window->centralPanel()->height());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->pageTree(), &leave);
    EXPECT_FALSE(window->pageTree()->isVisible()) << "leaving the floating tree folds it again";
    window->pageButton()->click();
    window->onUnpinClicked();
    EXPECT_FALSE(window->folded());
    EXPECT_TRUE(pages->isChecked());
    EXPECT_TRUE(window->pageTree()->isVisible());
    EXPECT_EQ(window->pageTree()->parentWidget(), window->pagesPanel()) << "back in its panel";
}

TEST_F(MainWindowTest, APageChangeGivesTheLeftPanelItsRememberedWidth) {
    QSplitter* split = window->mainSplitter();
    const int total = split->sizes().at(0) + split->sizes().at(1);
    split->setSizes(
        {window->rememberedLeftWidth() + 120, total - window->rememberedLeftWidth() - 120});
    ASSERT_NE(split->sizes().at(0), window->rememberedLeftWidth());
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    EXPECT_EQ(window->shownPosition(), 6);
    EXPECT_EQ(split->sizes().at(0), window->rememberedLeftWidth());
}

// The customer that is open is deleted: its page goes without asking about
// its edits, a new customer is begun, and nothing more is stored for it.
TEST_F(MainWindowTest, DeletingTheOpenCustomerClosesIt) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    const int deleted = session->cliente().SerialCli;
    ASSERT_GT(deleted, 0);
    realPages = console::EditorPageFactory(*session, dialogs, transfer, nullptr);
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    auto* page = qobject_cast<console::ZoneEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    page->grid()->setCurrentCell(1, 2);
    page->grid()->item(1, 2)->setText(QStringLiteral("Magazzino nord"));
    ASSERT_TRUE(session->unsavedChanges());

    dialogs.clear();
    QTreeWidget* list = window->customerList();
    list->setCurrentItem(list->topLevelItem(rowOf(QStringLiteral("Rossi Logistica Srl"))));
    dialogs.answerNext(DialogAnswer::Yes);
    window->run(console::Command::DeleteCustomer);
    ASSERT_EQ(dialogs.shown().size(), 1U) << "only the delete's own question";
    EXPECT_EQ(session->cliente().SerialCli, 0);
    EXPECT_FALSE(session->unsavedChanges());
    EXPECT_EQ(window->shownPosition(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Talvo Console"));
    EXPECT_EQ(rowOf(QStringLiteral("Rossi Logistica Srl")), -1);
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer stored;
    EXPECT_FALSE(store->loadCustomer(deleted, cliente, stored));
}

TEST_F(MainWindowTest, AReadThatFailsPartWayKeepsTheMarksAndSaysWhere) {
    markNode(6);
    // From the second exchange on every read block arrives with a wrong sum.
    QString error;
    auto faults = panelsim::FaultPlan::parse(QStringLiteral("wrongsum@2-"), 7, &error);
    ASSERT_TRUE(faults.has_value()) << error.toStdString();
    link.panel = std::make_unique<panelsim::SimulatedPanel>(
        link.panel->state(), std::make_unique<panelsim::ConfigPortPersonality>(), *faults,
        link.clock);
    window->run(console::Command::TreeRead);
    EXPECT_TRUE(dialogShown(10209)) << dialogs.lastText().toStdString();
    EXPECT_TRUE(shownMarked(6));
    EXPECT_FALSE(session->busy());
    EXPECT_FALSE(progressWindow->isVisible());
    EXPECT_TRUE(window->action(console::Command::TreeRead)->isEnabled());
}

}  // namespace
}  // namespace talvo

namespace talvo {
namespace {

TEST_F(MainWindowTest, LcdStringsSendsTheShippedKeypadFileOnThe824ModelOnly) {
    openCustomer(QStringLiteral("Rossi Logistica Srl"));
    EXPECT_FALSE(window->action(console::Command::LcdStrings)->isEnabled()) << "4-zone model";

    // An 8/24 customer with keypad 2 fitted, and its panel.
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ResetImage(image, cliente,
                       {[this](int n) { return state.texts.lookupText(n); }, QStringLiteral("0003"),
                        link.clock.currentDateTime()});
    cliente.Nome = QStringLiteral("Verdi Srl");
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    image.Lcds[1].Presente = 1;
    image.Zone[0].Descrizione = QStringLiteral("Uffici");
    ASSERT_TRUE(store->saveCustomer(QString(), cliente, image));
    session->listCustomers(session->order());
    link.panel->state().model = 8;
    for (auto& keypad : link.panel->state().keypads) keypad.fitted = false;
    link.panel->state().keypads[1].fitted = true;
    window->onCustomerColumnClicked(0);
    openCustomer(QStringLiteral("Verdi Srl"));
    ASSERT_EQ(session->cliente().Nome, QStringLiteral("Verdi Srl"));
    EXPECT_TRUE(window->action(console::Command::LcdStrings)->isEnabled());
    window->pageTree()->setCurrentItem(window->nodeItem(6));
    dialogs.clear();

    QString listed;
    QTimer::singleShot(0, [&] {
        auto* keypadTexts =
            qobject_cast<console::KeypadTextsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(keypadTexts, nullptr);
        listed = keypadTexts->languages()->currentText();
        dialogs.answerNext(DialogAnswer::Yes);
        keypadTexts->sendAction()->trigger();
        keypadTexts->reject();
    });
    window->run(console::Command::LcdStrings);
    EXPECT_EQ(window->shownPosition(), 0) << "the root is selected first";
    EXPECT_EQ(listed, QStringLiteral("ENGLISH"));
    EXPECT_TRUE(dialogShown(i18n::kAskSendKeypadTextsText));
    const auto& texts = link.panel->state().keypads[1].texts;
    const auto sent = [&texts](int number) {
        return texts.contains(number) ? texts.at(number) : QByteArray();
    };
    EXPECT_EQ(sent(0), QByteArray("     TALVO      "));
    EXPECT_EQ(sent(2), QByteArray("Uffici          ")) << "line 2 carries zone 1's name";
    EXPECT_FALSE(texts.contains(27)) << "a comment line sends no text";
    EXPECT_TRUE(link.panel->state().keypads[0].texts.empty()) << "keypad 1 is not fitted";
}

}  // namespace
}  // namespace talvo
