#include "ui/logic/CustomerFormLogic.h"

namespace talvo {

CustomerFields FieldsOfCustomer(const Tag_Cliente& cliente, CustomerStore& store) {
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
    return code.rightJustified(kCustomerCodeWidth, QLatin1Char('0'));
}

CustomerFormOutcome StoreCustomerForm(CustomerFields& fields, Tag_Cliente& cliente,
                                      const Tag_GlobalBuffer& image, CustomerStore& store) {
    if (fields.nome.isEmpty()) return CustomerFormOutcome::EmptyName;
    cliente.Nome = fields.nome.left(kCustomerTextWidth);
    fields.codiceCliente = PadCustomerCode(fields.codiceCliente);
    cliente.CodiceCliente = fields.codiceCliente.left(kCustomerCodeWidth);
    cliente.Indirizzo = fields.indirizzo.left(kCustomerTextWidth);
    cliente.Comune = fields.comune.left(kCustomerTextWidth);
    cliente.Telefono = fields.telefono.left(kCustomerTextWidth);
    cliente.DescrImpianto = fields.descrImpianto.left(kCustomerTextWidth);
    cliente.NotaPresente = !fields.note.isEmpty();
    return store.saveCustomer(fields.note, cliente, image) ? CustomerFormOutcome::Saved
                                                           : CustomerFormOutcome::NotSaved;
}

}  // namespace talvo
