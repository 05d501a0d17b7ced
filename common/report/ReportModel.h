#pragma once

// A banded report as plain values. Every length is in report units of 1/96
// inch; band items are placed relative to their band's top-left corner,
// which sits at the page's left margin.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kUnitsPerMillimetre = kUnitsPerInch / 25.4;
inline constexpr double kPointsPerInch = 72.0;

enum class Orientation { Portrait, Landscape };

// A4, with the margins every page keeps.
struct PageGeometry {
    double width = 0;
    double height = 0;
    double margin = 0;

    [[nodiscard]] double bodyWidth() const { return width - 2 * margin; }
    [[nodiscard]] double bodyHeight() const { return height - 2 * margin; }
};
[[nodiscard]] PageGeometry A4Page(Orientation orientation);

// Text already broken into lines when the report was built, so that every
// device draws the same lines. `pageNumbered` texts are formats with %1 for
// the page number and %2 for the page count.
struct TextItem {
    QRectF box;
    QStringList lines;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool pageNumbered = false;
};

// A picture stretched into its box.
struct PictureItem {
    QRectF box;
    QImage picture;
};

struct RuleItem {
    QLineF line;
    double thickness = 1;
};

// Pictures are painted first, then rules, then texts.
struct Band {
    double height = 0;
    std::vector<TextItem> texts;
    std::vector<PictureItem> pictures;
    std::vector<RuleItem> rules;
};

// Starts on a new page: its title band on its first page, its page header
// on every page it covers, then its detail bands.
struct Section {
    Band title;
    Band pageHeader;
    std::vector<Band> details;
};

struct Report {
    Orientation orientation = Orientation::Portrait;
    std::vector<Section> sections;
    Band pageFooter;  // at the foot of every page
};

}  // namespace talvo::report
