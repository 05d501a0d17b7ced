#include "console/ui/SplashPage.h"

#include "common/i18n/ConsoleText.h"
#include "common/widgets/FormLayout.h"
#include "console/ui/ProductPicture.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace talvo::console {

SplashPage::SplashPage(const i18n::LanguageTable& texts, QWidget* parent, UrlOpener openUrl)
    : QWidget(parent),
      openUrl_(std::move(openUrl)),
      panel_(new QWidget(this)),
      lblLink_(new QLabel(panel_)) {
    setObjectName(QStringLiteral("TfrmLogo"));
    if (!openUrl_) openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    panel_->setObjectName(QStringLiteral("pnlLogo"));
    auto* picture = new QLabel(panel_);
    picture->setObjectName(QStringLiteral("imgProduct"));
    picture->setPixmap(ProductPicture());
    auto* release = new QLabel(texts.lookupText(i18n::kSplashReleaseText), panel_);
    release->setObjectName(QStringLiteral("lblRelease"));
    auto* maker = new QLabel(texts.lookupText(i18n::kSplashMakerText), panel_);
    maker->setObjectName(QStringLiteral("lblMaker"));
    lblLink_->setObjectName(QStringLiteral("lblLink"));
    lblLink_->setText(texts.lookupText(i18n::kSplashLinkText));
    QFont linkFont = lblLink_->font();
    linkFont.setUnderline(true);
    lblLink_->setFont(linkFont);
    lblLink_->setStyleSheet(QStringLiteral("color: #0645ad;"));
    lblLink_->setCursor(Qt::PointingHandCursor);
    lblLink_->installEventFilter(this);

    auto* layout = new QVBoxLayout(panel_);
    for (QLabel* label : {picture, release, maker, lblLink_}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    panel_->adjustSize();
}

void SplashPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centrePanel();
}

void SplashPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centrePanel();
}

void SplashPage::centrePanel() {
    CentreHorizontally(*panel_, *this);
    CentreVertically(*panel_, *this);
}

bool SplashPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblLink_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        onLinkClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashPage::onLinkClicked() { openUrl_(QUrl(QString::fromLatin1(kMakerWebAddress))); }

}  // namespace talvo::console
