#pragma once

#include <QString>

namespace talvo::tabrix {

// The tables and columns the manager's rules share. Tables are found in a
// data folder whatever the case of their file names.
inline const QString kCustomersTable = QStringLiteral("Clienti.DB");
inline const QString kOperatorsTable = QStringLiteral("users.db");
inline const QString kCustomerCodeColumn = QStringLiteral("CodiceCliente");
inline const QString kCustomerSerialColumn = QStringLiteral("SerialCli");
inline const QString kCustomerNameColumn = QStringLiteral("Nome");
inline const QString kOperatorNameColumn = QStringLiteral("Utente");

}  // namespace talvo::tabrix
