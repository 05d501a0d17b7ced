#pragma once

class QObject;
class QWidget;

namespace talvo {

// Places `panel` in the middle of its form, horizontally or vertically.
void CentreHorizontally(QWidget& panel, const QWidget& form);
void CentreVertically(QWidget& panel, const QWidget& form);

// The property "autoSize" of a control, by name: a control that does not
// declare it reads false and ignores the write.
[[nodiscard]] bool GetAutoSize(const QObject& control);
void SetAutoSize(QObject& control, bool on);

// Shrinks a page designed for a `referenceWidth` x `referenceHeight` screen
// to the screen it is shown on: the form and every control that is not
// managed by a layout are scaled in position, size and font, string grids
// also in their column widths. On a screen at least as wide as the
// reference only the form's own set-up (centred, Arial) is made.
void ScaleFormToScreen(QWidget& form, int referenceWidth, int referenceHeight);

}  // namespace talvo
