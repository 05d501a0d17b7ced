#include "monitor/ui/MimicWindow.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"
#include "monitor/ui/LedWidget.h"
#include "monitor/ui/logic/MimicLogic.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::monitor {

namespace {

constexpr int kRootValue = 255;
constexpr int kDisplayIntervalMs = 250;
constexpr int kLeftWidth = 180;
// A zone key no wider than this: a long description is cut, whole in the
// tooltip, so the front fits the screen.
constexpr int kZoneKeyWidth = 150;

QColor TreeDisplayColour(TreeColour colour) {
    switch (colour) {
        case TreeColour::Red:
            return Qt::red;
        case TreeColour::Orange:
            return QColor(0xFF, 0x80, 0x40);
        case TreeColour::Yellow:
            return QColor(0xC0, 0xA0, 0x00);
        case TreeColour::Green:
            return QColor(0x00, 0xAF, 0x00);
        case TreeColour::NotMonitored:
            return Qt::darkGray;
    }
    return Qt::black;
}

QLabel* Caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

MimicWindow::MimicWindow(MonitorState& state, Poller& poller, const MonitorTexts& texts,
                         Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), poller_(poller), texts_(texts), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TForm2"));
    display_.setInterval(kDisplayIntervalMs);
    connect(&display_, &QTimer::timeout, this, &MimicWindow::displayTick);

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setFixedWidth(kLeftWidth);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &MimicWindow::onTreeSelection);
    left->addWidget(tree_, 1);
    linkCaption_ = Caption(caption(kLinkText));
    left->addWidget(linkCaption_);
    link_ = new QLabel;
    link_->setObjectName(QStringLiteral("StaticText1"));
    // The link text may be long (a port's fault with its remedy): it is
    // cut to the column, never widening the window.
    link_->setFixedWidth(kLeftWidth);
    left->addWidget(link_);
    layout->addLayout(left);
    front_ = buildFront();
    front_->setObjectName(QStringLiteral("Panel1"));
    front_->hide();
    // The front scrolls rather than making the window wider than a small
    // screen.
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("FrontScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(front_);
    layout->addWidget(scroll_, 1);
    setCentralWidget(central);
    central->setStyleSheet(QStringLiteral("QWidget#Panel1 { background: #d7cc9f; }"));
    buildMenus();
    setCaptions();
}

void MimicWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(caption(kFileMenuText));
    file->setObjectName(QStringLiteral("File1"));
    connect(file->addAction(caption(kSettingsText)), &QAction::triggered, this,
            &MimicWindow::settingsRequested);
    connect(file->addAction(caption(kLanguageMenuText)), &QAction::triggered, this,
            &MimicWindow::languageRequested);
    connect(file->addAction(caption(kSaveText)), &QAction::triggered, this,
            &MimicWindow::saveRequested);
    connect(file->addAction(caption(kExitText)), &QAction::triggered, this,
            &MimicWindow::exitRequested);
    QMenu* log = menuBar()->addMenu(caption(kLogMenuText));
    log->setObjectName(QStringLiteral("About1"));
    QAction* printSetup = log->addAction(caption(kPrintSettingsText));
    printSetup->setObjectName(QStringLiteral("ImpostazioniStampa1"));
    connect(printSetup, &QAction::triggered, this, &MimicWindow::printSetupRequested);
    QAction* archive = log->addAction(caption(kArchiveMenuText));
    archive->setObjectName(QStringLiteral("Visualizza1"));
    connect(archive, &QAction::triggered, this, &MimicWindow::archiveRequested);
    readLog_ = log->addAction(caption(kReadEventLogText));
    readLog_->setObjectName(QStringLiteral("Leggi1"));
    readLog_->setEnabled(false);
    connect(readLog_, &QAction::triggered, this, [this] {
        if (state_.flags.LogPanel >= 0) emit readLogRequested(state_.flags.LogPanel);
    });
    QMenu* maps = menuBar()->addMenu(caption(kMapsMenuText));
    maps_ = maps->addAction(caption(kSiteMapsText));
    maps_->setEnabled(false);
    connect(maps_, &QAction::triggered, this, [this] {
        // The maps show the panel on their own; the front waits meanwhile.
        suspendDisplay(true);
        emit mapsRequested();
        suspendDisplay(false);
    });
    help_ = menuBar()->addMenu(caption(kHelpMenuText));
    help_->setObjectName(QStringLiteral("Help1"));
    QAction* about = help_->addAction(caption(kAboutText));
    about->setObjectName(QStringLiteral("About2"));
    connect(about, &QAction::triggered, this, &MimicWindow::showAbout);
}

void MimicWindow::showAbout() {
    QDialog box(this);
    box.setObjectName(QStringLiteral("TAboutForm"));
    box.setWindowTitle(caption(kAboutText));
    auto* layout = new QVBoxLayout(&box);
    auto* product = new QLabel(QStringLiteral("Talvo - Mon"));
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    product->setFont(bold);
    layout->addWidget(product, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Release 1.00")), 0, Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(caption(kAboutOkText), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
}

void MimicWindow::retranslate() {
    menuBar()->clear();
    buildMenus();
    // The rebuilt menus keep serving the panel chosen in the tree.
    readLog_->setEnabled(state_.flags.LogPanel >= 0);
    maps_->setEnabled(state_.flags.MapPanel >= 0);
    linkCaption_->setText(caption(kLinkText));
    if (QTreeWidgetItem* root = tree_->topLevelItem(0)) root->setText(0, caption(kPanelsText));
    leds_.clear();
    zoneKeys_.clear();
    zoneAlarm_.clear();
    zoneFault_.clear();
    stateColumn_.clear();
    faultColumn_.clear();
    powerTitles_.clear();
    extinguishingTitles_.clear();
    front_ = buildFront();
    front_->setObjectName(QStringLiteral("Panel1"));
    // The scroll area deletes the old front.
    scroll_->setWidget(front_);
    choosePanel(state_.flags.ViewPanel);
}

QWidget* MimicWindow::buildFront() {
    auto* front = new QWidget;
    auto* grid = new QGridLayout(front);
    grid->addWidget(buildZones(), 0, 0, 3, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildColumn(StateColumnLeds(), &stateColumn_));
    columns->addWidget(buildColumn(FaultColumnLeds(), &faultColumn_));
    columns->addWidget(buildColumn(IndicationLeds(), nullptr));
    grid->addLayout(columns, 0, 1);
    auto* modules = new QHBoxLayout;
    modules->addWidget(buildExtinguishing(0));
    modules->addWidget(buildExtinguishing(1));
    grid->addLayout(modules, 1, 1);
    auto* stations = new QHBoxLayout;
    for (int station = 0; station < 4; ++station) stations->addWidget(buildPowerStation(station));
    grid->addLayout(stations, 2, 1);
    grid->addWidget(buildKeys(), 3, 0, 1, 2);
    return front;
}

LedWidget* MimicWindow::bind(std::vector<LedRule> rules, LedColour lampTest) {
    auto* led = new LedWidget;
    leds_.push_back({led, std::move(rules), lampTest});
    return led;
}

QWidget* MimicWindow::buildZones() {
    auto* box = new QGroupBox(caption(kZonesText));
    auto* grid = new QGridLayout(box);
    for (int zone = 1; zone <= 24; ++zone) {
        const int column = ((zone - 1) / 8) * 3;
        const int row = (zone - 1) % 8;
        LedWidget* alarm = bind(ZoneAlarmRules(zone), LedColour::Red);
        LedWidget* fault = bind(ZoneFaultRules(zone), LedColour::Yellow);
        auto* key = new QToolButton;
        key->setObjectName(QStringLiteral("ZoneKey%1").arg(zone));
        key->setText(QString::number(zone));
        key->setMinimumWidth(110);
        key->setMaximumWidth(kZoneKeyWidth);
        connect(key, &QToolButton::clicked, this, [this, zone] { pressZoneKey(zone); });
        grid->addWidget(alarm, row, column);
        grid->addWidget(fault, row, column + 1);
        grid->addWidget(key, row, column + 2);
        zoneAlarm_.push_back(alarm);
        zoneFault_.push_back(fault);
        zoneKeys_.push_back(key);
    }
    return box;
}

QWidget* MimicWindow::buildColumn(const std::vector<FrontLed>& leds,
                                  std::vector<LedWidget*>* column) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const FrontLed& front : leds) {
        LedWidget* led = bind(front.rules, front.lampTest);
        if (column) column->push_back(led);
        grid->addWidget(led, row, 0);
        grid->addWidget(Caption(caption(front.labelText)), row, 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* MimicWindow::buildExtinguishing(int module) {
    auto* box = new QGroupBox;
    auto* title = new QLabel;
    extinguishingTitles_.push_back(title);
    auto* grid = new QGridLayout(box);
    grid->addWidget(title, 0, 0, 1, 5);
    const std::vector<FrontLed> leds = ExtinguishingLeds(module);
    for (int column = 0; column < 4; ++column)
        grid->addWidget(Caption(caption(kFirstExtinguishingColumnText + column)), 1, column + 1);
    grid->addWidget(Caption(caption(kActiveRowText)), 2, 0);
    grid->addWidget(Caption(caption(kFaultRowText)), 3, 0);
    for (int i = 0; i < 8; ++i)
        grid->addWidget(bind(leds[static_cast<std::size_t>(i)].rules,
                             leds[static_cast<std::size_t>(i)].lampTest),
                        2 + i / 4, 1 + i % 4);
    grid->addWidget(Caption(caption(kDisabledRowText)), 4, 0);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Caption(caption(kFirstOutputModeText + i)), 4, 1 + i);
        const FrontLed& led = leds[static_cast<std::size_t>(8 + i)];
        grid->addWidget(bind(led.rules, led.lampTest), 5, 1 + i);
    }
    return box;
}

QWidget* MimicWindow::buildPowerStation(int station) {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    auto* title = new QLabel;
    powerTitles_.push_back(title);
    grid->addWidget(title, 0, 0, 1, 4);
    const std::vector<FrontLed> leds = PowerStationLeds(station);
    for (int i = 0; i < 8; ++i) {
        const FrontLed& led = leds[static_cast<std::size_t>(i)];
        const int column = (i / 4) * 2;
        grid->addWidget(bind(led.rules, led.lampTest), 1 + i % 4, column);
        grid->addWidget(Caption(caption(led.labelText)), 1 + i % 4, column + 1);
    }
    return box;
}

QToolButton* MimicWindow::panelKey(int labelText, const std::function<void()>& onPress) {
    auto* key = new QToolButton;
    key->setText(caption(labelText));
    key->setMinimumWidth(90);
    connect(key, &QToolButton::clicked, this, onPress);
    return key;
}

QWidget* MimicWindow::buildKeys() {
    auto* keys = new QWidget;
    auto* row = new QHBoxLayout(keys);
    silence_ = panelKey(kSilenceKeyText, [this] { press(PanelKeyBytes(PanelKey::Silence)); });
    row->addWidget(silence_);
    row->addWidget(
        panelKey(kAcknowledgeKeyText, [this] { press(PanelKeyBytes(PanelKey::Acknowledge)); }));
    evacuate_ = panelKey(kEvacuateKeyText, [this] { askEvacuation(); });
    row->addWidget(evacuate_);
    row->addWidget(panelKey(kResetKeyText, [this] { press(PanelKeyBytes(PanelKey::Reset)); }));
    row->addWidget(
        panelKey(kNightModeKeyText, [this] { press(PanelKeyBytes(PanelKey::NightMode)); }));
    row->addWidget(panelKey(kWarningDevicesOffKeyText,
                            [this] { press(PanelKeyBytes(PanelKey::WarningDeviceDisable)); }));
    row->addWidget(
        panelKey(kNacOffKeyText, [this] { press(PanelKeyBytes(PanelKey::NacDisable)); }));
    // The front's spare key: it has no function on this panel.
    spare_ = panelKey(kSpareKeyText, [] {});
    spare_->setObjectName(QStringLiteral("SpeedButton13"));
    row->addWidget(spare_);
    testToggle_ = panelKey(kTestKeyText, [] {});
    testToggle_->setCheckable(true);
    row->addWidget(testToggle_);
    row->addStretch(1);
    row->addWidget(Caption(caption(kPanelClockText)));
    clock_ = new QLabel;
    clock_->setObjectName(QStringLiteral("Memo1"));
    clock_->setFrameShape(QFrame::Box);
    clock_->setMinimumWidth(130);
    row->addWidget(clock_);
    return keys;
}

void MimicWindow::press(const KeyBytes& keys) {
    if (state_.flags.ViewPanel < 0) return;
    poller_.pressKeys(state_.flags.ViewPanel, keys);
}

void MimicWindow::askEvacuation() {
    const int panel = state_.flags.ViewPanel;
    if (panel < 0) return;
    const QString name = state_.panels[static_cast<std::size_t>(panel)].Name;
    const QString question = texts_.text(kEvacuatePanelQuestionText).isEmpty()
                                 ? caption(kEvacuateQuestionText)
                                 : texts_.text(kEvacuatePanelQuestionText).arg(name);
    if (ShowMessageBox(dialogs_, question, MessageKind::Confirmation,
                       MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
        return;
    poller_.requestEvacuation(panel);
}

bool MimicWindow::panelAnswering(int panel) const {
    const int com = state_.panels[static_cast<std::size_t>(panel)].Com;
    return com >= 1 && com <= kPortCount && poller_.slot(com - 1).panel == panel &&
           poller_.slot(com - 1).ok;
}

void MimicWindow::pressZoneKey(int zone) {
    const int panel = state_.flags.ViewPanel;
    if (panel < 0) return;
    const bool test = testToggle_->isChecked();
    // Disabling a zone of a panel that listens silences that zone: asked
    // first, with No the default.
    if (panelAnswering(panel) && ZoneKeyDisables(poller_.status(panel), zone, test)) {
        const MonitoredPanel& p = state_.panels[static_cast<std::size_t>(panel)];
        const QString question =
            texts_.text(kDisableZoneQuestionText, QStringLiteral("Disable zone %1 (%2) of %3?"))
                .arg(zone)
                .arg(p.Zone[static_cast<std::size_t>(zone - 1)], p.Name);
        if (ShowMessageBox(dialogs_, question, MessageKind::Confirmation,
                           MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
            return;
    }
    press(ZoneKey(zone, test));
}

void MimicWindow::rebuildTree(const PortAssignment& assignment) {
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    auto* root = new QTreeWidgetItem(QStringList{caption(kPanelsText)});
    root->setData(0, Qt::UserRole, kRootValue);
    tree_->addTopLevelItem(root);
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const MonitoredPanel& p = state_.panels[static_cast<std::size_t>(panel)];
        if (p.Com == 0) continue;
        auto* node = new QTreeWidgetItem(root, QStringList{p.Name});
        node->setData(0, Qt::UserRole, panel);
        node->setData(0, Qt::UserRole + 1,
                      assignment.panels[static_cast<std::size_t>(panel)].monitored());
    }
    tree_->expandAll();
    recolourTree();
    tree_->setCurrentItem(root);
    choosePanel(-1);
}

void MimicWindow::recolourTree() {
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* node = root->child(i);
        const int panel = node->data(0, Qt::UserRole).toInt();
        const bool monitored = node->data(0, Qt::UserRole + 1).toBool();
        const TreeColour colour =
            monitored ? TreeColourOf(poller_.status(panel)) : TreeColour::NotMonitored;
        node->setForeground(0, TreeDisplayColour(colour));
    }
}

void MimicWindow::onTreeSelection() {
    QTreeWidgetItem* item = tree_->currentItem();
    const int value = item ? item->data(0, Qt::UserRole).toInt() : kRootValue;
    choosePanel(value == kRootValue ? -1 : value);
}

void MimicWindow::choosePanel(int panel) {
    state_.flags.LogPanel = panel;
    state_.flags.MapPanel = panel;
    state_.flags.ViewPanel = panel;
    readLog_->setEnabled(panel >= 0);
    maps_->setEnabled(panel >= 0);
    link_->clear();
    link_->setToolTip(QString());
    linkFull_.clear();
    front_->setVisible(panel >= 0);
    setCaptions();
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (!root) return;
    const QSignalBlocker blocker(tree_);
    if (panel < 0) {
        tree_->setCurrentItem(root);
        return;
    }
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toInt() == panel)
            tree_->setCurrentItem(root->child(i));
}

void MimicWindow::setCaptions() {
    const QString title = caption(kMonitorText);
    const int panel = state_.flags.ViewPanel;
    if (panel < 0) {
        setWindowTitle(title);
        return;
    }
    const MonitoredPanel& p = state_.panels[static_cast<std::size_t>(panel)];
    setWindowTitle(title + QStringLiteral(":  ") + p.Name);
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const QString& description = p.Zone[static_cast<std::size_t>(zone)];
        QToolButton* key = zoneKeys_[static_cast<std::size_t>(zone)];
        setZoneKeyText(key, description.isEmpty() ? QString::number(zone + 1) : description);
        key->setToolTip(description);
    }
    for (std::size_t i = 0; i < powerTitles_.size(); ++i) {
        powerTitles_[i]->setText(p.PowerSupply[i]);
        powerTitles_[i]->setToolTip(p.PowerSupply[i]);
    }
    for (std::size_t i = 0; i < extinguishingTitles_.size(); ++i)
        extinguishingTitles_[i]->setText(p.Estinzione[i]);
}

void MimicWindow::setZoneKeyText(QToolButton* key, const QString& text) {
    // Measured as it will be drawn: with the style's font and margins.
    key->ensurePolished();
    const QFontMetrics metrics(key->font());
    const auto measure = [&](const QString& s) { return metrics.horizontalAdvance(s); };
    // The key's own margins take some of its width, as much as its style
    // wants: what the key asks for beyond its text is measured, and a text
    // that makes it too wide is cut again to the room really left.
    key->setText(ElideLines(text, kZoneKeyWidth - 12, measure));
    if (key->sizeHint().width() > kZoneKeyWidth) {
        int widest = 0;
        for (const QString& line : key->text().split(QLatin1Char('\n')))
            widest = std::max(widest, measure(line));
        const int margins = key->sizeHint().width() - widest;
        key->setText(ElideLines(text, kZoneKeyWidth - margins, measure));
    }
}

QString MimicWindow::caption(int number) const {
    return texts_.text(number, DesignTimeCaption(number));
}

void MimicWindow::suspendDisplay(bool suspended) {
    displaySuspended_ = suspended;
    if (suspended)
        display_.stop();
    else if (isVisible())
        display_.start();
}

void MimicWindow::setLink(int text) {
    const int panel = state_.flags.ViewPanel;
    const int com = state_.panels[static_cast<std::size_t>(panel)].Com;
    QString line = caption(text);
    if (com >= 1 && com <= kPortCount) {
        const PollSlot& slot = poller_.slot(com - 1);
        if (!slot.ok) {
            const int reason = NoticeTextOf(slot.condition);
            if (reason != 0)
                line += QLatin1Char('\n') + texts_.text(reason).arg(com).arg(panel + 1);
        }
    }
    if (line == linkFull_) return;
    linkFull_ = line;
    const QFontMetrics metrics(link_->font());
    const QString shown = ElideLines(
        line, link_->width() - 2, [&](const QString& s) { return metrics.horizontalAdvance(s); });
    link_->setText(shown);
    link_->setToolTip(shown == line ? QString() : line);
}

void MimicWindow::displayTick() {
    const int panel = state_.flags.ViewPanel;
    if (panel < 0) return;
    if (testToggle_->isChecked()) {
        for (const BoundLed& bound : leds_) bound.led->setColour(bound.lampTest);
        return;
    }
    // Only LEDs whose colour changes repaint (LedWidget skips the same
    // colour), and the clock and link only when their text changes: an idle
    // front costs nothing.
    const PanelStatus& status = poller_.status(panel);
    for (const BoundLed& bound : leds_)
        bound.led->setColour(ColourAt(FirstMatch(status, bound.rules), blinkPhase_));
    const QString clock = PanelClockText(status).value_or(caption(kNoTimeText));
    if (clock_->text() != clock) clock_->setText(clock);
    const int com = state_.panels[static_cast<std::size_t>(panel)].Com;
    if (com >= 1 && com <= kPortCount) {
        const PollSlot& slot = poller_.slot(com - 1);
        setLink(LinkTextOf(slot.ok, slot.state));
    } else {
        setLink(kNoLinkText);
    }
    blinkPhase_ = (blinkPhase_ + 1) % kBlinkPhases;
}

QToolButton* MimicWindow::zoneKey(int zone) const {
    return zoneKeys_.at(static_cast<std::size_t>(zone - 1));
}
LedWidget* MimicWindow::zoneAlarmLed(int zone) const {
    return zoneAlarm_.at(static_cast<std::size_t>(zone - 1));
}
LedWidget* MimicWindow::zoneFaultLed(int zone) const {
    return zoneFault_.at(static_cast<std::size_t>(zone - 1));
}
LedWidget* MimicWindow::stateLed(int index) const {
    return stateColumn_.at(static_cast<std::size_t>(index));
}
LedWidget* MimicWindow::faultLed(int index) const {
    return faultColumn_.at(static_cast<std::size_t>(index));
}
QString MimicWindow::clockText() const { return clock_->text(); }
QString MimicWindow::linkText() const { return link_->text(); }

void MimicWindow::showEvent(QShowEvent* event) {
    if (!displaySuspended_) display_.start();
    // Always maximised, whichever way it was shown.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        setWindowState(windowState() | Qt::WindowMaximized);
    QMainWindow::showEvent(event);
}

void MimicWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // A restore puts it back to maximised, once the change is through.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() &&
            !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            setWindowState(windowState() | Qt::WindowMaximized);
    });
}

void MimicWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!hideOnClose_) {
        // Without a tray the window is the only way back to the program.
        showMinimized();
        return;
    }
    display_.stop();
    hide();
}

}  // namespace talvo::monitor
