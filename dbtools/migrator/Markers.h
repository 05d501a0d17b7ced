#pragma once

#include <QString>
#include <QStringList>

namespace talvo::migrator {

// Marker files: empty files in the data folder whose presence is all that
// counts. Names compare without regard to case.
class Markers {
public:
    explicit Markers(QString dataFolder) : folder_(std::move(dataFolder)) {}

    [[nodiscard]] bool has(const QString& name) const;
    // Creates the markers that are missing; false when one could not be written.
    bool create(const QStringList& names) const;

private:
    QString folder_;
};

}  // namespace talvo::migrator
