#include "common/helpers/ProductFolders.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

namespace talvo {
namespace {

struct ProductMarker {
    const char* folder;
    const char* markerTable;
};

constexpr ProductMarker kProductMarkers[] = {
    {"QUESSA", "QUESSA.DB"},  {"DARVEL3K", "ALLOTHER.DB"}, {"VANTOR", "ALLOTHER.DB"},
    {"FENDRA", "ZONE.DB"},    {"FENDRA2", "QUESSA.DB"},    {"TEMP", "TMP_LOGG.DB"},
    {"LUMET", "INGRESSO.DB"}, {"WENDLE", "AGENDA.DB"},     {"ZANDOR300", "AGENDA.DB"},
    {"TAMSEL", "AGENDA.DB"},
};

bool SameName(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool HasMarker(const QString& folderName, const QString& parentPath, const char* markerTable) {
    return FileExists(JoinPath(JoinPath(parentPath, folderName), QString::fromLatin1(markerTable)));
}

}  // namespace

bool IsProductFolder(const QString& folderName, const QString& parentPath) {
    for (const ProductMarker& product : kProductMarkers)
        if (SameName(folderName, product.folder))
            return HasMarker(folderName, parentPath, product.markerTable);
    return false;
}

void RemoveProductFolders(QStringList& folderNames, const QString& parentPath) {
    for (const ProductMarker& product : kProductMarkers) {
        for (qsizetype i = 0; i < folderNames.size();) {
            if (!SameName(folderNames.at(i), product.folder)) {
                ++i;
                continue;
            }
            if (!HasMarker(folderNames.at(i), parentPath, product.markerTable)) break;
            folderNames.removeAt(i);
        }
    }
}

}  // namespace talvo
