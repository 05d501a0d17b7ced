#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "console/ui/logic/CustomerStore.h"

#include <QChar>
#include <QString>

namespace talvo::console {

// What the customer form's boxes hold.
struct CustomerFields {
    QString nome;
    QString indirizzo;
    QString comune;
    QString telefono;
    QString descrImpianto;
    QString codiceCliente;
    QString note;
};

// Boxes filled from the header. The note is read from the database only
// for a stored customer (SerialCli >= 1) that has one.
[[nodiscard]] CustomerFields FieldsOfCustomer(const config::Tag_Cliente& cliente,
                                              CustomerStore& store);

// The characters the telephone and code boxes take.
[[nodiscard]] bool AcceptedInTelephone(QChar c);  // digits and ","
[[nodiscard]] bool AcceptedInCode(QChar c);       // digits

// "7" -> "0007"; longer codes stay as they are.
[[nodiscard]] QString PadCustomerCode(const QString& code);

enum class CustomerFormOutcome {
    EmptyName,  // nothing happened: the form beeps and stays open
    Saved,      // the form closes with OK
    NotSaved,   // the store refused or failed and said why; the form stays
};

// OK of the customer form: copies the boxes into the header (cut to their
// widths; the shown code padded, so `fields` is updated) and stores header,
// note and image.
CustomerFormOutcome StoreCustomerForm(CustomerFields& fields, config::Tag_Cliente& cliente,
                                      const config::Tag_GlobalBuffer& image, CustomerStore& store);

}  // namespace talvo::console
