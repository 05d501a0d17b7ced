#pragma once

#include <QString>

#include <optional>

namespace talvo::tabrix {

// Where the event log of a panel model lives and how its rows name the
// customer and the time.
struct ModelLog {
    QString table;          // LOGGER.DB or TOTALLOG.DB, in the model's product folder
    QString keyColumn;      // SerialCli or SerialLogger
    QString dateColumn;     // Data, DataOra, Ora or VeraData
    bool numbered = false;  // NumEv runs on per customer (models 10 to 12)
};

// nullopt for models without a log (0, 20, 21 and codes of no product).
[[nodiscard]] std::optional<ModelLog> ModelLogOf(int model);

// LOGGER.DB and TOTALLOG.DB, whatever the letter case.
[[nodiscard]] bool IsLogTable(const QString& fileName);

}  // namespace talvo::tabrix
