#include "console/ui/logic/CustomerFormLogic.h"

namespace talvo::console {

CustomerFields FieldsOfCustomer(const config::Tag_Cliente& cliente, CustomerStore& store) {
    CustomerFields fields{cliente.Nome,     cliente.Indirizzo,     cliente.Comune,
                          cliente.Telefono, cliente.DescrImpianto, cliente.CodiceCliente,
                          QString()};
    if (cliente.NotaPresente && cliente.SerialCli >= 1)
        fields.note = store.readNote(cliente.SerialCli);
    return fields;
}

bool AcceptedInTelephone(QChar c) { return c.isDigit() || c == QLatin1Char(','); }

bool AcceptedInCode(QChar c) { return c.isDigit(); }

QString PadCustomerCode(const QString& code) {
    return code.rightJustified(config::kCustomerCodeWidth, QLatin1Char('0'));
}

CustomerFormOutcome StoreCustomerForm(CustomerFields& fields, config::Tag_Cliente& cliente,
                                      const config::Tag_GlobalBuffer& image, CustomerStore& store) {
    if (fields.nome.isEmpty()) return CustomerFormOutcome::EmptyName;
    cliente.Nome = fields.nome.left(config::kCustomerTextWidth);
    fields.codiceCliente = PadCustomerCode(fields.codiceCliente);
    cliente.CodiceCliente = fields.codiceCliente.left(config::kCustomerCodeWidth);
    cliente.Indirizzo = fields.indirizzo.left(config::kCustomerTextWidth);
    cliente.Comune = fields.comune.left(config::kCustomerTextWidth);
    cliente.Telefono = fields.telefono.left(config::kCustomerTextWidth);
    cliente.DescrImpianto = fields.descrImpianto.left(config::kCustomerTextWidth);
    cliente.NotaPresente = !fields.note.isEmpty();
    return store.saveCustomer(fields.note, cliente, image) ? CustomerFormOutcome::Saved
                                                           : CustomerFormOutcome::NotSaved;
}

}  // namespace talvo::console
