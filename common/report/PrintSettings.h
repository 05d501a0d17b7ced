#pragma once

// The installer's particulars every printout carries, and the picture
// printed beside them.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace talvo::report {

struct Tag_BitMap {
    QString Path;
    int H = 0;  // pixels
    int W = 0;

    friend bool operator==(const Tag_BitMap&, const Tag_BitMap&) = default;
};

struct Tag_ImpStampa {
    QString Name;
    QString Address;
    QString Tel;
    QString Mob;  // the fourth line
    Tag_BitMap BitMap;

    friend bool operator==(const Tag_ImpStampa&, const Tag_ImpStampa&) = default;
};

inline constexpr int kPrintSettingsTextWidth = 30;

// The four lines, each trimmed.
[[nodiscard]] QStringList InstallerLines(const Tag_ImpStampa& settings);

// The picture when its file exists and loads; a null image otherwise.
[[nodiscard]] QImage InstallerPicture(const Tag_ImpStampa& settings);

}  // namespace talvo::report
