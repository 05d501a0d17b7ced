#pragma once

// The installer's particulars every printout carries, and the picture
// printed beside them.

#include <QString>
#include <QStringList>

namespace talvo {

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

// Each of the four lines holds at most this many characters.
inline constexpr int kPrintSettingsTextWidth = 30;

// The four lines as printed, each trimmed.
[[nodiscard]] inline QStringList InstallerLines(const Tag_ImpStampa& settings) {
    return {settings.Name.trimmed(), settings.Address.trimmed(), settings.Tel.trimmed(),
            settings.Mob.trimmed()};
}

}  // namespace talvo
