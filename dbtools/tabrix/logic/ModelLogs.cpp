#include "dbtools/tabrix/logic/ModelLogs.h"

namespace talvo::tabrix {

std::optional<ModelLog> ModelLogOf(int model) {
    const QString logger = QStringLiteral("LOGGER.DB");
    const QString serial = QStringLiteral("SerialCli");
    if (model == 1 || model == 2 || (model >= 23 && model <= 29) || (model >= 50 && model <= 52))
        return ModelLog{logger, serial, QStringLiteral("Data"), false};
    if (model >= 3 && model <= 5) return ModelLog{logger, serial, QStringLiteral("DataOra"), false};
    if (model == 9)
        return ModelLog{QStringLiteral("TOTALLOG.DB"), serial, QStringLiteral("Ora"), false};
    if (model >= 10 && model <= 12)
        return ModelLog{logger, QStringLiteral("SerialLogger"), QStringLiteral("VeraData"), true};
    return std::nullopt;
}

bool IsLogTable(const QString& fileName) {
    return fileName.compare(QLatin1String("LOGGER.DB"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("TOTALLOG.DB"), Qt::CaseInsensitive) == 0;
}

}  // namespace talvo::tabrix
