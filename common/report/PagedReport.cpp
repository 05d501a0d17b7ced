#include "common/report/PagedReport.h"

#include "common/report/TextMeasure.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace talvo::report {

namespace {

std::vector<SectionHeights> HeightsOf(const Report& report) {
    std::vector<SectionHeights> heights;
    heights.reserve(report.sections.size());
    for (const Section& section : report.sections) {
        SectionHeights h{section.title.height, section.pageHeader.height, {}};
        h.details.reserve(section.details.size());
        for (const Band& band : section.details) h.details.push_back(band.height);
        heights.push_back(std::move(h));
    }
    return heights;
}

const Band& BandOf(const Section& section, const PlacedBand& placed) {
    switch (placed.kind) {
        case BandKind::Title:
            return section.title;
        case BandKind::PageHeader:
            return section.pageHeader;
        case BandKind::Detail:
            break;
    }
    return section.details.at(static_cast<std::size_t>(placed.detail));
}

QString PageText(const TextItem& item, const QString& line, int page, int pageCount) {
    return item.pageNumbered ? line.arg(QString::number(page + 1), QString::number(pageCount))
                             : line;
}

struct ItemPainter {
    QPainter& painter;
    int page;
    int pageCount;
    double deviceDpiY;

    void operator()(const TextItem& item) const {
        QFont font = item.font;
        // The painter is scaled to report units already; undo the device's
        // own point-to-pixel scaling so a point stays 96/72 units.
        font.setPointSizeF(item.font.pointSizeF() * kUnitsPerInch / deviceDpiY);
        painter.setFont(font);
        const double lineHeight = LineHeight(item.font);
        const Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < item.lines.size(); ++i) {
            const QRectF lineBox(item.box.left(), item.box.top() + i * lineHeight, item.box.width(),
                                 lineHeight);
            painter.drawText(lineBox, (horizontal | Qt::AlignTop).toInt() | Qt::TextSingleLine,
                             PageText(item, item.lines[i], page, pageCount));
        }
    }
    void operator()(const PictureItem& item) const {
        if (!item.picture.isNull()) painter.drawImage(item.box, item.picture);
    }
    void operator()(const RuleItem& item) const {
        painter.setPen(QPen(Qt::black, item.thickness));
        painter.drawLine(item.line);
    }
};

void PaintBand(QPainter& painter, const Band& band, QPointF origin, const ItemPainter& items) {
    painter.save();
    painter.translate(origin);
    painter.setClipRect(QRectF(-1, -1, 1e6, band.height + 2));
    for (const PictureItem& item : band.pictures) items(item);
    for (const RuleItem& item : band.rules) items(item);
    for (const TextItem& item : band.texts) items(item);
    painter.restore();
}

// A band taller than `room` as pieces that each fit in it, cut between
// text lines: every line is printed once, on the piece where it fits whole
// (a 3000-line cell goes on over as many pages as it takes instead of being
// cut at the foot of the first). Pictures and rules go with the piece their
// top falls in.
std::vector<Band> SplitBand(const Band& band, double room) {
    if (band.height <= room || room <= 0) return {band};
    const std::size_t count = band.texts.size();
    std::vector<int> next(count, 0);
    std::vector<double> lineHeight(count);
    for (std::size_t i = 0; i < count; ++i) lineHeight[i] = LineHeight(band.texts[i].font);
    const auto lineTop = [&](std::size_t i, int line) {
        return band.texts[i].box.top() + line * lineHeight[i];
    };
    constexpr double kSlack = 0.01;
    std::vector<Band> pieces;
    double top = 0;
    for (;;) {
        const double cut = top + room;
        Band piece;
        for (std::size_t i = 0; i < count; ++i) {
            const TextItem& item = band.texts[i];
            const int first = next[i];
            int& line = next[i];
            // A line that starts at the piece's top is taken even when it is
            // taller than the room, so every piece moves on.
            while (line < item.lines.size() &&
                   (lineTop(i, line) + lineHeight[i] <= cut + kSlack ||
                    (line == first && lineTop(i, line) <= top + kSlack)))
                ++line;
            if (line == first) continue;
            TextItem part = item;
            part.lines = item.lines.mid(first, line - first);
            part.box = QRectF(item.box.left(), lineTop(i, first) - top, item.box.width(),
                              (line - first) * lineHeight[i]);
            piece.texts.push_back(std::move(part));
        }
        double nextTop = band.height;
        for (std::size_t i = 0; i < count; ++i)
            if (next[i] < band.texts[i].lines.size())
                nextTop = std::min(nextTop, lineTop(i, next[i]));
        const bool last = nextTop >= band.height;
        for (const PictureItem& picture : band.pictures)
            if (picture.box.top() >= top && (last || picture.box.top() < nextTop)) {
                PictureItem moved = picture;
                moved.box.translate(0, -top);
                piece.pictures.push_back(std::move(moved));
            }
        for (const RuleItem& rule : band.rules) {
            const double y = std::min(rule.line.y1(), rule.line.y2());
            if (y >= top && (last || y < nextTop)) {
                RuleItem moved = rule;
                moved.line.translate(0, -top);
                piece.rules.push_back(moved);
            }
        }
        piece.height = (last ? band.height : nextTop) - top;
        pieces.push_back(std::move(piece));
        if (last) return pieces;
        top = nextTop;
    }
}

// Detail bands taller than a page's room for them become pieces that fit.
Report WithTallDetailsSplit(Report report) {
    const PageGeometry page = A4Page(report.orientation);
    for (Section& section : report.sections) {
        const double room =
            page.bodyHeight() - report.pageFooter.height - section.pageHeader.height;
        if (std::none_of(section.details.begin(), section.details.end(),
                         [&](const Band& band) { return band.height > room; }))
            continue;
        std::vector<Band> details;
        details.reserve(section.details.size());
        for (const Band& band : section.details)
            for (Band& piece : SplitBand(band, room)) details.push_back(std::move(piece));
        section.details = std::move(details);
    }
    return report;
}

}  // namespace

PageGeometry A4Page(Orientation orientation) {
    constexpr double shortSide = 210 * kUnitsPerMillimetre;
    constexpr double longSide = 297 * kUnitsPerMillimetre;
    constexpr double margin = 10 * kUnitsPerMillimetre;
    return orientation == Orientation::Portrait ? PageGeometry{shortSide, longSide, margin}
                                                : PageGeometry{longSide, shortSide, margin};
}

PagedReport::PagedReport(Report report)
    : report_(WithTallDetailsSplit(std::move(report))),
      geometry_(A4Page(report_.orientation)),
      pages_(Paginate(HeightsOf(report_), geometry_.bodyHeight() - report_.pageFooter.height)) {}

void PagedReport::paintPage(int page, QPainter& painter) const {
    renderPage(page, painter, *painter.device());
}

void PagedReport::renderPage(int page, QPainter& painter, const QPaintDevice& device) const {
    const PageLayout& layout = pages_.at(static_cast<std::size_t>(page));
    const Section& section = report_.sections.at(static_cast<std::size_t>(layout.section));
    painter.save();
    const double dpiY = device.logicalDpiY();
    painter.scale(device.logicalDpiX() / kUnitsPerInch, dpiY / kUnitsPerInch);
    painter.setPen(Qt::black);
    const ItemPainter items{painter, page, pageCount(), dpiY};
    const double margin = geometry_.margin;
    for (const PlacedBand& placed : layout.bands)
        PaintBand(painter, BandOf(section, placed), QPointF(margin, margin + placed.top), items);
    PaintBand(painter, report_.pageFooter,
              QPointF(margin, geometry_.height - margin - report_.pageFooter.height), items);
    painter.restore();
}

QStringList PageTexts(const PagedReport& paged, int page) {
    QStringList texts;
    const PageLayout& layout = paged.pages().at(static_cast<std::size_t>(page));
    const Section& section = paged.report().sections.at(static_cast<std::size_t>(layout.section));
    auto collect = [&](const Band& band) {
        for (const TextItem& text : band.texts)
            for (const QString& line : text.lines)
                texts << PageText(text, line, page, paged.pageCount());
    };
    for (const PlacedBand& placed : layout.bands) collect(BandOf(section, placed));
    collect(paged.report().pageFooter);
    return texts;
}

}  // namespace talvo::report
