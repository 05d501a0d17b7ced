#pragma once

class QSpinBox;
class QWidget;

namespace talvo::console {

// A number box of the editors: the arrows step by `step`, and digits typed
// into it are taken too, when the box is left or Enter is pressed. A typed
// digit that would pass the range is refused; a value between two the field
// can hold comes down to a multiple of `resolution` (5 for the
// fields kept in units of 5 seconds), so the box shows what is stored.
[[nodiscard]] QSpinBox* NumberBox(QWidget* parent, const char* name, int step, int resolution = 1);

}  // namespace talvo::console
