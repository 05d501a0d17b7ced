#pragma once

#include "common/helpers/DocumentOpener.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ProgressSink.h"
#include "common/printouts/ConfigPrintouts.h"
#include "common/report/PagedReport.h"
#include "console/ui/PageFactory.h"
#include "console/ui/logic/Commands.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/PanelCompare.h"

#include <QMainWindow>
#include <QSplitter>

#include <array>
#include <map>

class QAction;
class QLabel;
class QMenu;

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace talvo::console {

// What the main window works with besides the session.
struct MainWindowServices {
    Dialogs* dialogs = nullptr;           // required
    ConfigTransfer* transfer = nullptr;   // null: no panel link in this build
    PanelReader* reader = nullptr;        // the comparison's read; null with no link
    ProgressSink* progress = nullptr;     // takes the section title of the page shown
    DocumentOpener* documents = nullptr;  // help documents
    LanguageChooser chooser;
    PageFactory pages;
    // Shows a printout; empty: the print preview, modal.
    std::function<void(const report::PagedReport&)> showReport;
    // The progress window: kept transient for the window it works for.
    QWidget* progressWindow = nullptr;
    // Whether the progress window's Stop works now; empty: it never does.
    std::function<bool()> stopWorks;
};

// The console's main window: menus, the page tree, the customer list and
// the page of the selected node. Every decision is the session's. While a
// panel operation runs (its own or a page's) it keeps the page, the
// customer and itself: page changes, customer and transfer commands and
// closing are refused, and the status bar says why.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ConsoleSession& session, MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] QAction* action(Command command) const { return actions_.at(command); }
    [[nodiscard]] QTreeWidget* pageTree() const { return tvPages_; }
    [[nodiscard]] QTreeWidget* customerList() const { return lvCustomers_; }
    [[nodiscard]] QToolButton* pageButton() const { return btnPage_; }
    [[nodiscard]] QWidget* currentPage() const { return page_; }
    [[nodiscard]] int shownPosition() const { return shownPosition_; }
    [[nodiscard]] QTreeWidgetItem* nodeItem(int position) const;
    [[nodiscard]] QWidget* pagesPanel() const { return pnlPages_; }
    [[nodiscard]] QWidget* customersPanel() const { return pnlCustomers_; }
    [[nodiscard]] QWidget* leftPanel() const { return pnlLeft_; }
    [[nodiscard]] bool folded() const { return folded_; }
    [[nodiscard]] QWidget* centralPanel() const { return pnlCentral_; }
    // The splitter between the left panel and the central one.
    [[nodiscard]] QSplitter* mainSplitter() const { return splMain_; }
    // The width of the left panel remembered at the first show.
    [[nodiscard]] int rememberedLeftWidth() const { return leftWidth_; }

    // Commands, as the menus, pop-ups and keys run them.
    void run(Command command);
    void onPageDoubleClicked();
    void tvPagesAltT();
    void onCustomerColumnClicked(int column);
    void onPinClicked();
    void onUnpinClicked();
    // The customer form, modal; true when it stored the customer.
    bool showCustomerForm();
    // After the panel's identity check changed model or firmware.
    void refreshRootTitle();
    // The tree of a folded page panel, floating over the central panel.
    void floatFoldedTree();
    // Back in the page panel, where it lies when not folded.
    void dockTree();
    // The open customer was deleted: its page goes without a question and
    // without storing, then a new customer is begun.
    void closeDeletedCustomer();
    // Whether the page shown may be left: asks Save / Don't save / Cancel
    // when it holds unsaved work. Once agreed the page goes without a
    // second question.
    bool leavePage();
    // Whether the customer may be left: the page's question first, then,
    // with unsaved changes, Save (the customer form) / Don't save / Cancel.
    bool leaveCustomer();
    // The status bar's last word.
    [[nodiscard]] QString statusText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareShow();
    void createActions();
    void createMenus();
    void createPanels();
    void applyTexts();
    void buildTree();
    void showTreeState();
    void fillCustomers();
    void refreshAfterCustomerChange();
    // False, and the page kept, when its unsaved work stays (Cancel).
    bool selectNode(int position);
    void onPageChanged();
    bool showPage(int position);
    void say(const QString& message);
    void keepProgressAbove(bool busy);
    void applyLeftLayout();
    void updateCommands();
    void runTransfer(transfer::TransferMode mode, bool whole);
    void runCompare();
    // Settings -> LCD strings: the keypad-text window over the root.
    void runKeypadTexts();
    void runModal(const std::function<void()>& work);
    void printSections(const std::vector<printouts::PrintSection>& sections);
    void busyChanged(bool busy);
    // True, and the reason shown, while a panel operation runs.
    bool refuseWhileBusy();
    [[nodiscard]] CommandContext commandContext() const;
    [[nodiscard]] int selectedCustomerRow() const;
    [[nodiscard]] QString text(int number) const { return session_.text(number); }

    ConsoleSession& session_;
    MainWindowServices services_;
    std::map<Command, QAction*> actions_;
    std::array<QMenu*, 5> menus_{};
    QToolButton* btnPage_ = nullptr;
    QSplitter* splMain_ = nullptr;
    QSplitter* pnlLeft_ = nullptr;
    QWidget* pnlPages_ = nullptr;
    QWidget* pnlCustomers_ = nullptr;
    QWidget* pnlCentral_ = nullptr;
    QLabel* lblPages_ = nullptr;
    QLabel* lblCustomers_ = nullptr;
    QToolButton* btnPin_ = nullptr;
    QToolButton* btnUnpin_ = nullptr;
    QTreeWidget* tvPages_ = nullptr;
    QTreeWidget* lvCustomers_ = nullptr;
    QMenu* pmPages_ = nullptr;
    QMenu* pmCustomers_ = nullptr;
    std::map<Command, QAction*> popupActions_;
    std::array<QTreeWidgetItem*, kPageNodeCount> items_{};

    QWidget* page_ = nullptr;
    int shownPosition_ = -1;
    bool settingSelection_ = false;
    bool folded_ = false;
    bool shownOnce_ = false;
    bool pageLeaveAgreed_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int leftWidth_ = 238;
};

}  // namespace talvo::console
