#include "dbtools/tabrix/ui/TabrixProgress.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

namespace talvo::tabrix {

TabrixProgress::TabrixProgress(const TabrixTexts& texts, Clock& clock)
    : window_([&texts] { return texts.text(TabrixText::Stop, QStringLiteral("Stop")); }),
      model_(window_, abortRequested_, clock) {
    window_.attach(model_);
    model_.setStopEnabled(false);
}

}  // namespace talvo::tabrix
