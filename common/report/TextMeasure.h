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

// Stored text as the printouts show it: bidirectional controls (overrides,
// embeddings, isolates, marks) become visible "<U+202E>" marks instead of
// reordering what follows, a lone surrogate becomes U+FFFD, and so do emoji
// when the machine has no emoji font to fall back on (printed as nothing
// otherwise).
[[nodiscard]] QString PrintableText(const QString& text);

// The lines `text` (PrintableText of it) takes in a box `width` wide: broken
// between words, a word longer than the width broken between graphemes
// (never inside an emoji or a letter with its accents), line feeds kept.
// Linear in the length of the text. A box without
// width holds nothing. Lines lose the blanks around them, except that with
// `keepLeadingBlanks` a paragraph's first line keeps those it starts with
// (numbers padded to line up in a fixed-pitch column).
[[nodiscard]] QStringList WrapText(const QString& text, const QFont& font, double width,
                                   bool keepLeadingBlanks = false);

}  // namespace talvo::report
