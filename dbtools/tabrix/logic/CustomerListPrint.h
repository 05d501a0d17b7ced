#pragma once

#include "dbtools/tabrix/logic/CustomerListing.h"

#include "common/helpers/PrintSettings.h"
#include "common/report/ReportModel.h"
#include "common/report/TableReport.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

namespace talvo::tabrix {

class TabrixTexts;

// The captions of the printed customer list: the title and the list's
// column captions.
struct CustomerListCaptions {
    QString title;
    QString code;
    QString name;
    QString town;
    QString telephone;
    QString model;
};
[[nodiscard]] CustomerListCaptions CustomerListCaptionsOf(const TabrixTexts& texts);

// The list as the table printout's records, held in memory: a running
// number (right-aligned in five characters, fixed pitch) and code, name,
// town, telephone and model of every listed customer in list order, ticked
// or not.
[[nodiscard]] report::TableRecords CustomerListRecords(const std::vector<ListedCustomer>& customers,
                                                       const CustomerListCaptions& captions);

// What surrounds the list: A4 portrait, the manager's logo at the top left,
// the installer's lines and picture at the top right, page number, printing
// time and the title at the foot.
struct CustomerListPage {
    Tag_ImpStampa installer;
    QImage logo;
    QDateTime printedAt;
    QString printedAtFormat;  // %1 the time
    QString pageFormat;       // %1 page, %2 page count
};
[[nodiscard]] report::Report CustomerListReport(const std::vector<ListedCustomer>& customers,
                                                const CustomerListCaptions& captions,
                                                const CustomerListPage& page);

// The print header of the manager: Software\Wendle, section User, and the
// console's header (ReadConsolePrintHeader) for every value that lacks.
[[nodiscard]] Tag_ImpStampa ReadTabrixPrintHeader();

}  // namespace talvo::tabrix
