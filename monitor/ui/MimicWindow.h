#pragma once

#include "common/monitor/MonitorState.h"
#include "common/monitor/PortSlots.h"
#include "common/monitor/poll/Poller.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/LedRules.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QMainWindow>
#include <QTimer>

#include <vector>

class QLabel;
class QMenu;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace talvo::monitor {

class LedWidget;

// The panel mimic: the tree of monitored panels and the front of the one
// chosen, its LEDs, clock and keys, refreshed every 250 ms while shown.
// Closing it only hides it; the program goes on in the tray.
class MimicWindow : public QMainWindow {
    Q_OBJECT
public:
    MimicWindow(MonitorState& state, Poller& poller, const MonitorTexts& texts, Dialogs& dialogs,
                QWidget* parent = nullptr);

    // Rebuilds the tree from the panels with a port and selects its root.
    void rebuildTree(const PortAssignment& assignment);
    // Repaints the panel nodes in the colours of their status.
    void recolourTree();
    // Makes `panel` the one shown, addressed by keys, read and mapped; -1:
    // none.
    void choosePanel(int panel);
    // One step of the display timer.
    void displayTick();
    // Takes every caption from the language texts again (after a language
    // change): the menus and the front are built anew in place.
    void retranslate();

    // Without a tray, closing minimises instead of hiding.
    void setHideOnClose(bool hide) { hideOnClose_ = hide; }
    // Stops the display timer while another window (the site maps) takes
    // the panel's picture; resuming restarts it if the mimic is shown.
    void suspendDisplay(bool suspended);

    [[nodiscard]] bool displayRunning() const { return display_.isActive(); }
    [[nodiscard]] int blinkPhase() const { return blinkPhase_; }
    [[nodiscard]] QTreeWidget* tree() const { return tree_; }
    [[nodiscard]] QWidget* front() const { return front_; }
    [[nodiscard]] QToolButton* zoneKey(int zone) const;
    [[nodiscard]] QToolButton* testToggle() const { return testToggle_; }
    [[nodiscard]] QToolButton* evacuationKey() const { return evacuate_; }
    [[nodiscard]] QToolButton* silenceKey() const { return silence_; }
    [[nodiscard]] QAction* readLogAction() const { return readLog_; }
    [[nodiscard]] LedWidget* zoneAlarmLed(int zone) const;
    [[nodiscard]] LedWidget* zoneFaultLed(int zone) const;
    [[nodiscard]] LedWidget* stateLed(int index) const;
    [[nodiscard]] LedWidget* faultLed(int index) const;
    [[nodiscard]] QString clockText() const;
    [[nodiscard]] QString linkText() const;
    [[nodiscard]] QLabel* linkLabel() const { return link_; }
    [[nodiscard]] QToolButton* spareKey() const { return spare_; }
    [[nodiscard]] QMenu* helpMenu() const { return help_; }
    // The caption of text `number`, or the designed one when the language
    // lacks it.
    [[nodiscard]] QString caption(int number) const;

signals:
    void saveRequested();
    void exitRequested();
    void settingsRequested();
    void languageRequested();
    void mapsRequested();
    // The log menu: read `panel`'s event log, the archive window, the
    // printout's set-up.
    void readLogRequested(int panel);
    void archiveRequested();
    void printSetupRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct BoundLed {
        LedWidget* led = nullptr;
        std::vector<LedRule> rules;
        LedColour lampTest = LedColour::Yellow;
    };

    void buildMenus();
    QWidget* buildFront();
    QWidget* buildZones();
    QWidget* buildColumn(const std::vector<FrontLed>& leds, std::vector<LedWidget*>* column);
    QWidget* buildKeys();
    QWidget* buildExtinguishing(int module);
    QWidget* buildPowerStation(int station);
    LedWidget* bind(std::vector<LedRule> rules, LedColour lampTest);
    QToolButton* panelKey(int labelText, const std::function<void()>& press);
    void press(const KeyBytes& keys);
    void askEvacuation();
    void pressZoneKey(int zone);
    void showAbout();
    [[nodiscard]] bool panelAnswering(int panel) const;
    void onTreeSelection();
    void setCaptions();
    void setLink(int text);
    void setZoneKeyText(QToolButton* key, const QString& text);

    MonitorState& state_;
    Poller& poller_;
    const MonitorTexts& texts_;
    Dialogs& dialogs_;
    QTimer display_;
    int blinkPhase_ = 0;
    bool hideOnClose_ = true;
    bool displaySuspended_ = false;
    QString linkFull_;

    QTreeWidget* tree_ = nullptr;
    QLabel* linkCaption_ = nullptr;
    QLabel* link_ = nullptr;
    QLabel* clock_ = nullptr;
    QWidget* front_ = nullptr;
    QToolButton* testToggle_ = nullptr;
    QToolButton* evacuate_ = nullptr;
    QToolButton* silence_ = nullptr;
    QToolButton* spare_ = nullptr;
    QMenu* help_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QAction* readLog_ = nullptr;
    QAction* maps_ = nullptr;
    std::vector<QToolButton*> zoneKeys_;
    std::vector<LedWidget*> zoneAlarm_;
    std::vector<LedWidget*> zoneFault_;
    std::vector<LedWidget*> stateColumn_;
    std::vector<LedWidget*> faultColumn_;
    std::vector<QLabel*> powerTitles_;
    std::vector<QLabel*> extinguishingTitles_;
    std::vector<BoundLed> leds_;
};

}  // namespace talvo::monitor
