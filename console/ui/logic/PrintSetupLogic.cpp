#include "console/ui/logic/PrintSetupLogic.h"

namespace talvo::console {

QSize PrintSetupLogic::PreviewSizeOf(QSize pictureSize) {
    if (pictureSize.isEmpty()) return {};
    return pictureSize.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

void PrintSetupLogic::pictureChosen(const QString& path, QSize pictureSize) {
    picturePath_ = path;
    previewSize_ = PreviewSizeOf(pictureSize);
}

Tag_ImpStampa PrintSetupLogic::accepted(const QStringList& lines) const {
    auto line = [&lines](int i) {
        return i < lines.size() ? lines[i].left(kPrintSettingsTextWidth) : QString();
    };
    Tag_ImpStampa result;
    result.Name = line(0);
    result.Address = line(1);
    result.Tel = line(2);
    result.Mob = line(3);
    result.BitMap = {picturePath_, previewSize_.height(), previewSize_.width()};
    return result;
}

}  // namespace talvo::console
