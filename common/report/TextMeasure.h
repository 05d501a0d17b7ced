#pragma once

// Text measured in report units: fonts are sized in points and measured as
// on a 96-dpi device, where one point is 96/72 units. Measuring happens once,
// when a report is built; the renderer draws the lines found here.

#include <QFont>
#include <QString>
#include <QStringList>

namespace talvo::report {

// A font of `family` at `points`; a fixed-pitch font also asks for a
// typewriter face, so a machine without the family still gets one.
[[nodiscard]] QFont ReportFont(const QString& family, double points, bool bold = false,
                               bool fixedPitch = false);

[[nodiscard]] double LineHeight(const QFont& font);
[[nodiscard]] double TextWidth(const QString& text, const QFont& font);

// The lines `text` takes in a box `width` wide: broken between words, a
// word longer than the width broken inside, line feeds kept. A box without
// width holds nothing. Lines lose the blanks around them, except that with
// `keepLeadingBlanks` a paragraph's first line keeps those it starts with
// (numbers padded to line up in a fixed-pitch column).
[[nodiscard]] QStringList WrapText(const QString& text, const QFont& font, double width,
                                   bool keepLeadingBlanks = false);

}  // namespace talvo::report
