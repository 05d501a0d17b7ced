#include "dbtools/tabrix/logic/TransferRules.h"

#include "dbtools/tabrix/logic/ModelLogs.h"

#include "common/helpers/ModelTable.h"
#include "common/helpers/TextHelpers.h"

#include <QDateTime>

namespace talvo::tabrix {
namespace {

bool Is(const QString& fileName, const char* name) {
    return fileName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsWorkTable(const QString& fileName) {
    return fileName.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive) ||
           fileName.startsWith(QLatin1String("TEMP"), Qt::CaseInsensitive);
}

}  // namespace

TableRole RoleOfTable(const QString& fileName, const TransferOptions& options) {
    if (IsWorkTable(fileName)) return TableRole::Skip;
    for (const char* left :
         {"CLIENTI.DB", "USERS.DB", "USERDATA.DB", "CONVERSIONE.DB", "RICTONI.DB", "AVTEL.DB"})
        if (Is(fileName, left)) return TableRole::Skip;
    if (IsLogTable(fileName)) return TableRole::Log;
    if (Is(fileName, "LOG_TEST.DB"))
        return options.testLog && options.programmingData ? TableRole::TestLog : TableRole::Skip;
    if (!options.programmingData) return TableRole::Skip;
    if (Is(fileName, "COMUNE.DB")) return TableRole::AccessCode;
    return TableRole::Configuration;
}

bool HoldsCustomerRows(const QString& fileName) {
    if (IsWorkTable(fileName)) return false;
    for (const char* other : {"CLIENTI.DB", "USERS.DB", "USERDATA.DB", "CONVERSIONE.DB",
                              "RICTONI.DB", "AVTEL.DB", "COMUNE.DB", "LOG_TEST.DB"})
        if (Is(fileName, other)) return false;
    return true;
}

bool TableServesModel(const QString& tablePath, int model) {
    const QString path = TrimSpaces(tablePath);
    if (path.isEmpty()) return true;
    const QString folder = ProductFolderOfModel(model);
    return !folder.isEmpty() && path.compare(folder, Qt::CaseInsensitive) == 0;
}

std::optional<QString> NameVariant(const QString& name, int counter) {
    if (counter < 0 || counter > 99) return std::nullopt;
    return PadRight(name.left(32), 32, QLatin1Char(' ')) +
           PadLeft(QString::number(counter), 2, QLatin1Char('0'));
}

bool KeepsOwnCustomerCode(const QString& fileName, int model, int tipo) {
    if (!Is(fileName, "N_COMUN.DB")) return false;
    return !((model == 1 || model == 2) && tipo == 2);
}

QString LastChangeShown(const QString& stored, const QLocale& locale) {
    QDateTime when = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (!when.isValid()) when = QDateTime::fromString(stored, Qt::ISODate);
    return when.isValid() ? locale.toString(when, QLocale::ShortFormat) : stored;
}

}  // namespace talvo::tabrix
