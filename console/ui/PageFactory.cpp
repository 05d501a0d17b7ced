#include "ui/PageFactory.h"

#include "ui/Logo.h"

namespace talvo {

PageFactory SplashPageFactory(const LanguageTable& texts) {
    return [&texts](PageKind /*page*/, QWidget* parent) -> QWidget* {
        return new TfrmLogo(texts, parent);
    };
}

}  // namespace talvo
