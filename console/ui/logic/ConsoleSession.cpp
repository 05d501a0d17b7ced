#include "console/ui/logic/ConsoleSession.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "console/core/SettingsStore.h"
#include "console/ui/logic/TransferPlan.h"

namespace talvo::console {

ConsoleSession::ConsoleSession(ConsoleState& state, CustomerStore& store, Dialogs& dialogs,
                               Clock& clock)
    : state_(state), store_(store), dialogs_(dialogs), clock_(clock) {}

config::ResetSources ConsoleSession::resetSources() {
    return {[this](int number) { return text(number); }, store_.nextFreeCustomerCode(),
            clock_.currentDateTime()};
}

void ConsoleSession::start() {
    resetCustomer();
    tree_.retitle([this](int number) { return text(number); });
    panelIdentified();
    listCustomers(CustomerOrder::Nome);
}

void ConsoleSession::resetCustomer() {
    openCustomerDeleted_ = false;
    config::ResetImage(working_, cliente_, resetSources());
    reference_ = working_;
    syncSettingsFromHeader();
}

void ConsoleSession::listCustomers(CustomerOrder order) {
    order_ = order;
    customers_ = store_.listCustomers(order);
}

void ConsoleSession::newCustomer() {
    resetCustomer();
    refreshTitles();
}

bool ConsoleSession::openCustomer(int row) {
    if (row < 0 || row >= static_cast<int>(customers_.size())) return false;
    const int serialCli = customers_[static_cast<std::size_t>(row)].serialCli;
    newCustomer();
    if (!store_.loadCustomer(serialCli, cliente_, working_)) return false;
    reference_ = working_;
    syncSettingsFromHeader();
    refreshTitles();
    return true;
}

bool ConsoleSession::deleteCustomer(int row) {
    if (row < 0 || row >= static_cast<int>(customers_.size())) return false;
    const CustomerRow customer = customers_[static_cast<std::size_t>(row)];
    const QString question = text(i18n::kAskDeleteCustomerText) + QLatin1Char('\n') +
                             customer.nome + QStringLiteral(" ?");
    if (ShowMessageBox(dialogs_, question, MessageKind::Warning, MessageButtons::YesNo) !=
        DialogAnswer::Yes)
        return false;
    const bool deleted = store_.deleteCustomer(customer.serialCli);
    if (deleted && customer.serialCli == cliente_.SerialCli) {
        // The open customer is gone: from now on nothing is stored under its
        // key (a save would store a new customer), until the window closes it.
        cliente_.SerialCli = 0;
        openCustomerDeleted_ = true;
    }
    listCustomers(order_);
    return deleted;
}

CustomerFormOutcome ConsoleSession::storeCustomer(CustomerFields& fields) {
    const CustomerFormOutcome outcome = StoreCustomerForm(fields, cliente_, working_, store_);
    if (outcome != CustomerFormOutcome::Saved) return outcome;
    reference_ = working_;
    syncSettingsFromHeader();
    listCustomers(order_);
    refreshTitles();
    return outcome;
}

void ConsoleSession::changeLanguage(const LanguageChooser& chooser, const QString& commandCaption) {
    state_.settings.Language = harbo32::AskLanguage(
        chooser, kChooserIniName, state_.settings.Language, ChooserCaption(commandCaption));
    QString error;
    if (!SaveSettings(state_.settings, SettingsGroup::Language, &error))
        ShowMessageBox(dialogs_, error, MessageKind::Error);
    i18n::LoadLanguage(state_.texts, state_.settings.LanguageFolder, state_.settings.Language,
                       dialogs_);
    tree_.retitle([this](int number) { return text(number); });
}

bool ConsoleSession::runPanelOperation(const std::function<bool()>& operation) {
    if (busy()) return false;
    // Idle again however the operation ends, a thrown failure included.
    struct BusyScope {
        ConsoleSession& session;
        explicit BusyScope(ConsoleSession& s) : session(s) { session.setBusy(true); }
        ~BusyScope() { session.setBusy(false); }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    } scope(*this);
    return operation();
}

void ConsoleSession::setBusy(bool busy) {
    flags_.TransferIdle = !busy;
    if (busyObserver_) busyObserver_(busy);
}

bool ConsoleSession::transfer(transfer::TransferMode mode, ConfigTransfer& transfer, bool whole) {
    if (busy()) return false;
    if (whole) tree_.setMarked(kRootPosition, true);
    const bool done = runPanelOperation([&] { return transfer.run(mode, SectionsToMove(tree_)); });
    if (done) tree_.clearTransferMarks();
    if (whole) tree_.setMarked(kRootPosition, false);
    return done;
}

bool ConsoleSession::transferSections(transfer::TransferMode mode, ConfigTransfer& transfer,
                                      transfer::SectionSet sections,
                                      const transfer::PanelStep& then) {
    const bool done = runPanelOperation([&] { return transfer.run(mode, sections, then); });
    return done;
}

bool ConsoleSession::readEventLog(ConfigTransfer& transfer) {
    const bool done = runPanelOperation([&] { return transfer.readEventLog(); });
    return done;
}

void ConsoleSession::panelIdentified() {
    syncSettingsFromHeader();
    tree_.setRootTitle(modelName() + QLatin1Char(' ') + cliente_.Rel_firmware);
}

void ConsoleSession::refreshTitles() {
    tree_.setRootTitle(modelName() + QStringLiteral(" - ") + cliente_.Rel_firmware);
}

QString ConsoleSession::windowCaption() const {
    // The customer first: the desktop adds the program's name to a title that
    // does not end with it, and "Talvo Console - Rossi — Talvo Console"
    // named the program twice.
    const QString title = QString::fromLatin1(kApplicationTitle);
    return cliente_.Nome.isEmpty() ? title : cliente_.Nome + QStringLiteral(" - ") + title;
}

QString ConsoleSession::modelName() const {
    return ModelName(state_.modelNames, cliente_.TipoCentrale);
}

void ConsoleSession::syncSettingsFromHeader() {
    state_.settings.TipoCentrale = cliente_.TipoCentrale;
    state_.settings.Rel_firmware = cliente_.Rel_firmware;
}

}  // namespace talvo::console
