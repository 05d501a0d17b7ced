#pragma once

#include "core/LanguageTable.h"
#include "ui/logic/PageTree.h"

#include <functional>

class QWidget;

namespace talvo {

// Creates the page of a tree node inside the main window's central panel.
using PageFactory = std::function<QWidget*(PageKind page, QWidget* parent)>;

// The pages this build carries: the splash page stands in for every
// editor, log and register until they join.
[[nodiscard]] PageFactory SplashPageFactory(const LanguageTable& texts);

}  // namespace talvo
