#pragma once

#include "common/i18n/LanguageTable.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;

namespace talvo::console {

// The maker's web address behind the splash page's link.
inline constexpr auto kMakerWebAddress = "https://www.example.com/talvo";

// The splash page: the product picture, the release, the maker and a web
// link, centred in the page. Shown for every tree node without an editor.
class SplashPage final : public QWidget {
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // `openUrl` defaults to the desktop's web browser.
    explicit SplashPage(const i18n::LanguageTable& texts, QWidget* parent = nullptr,
                        UrlOpener openUrl = {});

    [[nodiscard]] QWidget* panel() const { return panel_; }
    [[nodiscard]] QLabel* linkLabel() const { return lblLink_; }
    // The link's click.
    void onLinkClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centrePanel();

    UrlOpener openUrl_;
    QWidget* panel_;
    QLabel* lblLink_;
};

}  // namespace talvo::console
