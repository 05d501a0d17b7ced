#include "dbtools/migrator/Markers.h"

#include "common/platform/NativePath.h"

#include <QDir>
#include <QFile>

namespace talvo::migrator {

bool Markers::has(const QString& name) const { return FileExists(NativePath(folder_, name)); }

bool Markers::create(const QStringList& names) const {
    bool allWritten = true;
    QDir().mkpath(NativePath(folder_));
    for (const QString& name : names) {
        if (has(name)) continue;
        QFile marker(NativePath(folder_, name));
        allWritten = marker.open(QIODevice::WriteOnly) && allWritten;
    }
    return allWritten;
}

}  // namespace talvo::migrator
