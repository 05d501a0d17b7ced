#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/ConfigReset.h"
#include "common/config/CustomerHeader.h"
#include "common/harbo32/LanguageChooser.h"
#include "common/link/TransferFlags.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleStartup.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/CustomerFormLogic.h"
#include "console/ui/logic/CustomerStore.h"
#include "console/ui/logic/PageTree.h"

#include <functional>
#include <vector>

namespace talvo::console {

using harbo32::LanguageChooser;
inline constexpr auto kChooserIniName = "ZANDOR8.INI";

// The one customer the console works on and everything the main window
// decides about it: the images, the page tree's titles and marks, the
// customer list, storing the customer, the transfers. The window only
// shows this state, forwards its commands and asks the user (the
// unsaved-changes question, the customer form).
class ConsoleSession {
public:
    ConsoleSession(ConsoleState& state, CustomerStore& store, Dialogs& dialogs, Clock& clock);

    [[nodiscard]] ConsoleState& state() { return state_; }
    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] config::Tag_Cliente& cliente() { return cliente_; }
    [[nodiscard]] config::Tag_GlobalBuffer& working() { return working_; }
    [[nodiscard]] const config::Tag_GlobalBuffer& reference() const { return reference_; }
    [[nodiscard]] PageTreeModel& tree() { return tree_; }
    [[nodiscard]] const PageTreeModel& tree() const { return tree_; }
    [[nodiscard]] const std::vector<CustomerRow>& customers() const { return customers_; }
    [[nodiscard]] CustomerStore& store() { return store_; }
    [[nodiscard]] QString text(int number) const { return state_.texts.lookupText(number); }
    [[nodiscard]] config::ResetSources resetSources();

    // First show: reset header and image, titles, customer list by name.
    void start();

    void listCustomers(CustomerOrder order);
    [[nodiscard]] CustomerOrder order() const { return order_; }

    // File -> new customer: a reset header and image. Whether the customer
    // shown may be left is the window's question, asked before.
    void newCustomer();
    // Opens the customer of list row `row` (the window asked before leaving
    // the one shown); false when nothing was loaded.
    bool openCustomer(int row);
    // Asks, deletes and lists again; false when nothing was deleted.
    bool deleteCustomer(int row);
    // The last delete removed the customer that is open: its key is gone
    // from the header, and the window begins a new customer.
    [[nodiscard]] bool openCustomerDeleted() const { return openCustomerDeleted_; }
    // The customer form's OK: its boxes into the header, then header, note
    // and working image stored; once stored, the working image is the new
    // reference, and the settings, the customer list and the titles follow.
    // Anything else keeps the unsaved mark, so the question still protects
    // the work (a refused store leaves the typed particulars in the header,
    // as the form shows them).
    CustomerFormOutcome storeCustomer(CustomerFields& fields);

    // Settings -> languages with the chooser; `commandCaption` is the
    // languages command's caption.
    void changeLanguage(const LanguageChooser& chooser, const QString& commandCaption);

    // The one record of "a panel operation runs" and "Stop was pressed":
    // the link tests it for abort, the progress window sets it, the
    // windows ask busy() before they change anything.
    [[nodiscard]] link::TransferFlags& flags() { return flags_; }
    [[nodiscard]] bool busy() const { return !flags_.TransferIdle; }
    // Told when an operation starts (true) and when it ends (false).
    void setBusyObserver(std::function<void(bool)> observer) {
        busyObserver_ = std::move(observer);
    }

    // Every panel operation runs through here, one at a time: false, and
    // `operation` not run, while another runs; else what it returned.
    bool runPanelOperation(const std::function<bool()>& operation);

    // A read or send of the marked pages (`whole`: of every page, as the
    // Programming menu does). Ignored while another operation runs.
    bool transfer(transfer::TransferMode mode, ConfigTransfer& transfer, bool whole);
    // A page's read or send of its own sections, marks untouched, then
    // `then` (a keypad or zone-level operation) in the same port session.
    bool transferSections(transfer::TransferMode mode, ConfigTransfer& transfer,
                          transfer::SectionSet sections, const transfer::PanelStep& then = {});

    // The log page's read of the panel's event area into the working image.
    bool readEventLog(ConfigTransfer& transfer);

    // The panel type or firmware changed (panel dialog, identity check).
    void panelIdentified();

    [[nodiscard]] bool unsavedChanges() const {
        return !config::ImageUnchanged(working_, reference_);
    }
    // The main window's title: "Talvo Console", or the customer's name, " - "
    // and "Talvo Console"; the desktop shows it as it is.
    [[nodiscard]] QString windowCaption() const;
    [[nodiscard]] QString modelName() const;
    // The header's panel type and firmware into the settings saved at exit.
    void syncSettingsFromHeader();

private:
    void resetCustomer();
    void setBusy(bool busy);
    void refreshTitles();

    ConsoleState& state_;
    CustomerStore& store_;
    Dialogs& dialogs_;
    Clock& clock_;
    link::TransferFlags flags_;
    std::function<void(bool)> busyObserver_;

    config::Tag_Cliente cliente_;
    config::Tag_GlobalBuffer working_;
    config::Tag_GlobalBuffer reference_;
    PageTreeModel tree_;
    std::vector<CustomerRow> customers_;
    CustomerOrder order_ = CustomerOrder::Nome;
    bool openCustomerDeleted_ = false;
};

using harbo32::ChooserCaption;

}  // namespace talvo::console
