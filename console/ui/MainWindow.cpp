#include "console/ui/MainWindow.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/PanelModel.h"
#include "common/widgets/FormLayout.h"
#include "common/widgets/WaitCursor.h"
#include "console/core/OpenHelp.h"
#include "console/ui/CompareWindow.h"
#include "console/ui/CustomerForm.h"
#include "console/ui/KeypadTextsDialog.h"
#include "console/ui/PanelModelDialog.h"
#include "console/ui/PrintPreview.h"
#include "console/ui/PrintSetupDialog.h"
#include "console/ui/SerialPortDialog.h"
#include "console/ui/TreeIcons.h"
#include "console/ui/logic/LeftPanelLayout.h"
#include "console/ui/logic/PrintSelection.h"
#include "console/ui/logic/UnsavedWork.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace talvo::console {

namespace {

struct CommandText {
    Command command;
    int text;
};

// Captions of the menu commands.
constexpr CommandText kCommandTexts[] = {
    {Command::NewCustomer, i18n::kNewCustomerText},
    {Command::SaveConfiguration, i18n::kSaveConfigurationText},
    {Command::Print, i18n::kPrintText},
    {Command::Exit, i18n::kExitText},
    {Command::Read, i18n::kReadText},
    {Command::Send, i18n::kSendText},
    {Command::Compare, i18n::kCompareCommandText},
    {Command::SerialPort, i18n::kSerialPortText},
    {Command::Languages, i18n::kLanguagesText},
    {Command::PrintSetup, i18n::kPrintSetupText},
    {Command::Panel, i18n::kPanelText},
    {Command::LcdStrings, i18n::kLcdStringsText},
    {Command::LayoutPages, i18n::kPagesText},
    {Command::LayoutCustomers, i18n::kCustomersText},
    {Command::Help, i18n::kHelpCommandText},
};

// Captions of the two pop-up menus.
constexpr CommandText kPopupTexts[] = {
    {Command::TreeRead, i18n::kReadText},     {Command::TreeSend, i18n::kSendText},
    {Command::TreePrint, i18n::kPrintText},   {Command::TreeSelect, i18n::kSelectText},
    {Command::OpenCustomer, i18n::kReadText}, {Command::DeleteCustomer, i18n::kDeleteCustomerText},
};

constexpr int kMenuTitleTexts[] = {i18n::kFileMenuText, i18n::kProgrammingMenuText,
                                   i18n::kSettingsMenuText, i18n::kLayoutMenuText, i18n::kHelpText};
constexpr int kFoldedHeaderPoints = 6;

constexpr int kPositionRole = Qt::UserRole;

QToolButton* PinButton(QWidget* parent, QStyle::StandardPixmap picture, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

MainWindow::MainWindow(ConsoleSession& session, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), session_(session), services_(std::move(services)) {
    setObjectName(QStringLiteral("TfrmMain"));
    if (!services_.pages)
        services_.pages = EditorPageFactory(session_, *services_.dialogs, services_.transfer,
                                            services_.documents);
    session_.setBusyObserver([this](bool busy) { busyChanged(busy); });
    createActions();
    createMenus();
    createPanels();
    resize(1024, 700);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session ending asks as closing the window does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) return;
        const bool mayEnd = !session_.busy() && leaveCustomer();
        manager.release();
        if (!mayEnd) manager.cancel();
    });
#endif
}

MainWindow::~MainWindow() {
    // The progress window outlives this window: it must not go with it.
    if (services_.progressWindow != nullptr && services_.progressWindow->parent() != nullptr)
        services_.progressWindow->setParent(nullptr, services_.progressWindow->windowFlags());
    session_.setBusyObserver({});
}

void MainWindow::createActions() {
    for (const CommandText& entry : kCommandTexts) {
        auto* action = new QAction(this);
        actions_[entry.command] = action;
        connect(action, &QAction::triggered, this, [this, c = entry.command] { run(c); });
    }
    actions_[Command::LayoutPages]->setCheckable(true);
    actions_[Command::LayoutPages]->setChecked(true);
    actions_[Command::LayoutCustomers]->setCheckable(true);
    actions_[Command::LayoutCustomers]->setChecked(true);
    actions_[Command::Exit]->setShortcut(QKeySequence::Quit);
    actions_[Command::SaveConfiguration]->setShortcut(QKeySequence::Save);
    actions_[Command::NewCustomer]->setShortcut(QKeySequence::New);
    actions_[Command::Help]->setShortcut(QKeySequence::HelpContents);
    for (const CommandText& entry : kPopupTexts) {
        auto* action = new QAction(this);
        popupActions_[entry.command] = action;
        actions_[entry.command] = action;
        connect(action, &QAction::triggered, this, [this, c = entry.command] { run(c); });
    }
}

void MainWindow::createMenus() {
    QFont menuFont(QStringLiteral("Tahoma"), 8);
    menuBar()->setFont(menuFont);
    const std::array<std::vector<Command>, 5> groups{{
        {Command::NewCustomer, Command::SaveConfiguration, Command::Print, Command::Exit},
        {Command::Read, Command::Send, Command::Compare},
        {Command::SerialPort, Command::Languages, Command::PrintSetup, Command::Panel,
         Command::LcdStrings},
        {Command::LayoutPages, Command::LayoutCustomers},
        {Command::Help},
    }};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        menus_[i] = menuBar()->addMenu(QString());
        for (Command command : groups[i]) {
            if (command == Command::Exit) menus_[i]->addSeparator();
            menus_[i]->addAction(actions_.at(command));
        }
    }

    auto* tools = addToolBar(QStringLiteral("tools"));
    tools->setObjectName(QStringLiteral("tbPage"));
    tools->setMovable(false);
    btnPage_ = new QToolButton(tools);
    btnPage_->setObjectName(QStringLiteral("btnPage"));
    btnPage_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont bold = btnPage_->font();
    bold.setBold(true);
    btnPage_->setFont(bold);
    tools->addWidget(btnPage_);
    connect(btnPage_, &QToolButton::clicked, this, [this] {
        // Folded: the tree comes back floating until the pointer leaves it.
        if (folded_) floatFoldedTree();
    });
}

void MainWindow::createPanels() {
    auto* split = new QSplitter(Qt::Horizontal, this);
    splMain_ = split;
    split->setObjectName(QStringLiteral("splMain"));
    split->setHandleWidth(3);
    pnlLeft_ = new QSplitter(Qt::Vertical, split);
    pnlLeft_->setObjectName(QStringLiteral("pnlLeft"));
    pnlLeft_->setHandleWidth(kLeftSplitterHeight);
    pnlLeft_->setChildrenCollapsible(false);

    pnlPages_ = new QWidget(pnlLeft_);
    pnlPages_->setObjectName(QStringLiteral("pnlPages"));
    auto* pagesLayout = new QVBoxLayout(pnlPages_);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    lblPages_ = new QLabel(pnlPages_);
    lblPages_->setObjectName(QStringLiteral("lblPages"));
    btnPin_ = PinButton(pnlPages_, QStyle::SP_TitleBarMinButton, "btnPin");
    btnUnpin_ = PinButton(pnlPages_, QStyle::SP_TitleBarNormalButton, "btnUnpin");
    btnUnpin_->setVisible(false);
    header->addWidget(lblPages_, 1);
    header->addWidget(btnPin_);
    header->addWidget(btnUnpin_);
    pagesLayout->addLayout(header);
    tvPages_ = new QTreeWidget(pnlPages_);
    tvPages_->setObjectName(QStringLiteral("tvPages"));
    tvPages_->setHeaderHidden(true);
    tvPages_->setExpandsOnDoubleClick(false);
    tvPages_->setContextMenuPolicy(Qt::CustomContextMenu);
    tvPages_->installEventFilter(this);
    pagesLayout->addWidget(tvPages_);
    connect(btnPin_, &QToolButton::clicked, this, &MainWindow::onPinClicked);
    connect(btnUnpin_, &QToolButton::clicked, this, &MainWindow::onUnpinClicked);

    pnlCustomers_ = new QWidget(pnlLeft_);
    pnlCustomers_->setObjectName(QStringLiteral("pnlCustomers"));
    auto* customersLayout = new QVBoxLayout(pnlCustomers_);
    customersLayout->setContentsMargins(0, 0, 0, 0);
    lblCustomers_ = new QLabel(pnlCustomers_);
    lblCustomers_->setObjectName(QStringLiteral("lblCustomers"));
    customersLayout->addWidget(lblCustomers_);
    lvCustomers_ = new QTreeWidget(pnlCustomers_);
    lvCustomers_->setObjectName(QStringLiteral("lvCustomers"));
    lvCustomers_->setColumnCount(2);
    lvCustomers_->setRootIsDecorated(false);
    lvCustomers_->setUniformRowHeights(true);
    lvCustomers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCustomers_->setColumnWidth(0, 165);
    lvCustomers_->setColumnWidth(1, 60);
    lvCustomers_->header()->setSectionsClickable(true);
    lvCustomers_->setContextMenuPolicy(Qt::CustomContextMenu);
    customersLayout->addWidget(lvCustomers_);

    pnlCentral_ = new QWidget(split);
    pnlCentral_->setObjectName(QStringLiteral("pnlCentral"));
    auto* centralLayout = new QVBoxLayout(pnlCentral_);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({leftWidth_, 800});
    setCentralWidget(split);

    pmPages_ = new QMenu(this);
    for (Command c :
         {Command::TreeRead, Command::TreeSend, Command::TreePrint, Command::TreeSelect})
        pmPages_->addAction(popupActions_.at(c));
    pmCustomers_ = new QMenu(this);
    for (Command c : {Command::OpenCustomer, Command::DeleteCustomer})
        pmCustomers_->addAction(popupActions_.at(c));

    connect(tvPages_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmPages_->popup(tvPages_->viewport()->mapToGlobal(at)); });
    connect(lvCustomers_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateCommands();
        pmCustomers_->popup(lvCustomers_->viewport()->mapToGlobal(at));
    });
    connect(tvPages_, &QTreeWidget::itemDoubleClicked, this, [this] { onPageDoubleClicked(); });
    connect(tvPages_, &QTreeWidget::currentItemChanged, this, [this] { onPageChanged(); });
    auto* altT = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), tvPages_);
    altT->setContext(Qt::WidgetShortcut);
    connect(altT, &QShortcut::activated, this, &MainWindow::tvPagesAltT);
    connect(lvCustomers_, &QTreeWidget::itemDoubleClicked, this,
            [this] { run(Command::OpenCustomer); });
    connect(lvCustomers_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::updateCommands);
    connect(lvCustomers_->header(), &QHeaderView::sectionClicked, this,
            &MainWindow::onCustomerColumnClicked);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    prepareShow();
}

void MainWindow::prepareShow() {
    try {
        applyTexts();
    } catch (const std::exception& e) {
        ShowMessageBox(*services_.dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Warning);
    }
    if (const QScreen* screen = this->screen()) {
        screenWidth_ = screen->size().width();
        screenHeight_ = screen->size().height();
    }
    session_.start();
    buildTree();
    selectNode(kRootPosition);
    btnPage_->setText(session_.tree().title(kRootPosition));
    leftWidth_ = pnlLeft_->width() > 0 ? pnlLeft_->width() : leftWidth_;
    tvPages_->expandAll();
    fillCustomers();
    updateCommands();
}

void MainWindow::applyTexts() {
    setWindowTitle(session_.windowCaption());
    for (const CommandText& entry : kCommandTexts)
        actions_.at(entry.command)->setText(text(entry.text));
    for (const CommandText& entry : kPopupTexts)
        actions_.at(entry.command)->setText(text(entry.text));
    for (std::size_t i = 0; i < menus_.size(); ++i) menus_[i]->setTitle(text(kMenuTitleTexts[i]));
    lblPages_->setText(text(folded_ ? i18n::kFoldedHeaderText : i18n::kPagesText));
    lblCustomers_->setText(text(i18n::kCustomersText));
    lvCustomers_->setHeaderLabels({text(i18n::kNameColumnText), text(i18n::kCodeColumnText)});
    btnPage_->setText(session_.modelName());
}

void MainWindow::buildTree() {
    const QSignalBlocker quiet(tvPages_);
    tvPages_->clear();
    const auto& nodes = PageNodes();
    for (int i = 0; i < kPageNodeCount; ++i) {
        const PageNode& node = nodes[static_cast<std::size_t>(i)];
        QTreeWidgetItem* item =
            node.parent < 0 ? new QTreeWidgetItem(tvPages_)
                            : new QTreeWidgetItem(items_[static_cast<std::size_t>(node.parent)]);
        item->setData(0, kPositionRole, i);
        item->setIcon(0, PageNodeIcon(*style(), i));
        items_[static_cast<std::size_t>(i)] = item;
    }
    showTreeState();
}

QTreeWidgetItem* MainWindow::nodeItem(int position) const {
    return items_.at(static_cast<std::size_t>(position));
}

void MainWindow::showTreeState() {
    const PageTreeModel& tree = session_.tree();
    for (int i = 0; i < kPageNodeCount; ++i) {
        QTreeWidgetItem* item = items_[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        item->setText(0, tree.title(i));
        // No mark shows no box at all, as the tree's state image did.
        item->setData(0, Qt::CheckStateRole, tree.marked(i) ? QVariant(Qt::Checked) : QVariant());
    }
}

void MainWindow::fillCustomers() {
    lvCustomers_->clear();
    QList<QTreeWidgetItem*> rows;
    const auto& customers = session_.customers();
    rows.reserve(static_cast<qsizetype>(customers.size()));
    for (const CustomerRow& customer : customers)
        rows.append(new QTreeWidgetItem(QStringList{customer.nome, customer.codiceCliente}));
    lvCustomers_->addTopLevelItems(rows);
    updateCommands();
}

bool MainWindow::selectNode(int position) {
    if (position != shownPosition_ && shownPosition_ >= 0 && !leavePage()) return false;
    settingSelection_ = true;
    tvPages_->setCurrentItem(nodeItem(position));
    settingSelection_ = false;
    return showPage(position);
}

bool MainWindow::leavePage() {
    if (page_ == nullptr) return true;
    // A cell or box being typed in hands its text over first (an editor's
    // into the working image, where the customer's question sees it).
    if (QWidget* focus = QApplication::focusWidget();
        focus != nullptr && page_->isAncestorOf(focus))
        focus->clearFocus();
    if (pageLeaveAgreed_) return true;
    auto* work = dynamic_cast<UnsavedWork*>(page_);
    if (work == nullptr) return true;
    const LeaveOutcome outcome =
        AskBeforeLeaving(*work, *services_.dialogs, text(i18n::kAskSavePageText));
    // Don't save holds until the page goes, so one leave asks once.
    pageLeaveAgreed_ = outcome == LeaveOutcome::Discarded;
    return MayLeave(outcome);
}

bool MainWindow::leaveCustomer() {
    if (!leavePage()) return false;
    // Save is the customer form, as File > Save configuration: the form
    // stores through the session, and closing it without storing stays.
    UnsavedWorkOf image([this] { return session_.unsavedChanges(); },
                        [this] { return showCustomerForm(); });
    const LeaveOutcome outcome =
        AskBeforeLeaving(image, *services_.dialogs, text(i18n::kAskSaveChangesText));
    if (outcome == LeaveOutcome::Saved) {
        fillCustomers();
        setWindowTitle(session_.windowCaption());
    }
    if (MayLeave(outcome)) return true;
    // Cancel: the page asks again the next time it is left.
    pageLeaveAgreed_ = false;
    return false;
}

void MainWindow::onPageChanged() {
    if (settingSelection_) return;
    if (shownPosition_ >= 0 && refuseWhileBusy()) {
        // The page shown is the one whose operation runs: it stays.
        settingSelection_ = true;
        tvPages_->setCurrentItem(nodeItem(shownPosition_));
        settingSelection_ = false;
        return;
    }
    const QTreeWidgetItem* item = tvPages_->currentItem();
    if (item == nullptr) return;
    const int position = item->data(0, kPositionRole).toInt();
    if (position != shownPosition_ && shownPosition_ >= 0 && !leavePage()) {
        // Cancel: the page and its work stay, and so does the tree. A click
        // selects its node after this, so the tree is set back once more
        // when the click is over.
        const auto keepNode = [this] {
            settingSelection_ = true;
            tvPages_->setCurrentItem(nodeItem(shownPosition_));
            settingSelection_ = false;
        };
        keepNode();
        QTimer::singleShot(0, this, keepNode);
        return;
    }
    showPage(position);
}

bool MainWindow::showPage(int position) {
    if (position == shownPosition_) {
        if (folded_) applyLeftLayout();
        return true;
    }
    QTreeWidgetItem* item = nodeItem(position);
    btnPage_->setText(item->text(0));
    btnPage_->setIcon(item->icon(0));
    pnlCentral_->setUpdatesEnabled(false);
    try {
        delete page_;
        page_ = nullptr;
        // The left panel takes its remembered width again (a page may have
        // been widened over it).
        if (pnlLeft_->isVisible()) {
            const int total = splMain_->width();
            splMain_->setSizes({leftWidth_, std::max(0, total - leftWidth_)});
        }
        pageLeaveAgreed_ = false;
        shownPosition_ = position;
        if (services_.progress != nullptr)
            services_.progress->setSectionTitle(session_.tree().title(position));
        page_ = services_.pages(PageOfNode(position, session_.cliente().TipoCentrale), pnlCentral_);
        if (page_ != nullptr) {
            // What the page's own read and send name when they end.
            page_->setWindowTitle(item->text(0));
            pnlCentral_->layout()->addWidget(page_);
            ScaleFormToScreen(*page_, screenWidth_, screenHeight_);
            page_->show();
        }
    } catch (const std::exception& e) {
        ShowMessageBox(*services_.dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Warning);
    }
    pnlCentral_->setUpdatesEnabled(true);
    return true;
}

void MainWindow::refreshAfterCustomerChange() {
    setWindowTitle(session_.windowCaption());
    showTreeState();
    selectNode(kRootPosition);
    btnPage_->setText(session_.tree().title(kRootPosition));
    btnPage_->setIcon(QIcon());
    updateCommands();
}

int MainWindow::selectedCustomerRow() const {
    QTreeWidgetItem* item = lvCustomers_->currentItem();
    if (item == nullptr || !item->isSelected()) return -1;
    return lvCustomers_->indexOfTopLevelItem(item);
}

CommandContext MainWindow::commandContext() const {
    CommandContext context;
    context.transferIdle = !session_.busy();
    context.tipoCentrale = session_.cliente().TipoCentrale;
    context.customerRowSelected = selectedCustomerRow() >= 0;
    return context;
}

void MainWindow::updateCommands() {
    const CommandContext context = commandContext();
    for (const auto& [command, action] : actions_)
        action->setEnabled(CommandEnabled(command, context));
    if (services_.transfer == nullptr) {
        for (Command c : {Command::Read, Command::Send, Command::TreeRead, Command::TreeSend})
            actions_.at(c)->setEnabled(false);
    }
    if (services_.transfer == nullptr || services_.reader == nullptr)
        actions_.at(Command::Compare)->setEnabled(false);
}

void MainWindow::runModal(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        ShowMessageBox(*services_.dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

// One preview for all the sections, each from a new page, so one PDF or
// one print run holds them all. Printing needs no port.
void MainWindow::printSections(const std::vector<printouts::PrintSection>& sections) {
    if (sections.empty()) return;
    runModal([&] {
        const auto text = [this](int number) { return session_.text(number); };
        const report::PagedReport printout = ConsolePrintout(
            sections, session_.cliente(), session_.working(), session_.state().settings.printHeader,
            session_.clock().currentDateTime(), text);
        if (services_.showReport) {
            services_.showReport(printout);
        } else {
            ReportPreview preview(printout, ConsolePreviewTexts(text), *services_.dialogs, this);
            preview.exec();
        }
        say(session_.text(i18n::kPrintoutShownText).arg(printout.pageCount()));
    });
}

void MainWindow::busyChanged(bool busy) {
    updateCommands();
    keepProgressAbove(busy);
    if (busy)
        refuseWhileBusy();
    else
        statusBar()->clearMessage();
}

void MainWindow::keepProgressAbove(bool busy) {
    QWidget* progress = services_.progressWindow;
    if (progress == nullptr) return;
    // Transient for the window the operation runs for (a modal dialog's
    // operation: that dialog), so it stays above it; back to this window
    // at the end, before such a dialog goes.
    QWidget* owner = busy && QApplication::activeModalWidget() != nullptr
                         ? QApplication::activeModalWidget()
                         : this;
    if (owner == progress || progress->parentWidget() == owner) return;
    const bool visible = progress->isVisible();
    progress->setParent(owner, progress->windowFlags());
    if (visible) progress->show();
}

void MainWindow::say(const QString& message) { statusBar()->showMessage(message); }

QString MainWindow::statusText() const { return statusBar()->currentMessage(); }

bool MainWindow::refuseWhileBusy() {
    if (!session_.busy()) return false;
    // "Stop" is offered only while the progress window's Stop works.
    const bool stopWorks = services_.stopWorks && services_.stopWorks();
    say(text(stopWorks ? i18n::kPanelBusyText : i18n::kPanelBusyWaitText));
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The operation's port, progress window and page live on this window.
    if (refuseWhileBusy() || !leaveCustomer()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::run(Command command) {
    const CommandContext context = commandContext();
    if (!CommandEnabled(command, context)) {
        if (!context.transferIdle) refuseWhileBusy();
        return;
    }

    switch (command) {
        case Command::NewCustomer:
            if (!leaveCustomer()) break;
            selectNode(kRootPosition);
            session_.newCustomer();
            fillCustomers();
            refreshAfterCustomerChange();
            break;
        case Command::SaveConfiguration:
            if (showCustomerForm()) {
                fillCustomers();
                refreshAfterCustomerChange();
            }
            break;
        case Command::OpenCustomer: {
            const int row = selectedCustomerRow();
            if (row < 0) break;
            // A save at the question lists the customers again: the row
            // is found again by its key.
            const int serialCli = session_.customers()[static_cast<std::size_t>(row)].serialCli;
            if (!leaveCustomer()) break;
            const auto& customers = session_.customers();
            const auto found = std::find_if(
                customers.begin(), customers.end(),
                [serialCli](const CustomerRow& c) { return c.serialCli == serialCli; });
            if (found == customers.end()) break;
            WaitCursor busy;
            selectNode(kRootPosition);
            session_.openCustomer(static_cast<int>(found - customers.begin()));
            fillCustomers();
            refreshAfterCustomerChange();
            break;
        }
        case Command::DeleteCustomer:
            // A delete that failed part-way lists again all the same.
            session_.deleteCustomer(selectedCustomerRow());
            if (session_.openCustomerDeleted()) closeDeletedCustomer();
            fillCustomers();
            break;
        case Command::Exit:
            close();
            break;
        case Command::Read:
            runTransfer(transfer::TransferMode::Read, true);
            break;
        case Command::Send:
            runTransfer(transfer::TransferMode::Send, true);
            break;
        case Command::Compare:
            runCompare();
            break;
        case Command::TreeRead:
            runTransfer(transfer::TransferMode::Read, false);
            break;
        case Command::TreeSend:
            runTransfer(transfer::TransferMode::Send, false);
            break;
        case Command::TreeSelect:
            onPageDoubleClicked();
            break;
        case Command::SerialPort:
            runModal([this] {
                SerialPortDialog dialog(
                    session_.state().settings, session_.state().texts, *services_.dialogs,
                    link::ListSerialPorts(link::SerialPortRootsOfProcess()), this);
                dialog.exec();
            });
            break;
        case Command::Languages:
            if (!selectNode(kRootPosition)) break;
            session_.changeLanguage(services_.chooser, actions_.at(Command::Languages)->text());
            applyTexts();
            showTreeState();
            selectNode(kRootPosition);
            break;
        case Command::Panel:
            if (!selectNode(kRootPosition)) break;
            runModal([this] {
                PanelModelDialog dialog(session_.cliente(), session_.state().settings,
                                        session_.state().modelNames, session_.state().texts,
                                        *services_.dialogs, this);
                if (dialog.exec() != QDialog::Accepted) return;
                session_.panelIdentified();
                refreshRootTitle();
                updateCommands();
            });
            break;
        case Command::LayoutPages:
        case Command::LayoutCustomers:
            if (command == Command::LayoutPages && actions_.at(command)->isChecked() && folded_)
                onUnpinClicked();
            applyLeftLayout();
            break;
        case Command::Help:
            if (services_.documents != nullptr)
                OpenHelp(session_.state().settings, session_.state().texts, *services_.documents,
                         *services_.dialogs);
            break;
        case Command::LcdStrings:
            runKeypadTexts();
            break;
        case Command::Print:
            printSections(AllPrintSectionsOf(session_.cliente().TipoCentrale));
            break;
        case Command::TreePrint:
            printSections(MarkedPrintSections(session_.tree(), session_.cliente().TipoCentrale));
            break;
        case Command::PrintSetup:
            runModal([this] {
                PrintSetupDialog dialog(session_.state().settings, session_.state().texts,
                                        *services_.dialogs, this);
                if (dialog.exec() == QDialog::Accepted) say(text(i18n::kPrintSetupSavedText));
            });
            break;
    }
}

void MainWindow::runKeypadTexts() {
    // A read changes the zone names: no page may show the old ones.
    if (!selectNode(kRootPosition)) return;
    if (session_.cliente().TipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
        return;
    PanelRun run;
    if (services_.transfer != nullptr)
        run = [this](transfer::TransferMode mode, transfer::SectionSet sections,
                     const transfer::PanelStep& then) {
            const bool done = session_.transferSections(mode, *services_.transfer, sections, then);
            const QString what = text(i18n::kLcdStringsText);
            say(done ? text(i18n::kKeypadTextsDoneText).arg(what)
                     : text(i18n::kOperationFailedText).arg(what));
            return done;
        };
    runModal([&] {
        KeypadTextsDialog dialog(session_.working(), session_.state().settings.LanguageFolder,
                                 session_.state().texts, *services_.dialogs, std::move(run), this);
        dialog.exec();
    });
}

void MainWindow::runTransfer(transfer::TransferMode mode, bool whole) {
    if (services_.transfer == nullptr) return;
    if (!selectNode(kRootPosition)) return;
    // What the word at the end names: every page, or the marked ones.
    QStringList moved;
    for (int i = 0; i < kPageNodeCount; ++i)
        if (i != kRootPosition && session_.tree().marked(i)) moved << session_.tree().title(i);
    const QString what = whole || moved.isEmpty() ? session_.tree().title(kRootPosition)
                                                  : moved.join(QStringLiteral(", "));
    if (whole) {
        session_.tree().setMarked(kRootPosition, true);
        showTreeState();
    }
    // Commands go off while the transfer runs: the session tells busyChanged.
    const bool done = session_.transfer(mode, *services_.transfer, whole);
    say(!done
            ? text(i18n::kOperationFailedText).arg(what)
            : text(mode == transfer::TransferMode::Read ? i18n::kReadDoneText : i18n::kSendDoneText)
                  .arg(what));
    showTreeState();
    btnPage_->setText(session_.tree().title(kRootPosition));
    updateCommands();
}

void MainWindow::runCompare() {
    if (services_.transfer == nullptr || services_.reader == nullptr) return;
    // The page shown writes into the working image: the root page holds none.
    if (!selectNode(kRootPosition)) return;
    const std::optional<PanelComparison> comparison = CompareWithPanel(session_, *services_.reader);
    refreshRootTitle();
    updateCommands();
    if (!comparison) return;
    runModal([&] {
        CompareWindow window(comparison->differences, session_.state().texts, this);
        window.exec();
        switch (window.choice()) {
            case CompareChoice::SendChanged:
                say(SendChangedSections(session_, *services_.transfer, *comparison)
                        ? text(i18n::kSendChangedDoneText)
                        : text(i18n::kOperationFailedText).arg(text(i18n::kCompareCommandText)));
                break;
            case CompareChoice::TakePanelValues:
                TakePanelValues(session_, *comparison);
                break;
            case CompareChoice::Close:
                break;
        }
    });
    refreshRootTitle();
    updateCommands();
}

bool MainWindow::showCustomerForm() {
    bool saved = false;
    runModal([&] {
        CustomerForm form(session_, this);
        form.setDialogs(*services_.dialogs);
        saved = form.exec() == QDialog::Accepted;
    });
    return saved;
}

void MainWindow::refreshRootTitle() {
    showTreeState();
    btnPage_->setText(session_.tree().title(kRootPosition));
}

void MainWindow::onPageDoubleClicked() {
    // The marks decide what a running transfer clears at its end.
    if (refuseWhileBusy()) return;
    const QTreeWidgetItem* item = tvPages_->currentItem();
    if (item == nullptr) return;
    if (session_.tree().toggleMark(item->data(0, kPositionRole).toInt(), MarkGesture::DoubleClick))
        showTreeState();
}

void MainWindow::tvPagesAltT() {
    if (refuseWhileBusy()) return;
    const QTreeWidgetItem* item = tvPages_->currentItem();
    if (item == nullptr) return;
    if (session_.tree().toggleMark(item->data(0, kPositionRole).toInt(), MarkGesture::AltT))
        showTreeState();
}

void MainWindow::onCustomerColumnClicked(int column) {
    session_.listCustomers(OrderOfListColumn(column));
    fillCustomers();
}

void MainWindow::applyLeftLayout() {
    const bool pages = actions_.at(Command::LayoutPages)->isChecked();
    const bool customers = actions_.at(Command::LayoutCustomers)->isChecked();
    const LeftPanelHeights heights =
        LayOutLeftPanel(pages || folded_, customers, pnlLeft_->height());
    pnlLeft_->setVisible(heights.leftVisible);
    pnlPages_->setVisible(pages || folded_);
    tvPages_->setVisible(!folded_);
    pnlCustomers_->setVisible(customers);
    if (heights.leftVisible) pnlLeft_->setSizes({heights.pages, heights.customers});
}

void MainWindow::onPinClicked() {
    folded_ = true;
    actions_.at(Command::LayoutPages)->setChecked(false);
    QFont small = lblPages_->font();
    small.setPointSize(kFoldedHeaderPoints);
    lblPages_->setFont(small);
    lblPages_->setText(text(i18n::kFoldedHeaderText));
    btnPin_->setVisible(false);
    btnUnpin_->setVisible(true);
    applyLeftLayout();
}

void MainWindow::closeDeletedCustomer() {
    // Nothing of the page may reach the tables any more: it is left without
    // its question, and whatever it writes into the image on going is reset.
    pageLeaveAgreed_ = true;
    selectNode(kRootPosition);
    session_.newCustomer();
    refreshAfterCustomerChange();
}

void MainWindow::floatFoldedTree() {
    // Over the central panel's left edge, as wide as the left panel was, at
    // the central panel's height; above the page.
    tvPages_->setParent(pnlCentral_);
    tvPages_->setGeometry(0, 0, std::min(leftWidth_, pnlCentral_->width()), pnlCentral_->height());
    tvPages_->raise();
    tvPages_->setVisible(true);
    tvPages_->setFocus();
}

void MainWindow::dockTree() {
    if (tvPages_->parentWidget() == pnlPages_) return;
    if (auto* pages = qobject_cast<QVBoxLayout*>(pnlPages_->layout())) pages->addWidget(tvPages_);
}

void MainWindow::onUnpinClicked() {
    dockTree();
    folded_ = false;
    actions_.at(Command::LayoutPages)->setChecked(true);
    lblPages_->setFont(QFont());
    lblPages_->setText(text(i18n::kPagesText));
    btnPin_->setVisible(true);
    btnUnpin_->setVisible(false);
    applyLeftLayout();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The floating tree of a folded panel folds again when left.
    if (watched == tvPages_ && event->type() == QEvent::Leave && folded_)
        tvPages_->setVisible(false);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (shownOnce_) applyLeftLayout();
}

}  // namespace talvo::console
