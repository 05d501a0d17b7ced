#include "common/report/TableReport.h"

#include "common/report/TextMeasure.h"

#include <algorithm>
#include <array>

namespace talvo::report {

namespace {

constexpr double kColumnGap = kTableColumnGap;
constexpr double kDetailHeight = 17;
constexpr double kCellHeight = 15;
constexpr double kCellPoints = 8;
constexpr double kTitlePoints = 14;
constexpr double kLogoWidth = 100;
constexpr double kLogoHeight = 60;
constexpr double kBoxGap = 6;
constexpr double kFooterHeight = 22;

const QString kSans = QStringLiteral("Arial");
const QString kFixed = QStringLiteral("Courier New");

QString CellOf(const QStringList& cells, int column) {
    return column < cells.size() ? cells[column] : QString();
}

// Text wrapped into `box`'s width, the box grown to the lines it takes.
TextItem Text(const QString& text, const QFont& font, QRectF box,
              Qt::Alignment alignment = Qt::AlignLeft, bool keepLeadingBlanks = false) {
    TextItem item;
    item.box = box;
    item.lines = WrapText(text, font, box.width(), keepLeadingBlanks);
    item.font = font;
    item.alignment = alignment;
    item.box.setHeight(std::max(box.height(), item.lines.size() * LineHeight(font)));
    return item;
}

// One unwrapped line (footers): the text may hold page-number placeholders
// and must stay whole.
TextItem Line(const QString& text, QRectF box, Qt::Alignment alignment, bool pageNumbered = false) {
    TextItem item;
    item.box = box;
    item.lines.append(text);
    item.font = ReportFont(kSans, kCellPoints);
    item.alignment = alignment;
    item.pageNumbered = pageNumbered;
    return item;
}

double TableWidth(const std::vector<TableColumn>& columns) {
    double width = 0;
    for (const TableColumn& column : columns) width += std::max(column.width, 0) + kColumnGap;
    return std::max(0.0, width - kColumnGap);
}

// Logo, title, customer box at the left; installer box and picture at the
// right; a rule under them.
Band TitleBand(const QString& title, const ReportFrame& frame, double bodyWidth) {
    Band band;
    double bottom = 0;
    double left = 0;
    if (!frame.logo.isNull()) {
        band.pictures.push_back(PictureItem{QRectF(0, 0, kLogoWidth, kLogoHeight), frame.logo});
        bottom = kLogoHeight;
        left = kLogoWidth + kColumnGap;
    }
    const double half = bodyWidth / 2;
    TextItem titleItem =
        Text(title, ReportFont(kSans, kTitlePoints, true), QRectF(left, 0, half - left, 0));
    double leftBottom = titleItem.box.bottom();
    band.texts.push_back(std::move(titleItem));
    if (!frame.customerLines.isEmpty()) {
        TextItem customer =
            Text(frame.customerLines.join(QLatin1Char('\n')), ReportFont(kSans, kCellPoints),
                 QRectF(left, leftBottom + kBoxGap, half - left, 0));
        leftBottom = customer.box.bottom();
        band.texts.push_back(std::move(customer));
    }
    bottom = std::max(bottom, leftBottom);

    double pictureLeft = bodyWidth;
    if (!frame.installerPicture.isNull() && !frame.installerPictureSize.isEmpty()) {
        const QSizeF size = frame.installerPictureSize;
        pictureLeft = bodyWidth - size.width();
        band.pictures.push_back(
            PictureItem{QRectF(QPointF(pictureLeft, 0), size), frame.installerPicture});
        bottom = std::max(bottom, size.height());
    }
    if (!frame.installerLines.isEmpty()) {
        const double installerLeft = half + kColumnGap;
        TextItem installer = Text(
            frame.installerLines.join(QLatin1Char('\n')), ReportFont(kSans, kCellPoints),
            QRectF(installerLeft, 0, std::max(0.0, pictureLeft - kColumnGap - installerLeft), 0));
        bottom = std::max(bottom, installer.box.bottom());
        band.texts.push_back(std::move(installer));
    }
    band.height = bottom + 2 * kBoxGap;
    band.rules.push_back(RuleItem{QLineF(0, bottom + kBoxGap, bodyWidth, bottom + kBoxGap)});
    return band;
}

Band HeadingBand(const std::vector<ColumnStyle>& styles, const std::vector<TableColumn>& columns) {
    Band band;
    const QFont font = HeadingFont();
    double x = 0;
    double height = kCellHeight;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double width = std::max(columns[c].width, 0);
        if (width > 0) {
            TextItem heading = Text(styles[c].heading, font, QRectF(x, 0, width, kCellHeight));
            height = std::max(height, heading.box.height());
            band.texts.push_back(std::move(heading));
        }
        x += width + kColumnGap;
    }
    band.height = height + 4;
    band.rules.push_back(RuleItem{QLineF(0, height + 2, TableWidth(columns), height + 2)});
    return band;
}

Band DetailBand(const QStringList& cells, const std::vector<ColumnStyle>& styles,
                const std::vector<TableColumn>& columns) {
    Band band;
    if (CellOf(cells, 0) == kRuleCell) {
        band.height = kDetailHeight;
        band.rules.push_back(
            RuleItem{QLineF(0, kDetailHeight / 2, TableWidth(columns), kDetailHeight / 2)});
        return band;
    }
    double x = 0;
    double height = kCellHeight;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double width = std::max(columns[c].width, 0);
        const QString cell = CellOf(cells, static_cast<int>(c));
        if (width > 0 && !cell.isEmpty()) {
            // Fixed-pitch cells keep their padding, so padded numbers line up.
            TextItem item = Text(cell, styles[c].cellFont, QRectF(x, 0, width, kCellHeight),
                                 Qt::AlignLeft, styles[c].fixedPitch);
            height = std::max(height, item.box.height());
            band.texts.push_back(std::move(item));
        }
        x += width + kColumnGap;
    }
    band.height = height + (kDetailHeight - kCellHeight);
    return band;
}

Band FooterBand(const ReportFrame& frame, double bodyWidth) {
    Band band;
    band.height = kFooterHeight;
    band.rules.push_back(RuleItem{QLineF(0, 2, bodyWidth, 2)});
    const QRectF line(0, 6, bodyWidth, kFooterHeight - 6);
    band.texts.push_back(Line(frame.printedAt, line, Qt::AlignLeft));
    band.texts.push_back(Line(frame.pageFormat, line, Qt::AlignRight, true));
    return band;
}

void AddTitleToFooter(Band& footer, const QString& title, double bodyWidth) {
    const QRectF line(bodyWidth / 4, 6, bodyWidth / 2, kFooterHeight - 6);
    footer.texts.push_back(Line(title, line, Qt::AlignHCenter));
}

}  // namespace

QFont HeadingFont() { return ReportFont(kSans, kCellPoints, true); }

ColumnStyle StyleOfColumn(const QString& heading) {
    // Longest prefix first: "****" also starts with "**".
    static constexpr std::array<std::pair<int, double>, 3> kStars{{{4, 6.0}, {3, 7.0}, {2, 8.0}}};
    for (const auto& [stars, points] : kStars) {
        if (heading.startsWith(QString(stars, QLatin1Char('*'))))
            return {heading.mid(stars), ReportFont(kFixed, points, false, true), true};
    }
    return {heading, ReportFont(kSans, kCellPoints), false};
}

Report BuildTableReport(const std::vector<TableRecords>& tables, const ReportFrame& frame) {
    Report report;
    report.orientation = frame.orientation;
    const double bodyWidth = A4Page(frame.orientation).bodyWidth();
    report.pageFooter = FooterBand(frame, bodyWidth);
    for (const TableRecords& table : tables) {
        std::vector<ColumnStyle> styles;
        styles.reserve(table.columns.size());
        for (const TableColumn& column : table.columns)
            styles.push_back(StyleOfColumn(column.heading));
        const Band headings = HeadingBand(styles, table.columns);
        report.sections.push_back({TitleBand(table.title, frame, bodyWidth), headings, {}});
        for (const QStringList& cells : table.lines) {
            if (CellOf(cells, 0) == kNewTitleCell) {
                report.sections.push_back(
                    {TitleBand(CellOf(cells, 1), frame, bodyWidth), headings, {}});
                continue;
            }
            report.sections.back().details.push_back(DetailBand(cells, styles, table.columns));
        }
    }
    // The foot names one title; with several tables it names the first.
    if (frame.titleInFooter && !tables.empty())
        AddTitleToFooter(report.pageFooter, tables.front().title, bodyWidth);
    return report;
}

}  // namespace talvo::report
