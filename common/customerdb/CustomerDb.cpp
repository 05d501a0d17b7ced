#include "common/customerdb/CustomerDb.h"

#include "common/customerdb/CustomerDbSections.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/config/RecordFields.h"
#include "common/helpers/MessageBox.h"
#include "common/platform/Clock.h"

#include <memory>

namespace talvo::customerdb {
namespace {

const QString kSerial = QStringLiteral("SerialCli");

QString Cut(const QString& text, int width) { return text.left(width); }

// The row as a table of an older structure can take it: columns added
// since then are left out until the database is updated.
db::Record ColumnsOf(const db::Table& table, const db::Record& row) {
    db::Record kept;
    for (const auto& [field, value] : row.fields())
        if (table.hasField(field)) kept.set(field, value);
    return kept;
}

}  // namespace

CustomerDb::CustomerDb(QString dataPath, Dialogs& dialogs, config::TextLookup text,
                       const ModelNameTable& models, const Clock& clock)
    : dataPath_(std::move(dataPath)),
      dialogs_(dialogs),
      text_(std::move(text)),
      models_(models),
      clock_(clock) {}

QString CustomerDb::configurationFolder() const { return dataPath_ + QStringLiteral("\\Talvo"); }

void CustomerDb::showError(const QString& text) const {
    ShowMessageBox(dialogs_, text, MessageKind::Error);
}

bool CustomerDb::LoadCustomer(std::int32_t serialCli, config::Tag_Cliente& header,
                              config::Tag_GlobalBuffer& image) const {
    std::optional<db::Record> row;
    try {
        row = db::Table::open(dataPath_, kCustomersTable).seek(kSerial, serialCli);
    } catch (const db::DatabaseError& error) {
        showError(error.text());
        return false;
    }
    if (!row) return false;
    // Loaded into copies: a load that fails half-way leaves the caller's
    // header and image as they were, never a mix shown as the customer's.
    config::Tag_Cliente loadedHeader = header;
    auto loadedImage = std::make_unique<config::Tag_GlobalBuffer>(image);
    loadedHeader.SerialCli = row->toInt(kSerial);
    loadedHeader.Nome = Cut(row->toString(QStringLiteral("Nome")), config::kCustomerTextWidth);
    loadedHeader.Indirizzo =
        Cut(row->toString(QStringLiteral("Indirizzo")), config::kCustomerTextWidth);
    loadedHeader.Comune = Cut(row->toString(QStringLiteral("Comune")), config::kCustomerTextWidth);
    loadedHeader.Telefono =
        Cut(row->toString(QStringLiteral("Telefono")), config::kCustomerTextWidth);
    loadedHeader.DescrImpianto =
        Cut(row->toString(QStringLiteral("DescrImpianto")), config::kCustomerTextWidth);
    loadedHeader.CodiceCliente =
        Cut(row->toString(QStringLiteral("CodiceCliente")), config::kCustomerCodeWidth);
    loadedHeader.Rel_firmware =
        Cut(row->toString(QStringLiteral("Rel_firmware")), config::kFirmwareTextWidth);
    loadedHeader.DataUltModifica = row->value(QStringLiteral("DataUltModifica")).toDateTime();
    loadedHeader.NotaPresente = !row->toString(QStringLiteral("Note")).isEmpty();
    const qint64 storedModel = row->toLongLong(QStringLiteral("TipoCentrale"));
    constexpr config::FieldRange kModels =
        *config::IntegerFieldRange<config::Tag_Cliente>("TipoCentrale");
    if (!kModels.holds(storedModel)) {
        showStoredValueFault(
            kCustomersTable, loadedHeader,
            {QStringLiteral("TipoCentrale"), storedModel, kModels.minimum, kModels.maximum});
        return false;
    }
    loadedHeader.TipoCentrale = static_cast<std::uint8_t>(storedModel);
    if (!loadSections(loadedHeader, *loadedImage)) return false;
    header = std::move(loadedHeader);
    image = std::move(*loadedImage);
    return true;
}

void CustomerDb::showStoredValueFault(const QString& table, const config::Tag_Cliente& customer,
                                      const customerdb::StoredValueFault& fault) const {
    showError(text_(kTextStoredValueOutOfRange)
                  .arg(table, customer.Nome, customer.CodiceCliente, fault.field)
                  .arg(fault.value)
                  .arg(fault.minimum)
                  .arg(fault.maximum));
}

bool CustomerDb::loadSections(const config::Tag_Cliente& customer,
                              config::Tag_GlobalBuffer& image) const {
    for (const customerdb::Section& section : customerdb::kSections) {
        const QString tableName = QString::fromLatin1(section.table);
        try {
            const db::Table table = db::Table::open(configurationFolder(), tableName);
            const QStringList order =
                section.singleRow ? QStringList() : QStringList{QStringLiteral("Progress")};
            int entry = 0;
            for (const db::Record& row : table.rowsWhere(kSerial, customer.SerialCli, order)) {
                if (!section.singleRow && entry >= section.entries) break;
                const std::optional<customerdb::StoredValueFault> fault =
                    customerdb::LoadSectionEntry(section, section.singleRow ? 0 : entry++, row,
                                                 image);
                if (fault) {
                    showStoredValueFault(tableName + QStringLiteral(".DB"), customer, *fault);
                    return false;
                }
            }
        } catch (const db::DatabaseError& error) {
            showError(error.text());
            return false;
        }
    }
    return true;
}

// The code-taken message names the owner's model and, on a line of its own,
// the customer that holds the code, so the user knows whom to look up.
QString CustomerDb::codeOwnerText(const db::Record& owner) const {
    return text_(kTextCodeTaken) + QStringLiteral(" \"") +
           ModelName(models_, owner.toInt(QStringLiteral("TipoCentrale"))).left(20) +
           QStringLiteral("\":\n") + owner.toString(QStringLiteral("Nome"));
}

SaveStatus CustomerDb::SaveCustomer(const QString& note, config::Tag_Cliente& header,
                                    const config::Tag_GlobalBuffer& image) {
    const SaveStatus status = saveHeader(note, header);
    if (status == SaveStatus::Saved && !saveSections(header.SerialCli, image))
        return SaveStatus::SectionsFailed;
    return status;
}

SaveStatus CustomerDb::saveHeader(const QString& note, config::Tag_Cliente& header) {
    try {
        db::Table customers = db::Table::open(dataPath_, kCustomersTable);
        const std::optional<db::Record> codeOwner =
            customers.seek(QStringLiteral("CodiceCliente"), header.CodiceCliente);
        const std::optional<db::Record> sameName =
            customers.seek(QStringLiteral("Nome"), header.Nome);

        std::optional<qint64> rowToEdit;
        if (sameName) {
            if (sameName->toInt(QStringLiteral("TipoCentrale")) != header.TipoCentrale) {
                ShowMessageBox(dialogs_, text_(kTextNameOfAnotherModel), MessageKind::Warning);
                return SaveStatus::NameOfAnotherModel;
            }
            if (codeOwner && codeOwner->toLongLong(kSerial) != sameName->toLongLong(kSerial)) {
                ShowMessageBox(dialogs_, codeOwnerText(*codeOwner), MessageKind::Error);
                return SaveStatus::CodeTaken;
            }
            if (ShowMessageBox(dialogs_, text_(kTextOverwriteCustomer), MessageKind::Warning,
                               MessageButtons::YesNo) == DialogAnswer::No)
                return SaveStatus::Declined;
            rowToEdit = sameName->toLongLong(kSerial);
        } else if (codeOwner) {
            ShowMessageBox(dialogs_, codeOwnerText(*codeOwner), MessageKind::Error);
            return SaveStatus::CodeTaken;
        }

        const QDateTime savedAt = clock_.currentDateTime();
        const db::Record fields{
            {QStringLiteral("Nome"), header.Nome},
            {QStringLiteral("Indirizzo"), header.Indirizzo},
            {QStringLiteral("Comune"), header.Comune},
            {QStringLiteral("Telefono"), header.Telefono},
            {QStringLiteral("TipoCentrale"), static_cast<int>(header.TipoCentrale)},
            {QStringLiteral("DescrImpianto"), header.DescrImpianto},
            {QStringLiteral("CodiceCliente"), header.CodiceCliente},
            {QStringLiteral("Rel_firmware"), header.Rel_firmware},
            // The moment of the save, time included: two saves of one day
            // are told apart.
            {QStringLiteral("DataUltModifica"), savedAt},
            {QStringLiteral("Note"), note}};
        db::Transaction write(customers);
        const qint64 serial = rowToEdit ? *rowToEdit : customers.insert(fields);
        if (rowToEdit) customers.update(kSerial, serial, fields);
        write.commit();
        header.SerialCli = static_cast<std::int32_t>(serial);
        header.DataUltModifica = savedAt;
        return SaveStatus::Saved;
    } catch (const db::DatabaseError& error) {
        showError(error.text());
        return SaveStatus::DatabaseError;
    }
}

bool CustomerDb::saveSections(std::int32_t serialCli, const config::Tag_GlobalBuffer& image) {
    bool allStored = true;
    for (const customerdb::Section& section : customerdb::kSections) {
        const QString tableName = QString::fromLatin1(section.table);
        try {
            db::Table table = db::Table::open(configurationFolder(), tableName);
            db::Transaction rewrite(table);
            table.removeWhere(kSerial, serialCli);
            if (sectionHook_) sectionHook_(tableName);
            for (db::Record row : customerdb::SectionRows(section, image)) {
                row.set(kSerial, serialCli);
                table.insert(ColumnsOf(table, row));
            }
            rewrite.commit();
        } catch (const db::DatabaseError& error) {
            allStored = false;
            showError(error.text());
        }
    }
    return allStored;
}

bool CustomerDb::DeleteSectionRows(const QString& tableName, const QString& folder,
                                   std::int32_t serialCli) {
    const QString file = tableName + QStringLiteral(".db");
    if (!db::TableExists(folder, file)) return true;
    try {
        db::Table table = db::Table::open(folder, file);
        table.removeWhere(kSerial, serialCli);
        return true;
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs_, error.text(), MessageKind::Warning);
        return false;
    }
}

bool CustomerDb::DeleteCustomer(std::int32_t serialCli) {
    bool deleted = DeleteSectionRows(QStringLiteral("Clienti"), dataPath_, serialCli);
    for (const customerdb::Section& section : customerdb::kSections)
        deleted = DeleteSectionRows(QString::fromLatin1(section.table), configurationFolder(),
                                    serialCli) &&
                  deleted;
    return deleted;
}

}  // namespace talvo::customerdb
