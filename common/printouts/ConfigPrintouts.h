#pragma once

// The printouts of a configuration image: one table per section, in the
// layout the console has always printed (A4 landscape), built from the
// image and the customer header. Shared by the console and talvo-cli.

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/helpers/PrintSettings.h"
#include "common/report/TableReport.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace talvo::printouts {

using TextLookup = std::function<QString(int number)>;

// The sections that print, numbered as the page tree's nodes.
enum class PrintSection : int {
    Expansions = 2,
    Modules = 3,
    PowerStations = 4,
    RemoteModules = 5,
    Zones = 6,
    Outputs = 7,
    Panel = 8,
};

// Every section in tree order.
[[nodiscard]] const std::vector<PrintSection>& AllPrintSections();

// Power stations and remote modules exist on the 8/24-zone model only.
[[nodiscard]] bool PrintsOnModel(PrintSection section, std::uint8_t tipoCentrale);

// The section named by its number ("6") or its English key ("zones").
[[nodiscard]] std::optional<PrintSection> PrintSectionFromName(const QString& name);

// Widens each column to the longest word of its heading, so a heading wraps
// only between words; a table then wider than `bodyWidth` takes the excess
// from the columns wider than their heading needs.
void FitColumnsToHeadings(report::TableRecords& table, double bodyWidth);

// The header and line records of one section. `locale` gives the panel
// date's short format and the time separator.
[[nodiscard]] report::TableRecords SectionRecords(PrintSection section,
                                                  const config::Tag_Cliente& cliente,
                                                  const config::Tag_GlobalBuffer& image,
                                                  const TextLookup& text,
                                                  const QLocale& locale = QLocale());

// The frame of every console printout: the logo, the customer box (code, a
// blank and name; address; town; telephone), the installer box from the
// print settings, the date and time of printing and the page number.
[[nodiscard]] report::ReportFrame ConsoleReportFrame(const config::Tag_Cliente& cliente,
                                                     const Tag_ImpStampa& settings,
                                                     const QImage& logo, const QDateTime& printedAt,
                                                     const TextLookup& text,
                                                     const QLocale& locale = QLocale());

// The sections' tables, each from a new page, their columns fitted to their
// headings (FitColumnsToHeadings), ready to lay out.
[[nodiscard]] report::Report ConfigurationReport(const std::vector<PrintSection>& sections,
                                                 const config::Tag_Cliente& cliente,
                                                 const config::Tag_GlobalBuffer& image,
                                                 const report::ReportFrame& frame,
                                                 const TextLookup& text,
                                                 const QLocale& locale = QLocale());

}  // namespace talvo::printouts
