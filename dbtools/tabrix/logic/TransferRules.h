#pragma once

#include "dbtools/tabrix/logic/TransferTypes.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace talvo::tabrix {

// How the per-customer copy treats one described table.
enum class TableRole {
    Skip,           // not copied per customer
    Configuration,  // rows of the customer's SerialCli
    Log,            // the model's event log
    TestLog,        // LOG_TEST.DB, rows of the customer's code
    AccessCode,     // COMUNE.DB: replaced once per run, never per customer
};

[[nodiscard]] TableRole RoleOfTable(const QString& fileName, const TransferOptions& options);

// Tables whose rows belong to customers through SerialCli or SerialLogger,
// and that rows of vanished customers are swept from.
[[nodiscard]] bool HoldsCustomerRows(const QString& fileName);

// A described table belongs to a customer of `model` when it lies in the
// database folder itself or in the model's product folder.
[[nodiscard]] bool TableServesModel(const QString& tablePath, int model);

// The name padded with blanks to 32 characters (cut to 32 when longer)
// followed by the two digits of `counter`; nullopt past 99.
[[nodiscard]] std::optional<QString> NameVariant(const QString& name, int counter);

// N_COMUN.DB keeps its own CodiceCliente, except rows of Tipo 2 of models 1
// and 2, which take the customer's code.
[[nodiscard]] bool KeepsOwnCustomerCode(const QString& fileName, int model, int tipo);

// A stored "last change" (ISO, as the table gives it) as the choice dialog
// shows it: date and time in `locale`'s short format; a value that is no
// date and time is shown as stored.
[[nodiscard]] QString LastChangeShown(const QString& stored, const QLocale& locale = QLocale());

}  // namespace talvo::tabrix
