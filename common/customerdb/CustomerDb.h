#pragma once

#include "common/customerdb/CustomerDbSections.h"
#include "common/customerdb/CustomerDbTypes.h"

#include "common/config/ConfigRecords.h"
#include "common/config/ConfigReset.h"
#include "common/config/CustomerHeader.h"
#include "common/helpers/ModelTable.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace talvo {
class Clock;
class Dialogs;
}  // namespace talvo

namespace talvo::customerdb {

// The customers' table in the data folder.
inline const QString kCustomersTable = QStringLiteral("Clienti.DB");

// The console's customers and their stored configurations: Clienti.DB in
// DataPath, the configuration tables in DataPath\Talvo. Tables are opened
// for one operation; errors are shown through the dialogs and never fatal.
class CustomerDb {
public:
    CustomerDb(QString dataPath, Dialogs& dialogs, config::TextLookup text,
               const ModelNameTable& models, const Clock& clock);

    // Order column "Nome" (also when empty) or "Codicecliente". A missing
    // Clienti.DB leaves `list` as it is. Only this console's models are listed.
    void ListCustomers(const QString& orderColumn, CustomerList& list) const;
    // The lowest code "0000".."9999" no customer of any product line has;
    // "10000" when all are taken, "" after an error.
    [[nodiscard]] QString NextFreeCustomerCode() const;
    // Fills header and image (reset beforehand by the caller); false, with
    // both left as they were, when the customer is not stored, a table
    // cannot be read or a stored value does not fit its field (the error
    // names the table, the customer and the field).
    bool LoadCustomer(std::int32_t serialCli, config::Tag_Cliente& header,
                      config::Tag_GlobalBuffer& image) const;
    // Stores the header with the note, then every section. Each section's
    // delete-and-insert is one transaction: a failing section keeps its
    // stored rows, the other sections go on and the result is SectionsFailed.
    SaveStatus SaveCustomer(const QString& note, config::Tag_Cliente& header,
                            const config::Tag_GlobalBuffer& image);
    // Removes the customer and its configuration rows; its event log and
    // register rows stay. False when a table could not be cleaned.
    bool DeleteCustomer(std::int32_t serialCli);
    // Removes one customer's rows from `tableName` in `folder`; a missing
    // table file does nothing. Errors are shown as warnings (false).
    bool DeleteSectionRows(const QString& tableName, const QString& folder, std::int32_t serialCli);

    [[nodiscard]] QString configurationFolder() const;

    // Test seam: called inside a section's transaction between the delete
    // and the inserts, with the section's table name.
    using SectionHook = std::function<void(const QString& table)>;
    void setSectionHookForTests(SectionHook hook) { sectionHook_ = std::move(hook); }

private:
    void showError(const QString& text) const;
    SaveStatus saveHeader(const QString& note, config::Tag_Cliente& header);
    // False when any section could not be stored.
    bool saveSections(std::int32_t serialCli, const config::Tag_GlobalBuffer& image);
    // False at the first section that cannot be read or holds a value its
    // field cannot (shown).
    bool loadSections(const config::Tag_Cliente& customer, config::Tag_GlobalBuffer& image) const;
    void showStoredValueFault(const QString& table, const config::Tag_Cliente& customer,
                              const customerdb::StoredValueFault& fault) const;
    [[nodiscard]] QString codeOwnerText(const db::Record& owner) const;

    QString dataPath_;
    Dialogs& dialogs_;
    config::TextLookup text_;
    const ModelNameTable& models_;
    const Clock& clock_;
    SectionHook sectionHook_;
};

}  // namespace talvo::customerdb
