#pragma once

// A table printed from a header record (title, column headings and widths)
// and line records (cells), with the conventions the printouts share:
// - a heading starting with "**", "***" or "****" loses the stars and prints
//   its column's cells in Courier New 8, 7 or 6 (fixed pitch); other cells
//   print in Arial 8;
// - a line whose first cell is "__" prints a rule instead of its cells;
// - a line whose first cell is "&&" prints nothing and starts a new page
//   titled with its second cell;
// - headings and cells wider than their column wrap and grow their band.

#include "common/report/ReportModel.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::report {

inline constexpr QLatin1StringView kRuleCell{"__"};
inline constexpr QLatin1StringView kNewTitleCell{"&&"};
// Report units between two columns.
inline constexpr double kTableColumnGap = 10;

struct TableColumn {
    QString heading;
    int width = 0;  // report units

    friend bool operator==(const TableColumn&, const TableColumn&) = default;
};

struct TableRecords {
    QString title;
    std::vector<TableColumn> columns;
    std::vector<QStringList> lines;  // cells by column; missing cells are empty
};

// What surrounds the tables on every printout.
struct ReportFrame {
    Orientation orientation = Orientation::Portrait;
    QImage logo;                  // top left
    QStringList customerLines;    // under the title; none: no box
    QStringList installerLines;   // top right
    QImage installerPicture;      // beside the installer's lines, when not null
    QSizeF installerPictureSize;  // width × height it is stretched to
    QString printedAt;            // foot left
    QString pageFormat;           // foot right, %1 page number, %2 page count
    bool titleInFooter = false;   // the table's title at the foot too
};

// One section per table and per "&&" line; every section starts a page.
[[nodiscard]] Report BuildTableReport(const std::vector<TableRecords>& tables,
                                      const ReportFrame& frame);

// The column's font and the heading as printed, by the stars rule.
struct ColumnStyle {
    QString heading;
    QFont cellFont;
    bool fixedPitch = false;
};
[[nodiscard]] ColumnStyle StyleOfColumn(const QString& heading);

// The font the column headings print in.
[[nodiscard]] QFont HeadingFont();

}  // namespace talvo::report
