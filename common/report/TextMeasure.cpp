#include "common/report/TextMeasure.h"

#include "common/report/ReportModel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace talvo::report {

namespace {

// A device whose logical resolution is 96 dpi, so metrics come in units.
const QPaintDevice& UnitDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(kUnitsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QPaintDevice* MeasuringDevice() { return const_cast<QPaintDevice*>(&UnitDevice()); }

}  // namespace

QFont ReportFont(const QString& family, double points, bool bold, bool fixedPitch) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    if (fixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

double LineHeight(const QFont& font) {
    return QFontMetricsF(font, MeasuringDevice()).lineSpacing();
}

double TextWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font, MeasuringDevice()).horizontalAdvance(text);
}

QStringList WrapText(const QString& text, const QFont& font, double width, bool keepLeadingBlanks) {
    QStringList lines;
    if (width <= 0) return lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, MeasuringDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        bool first = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            if (first && keepLeadingBlanks) {
                while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
            } else {
                piece = piece.trimmed();
            }
            lines << piece;
            first = false;
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace talvo::report
