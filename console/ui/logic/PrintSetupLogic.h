#pragma once

#include "common/helpers/PrintSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

namespace talvo::console {

// The print set-up's rules without the window: it edits a copy of the
// stored settings, so Cancel leaves them (the picture path included) as
// they were, and OK gives the settings to store.
class PrintSetupLogic {
public:
    explicit PrintSetupLogic(Tag_ImpStampa stored) : stored_(std::move(stored)) {
        picturePath_ = stored_.BitMap.Path;
        previewSize_ = QSize(stored_.BitMap.W, stored_.BitMap.H);
    }

    // The four lines the window shows first.
    [[nodiscard]] QStringList lines() const { return InstallerLinesUntrimmed(stored_); }
    [[nodiscard]] const QString& picturePath() const { return picturePath_; }
    // The picture's size in the preview (and, after OK, on the printouts).
    [[nodiscard]] QSize previewSize() const { return previewSize_; }

    // A picture of `pictureSize` was chosen: shown with its longer side 90
    // pixels, its shape kept.
    void pictureChosen(const QString& path, QSize pictureSize);

    // OK: the lines, each cut to 30 characters, and the chosen picture at
    // the preview's size.
    [[nodiscard]] Tag_ImpStampa accepted(const QStringList& lines) const;

    // The longest side of the preview.
    static constexpr int kPreviewSide = 90;
    [[nodiscard]] static QSize PreviewSizeOf(QSize pictureSize);

private:
    static QStringList InstallerLinesUntrimmed(const Tag_ImpStampa& s) {
        return {s.Name, s.Address, s.Tel, s.Mob};
    }

    Tag_ImpStampa stored_;
    QString picturePath_;
    QSize previewSize_;
};

}  // namespace talvo::console
