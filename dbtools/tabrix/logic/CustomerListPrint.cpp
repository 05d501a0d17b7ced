#include "dbtools/tabrix/logic/CustomerListPrint.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/helpers/PrintHeaderSettings.h"
#include "common/platform/LayeredSettings.h"
#include "common/report/InstallerPicture.h"

#include <QLocale>

namespace talvo::tabrix {
namespace {

// Column widths of the list in report units, the number column first.
constexpr int kNumberWidth = 40;
constexpr int kCodeWidth = 40;
constexpr int kNameWidth = 200;
constexpr int kTownWidth = 160;
constexpr int kTelephoneWidth = 100;
constexpr int kModelWidth = 140;
// The number is printed right-aligned in this many characters.
constexpr int kNumberDigits = 5;

const QString kHeaderKey = QStringLiteral("Software\\Wendle");

}  // namespace

CustomerListCaptions CustomerListCaptionsOf(const TabrixTexts& texts) {
    return {texts.text(TabrixText::CustomerListTitle, QStringLiteral("Customer list")),
            texts.text(TabrixText::ColumnCode, QStringLiteral("Code")),
            texts.text(TabrixText::ColumnName, QStringLiteral("Name")),
            texts.text(TabrixText::ColumnTown, QStringLiteral("Town")),
            texts.text(TabrixText::ColumnTelephone, QStringLiteral("Telephone")),
            texts.text(TabrixText::ColumnModel, QStringLiteral("Model"))};
}

report::TableRecords CustomerListRecords(const std::vector<ListedCustomer>& customers,
                                         const CustomerListCaptions& captions) {
    report::TableRecords table;
    table.title = captions.title;
    table.columns = {{QStringLiteral("**"), kNumberWidth},  {captions.code, kCodeWidth},
                     {captions.name, kNameWidth},           {captions.town, kTownWidth},
                     {captions.telephone, kTelephoneWidth}, {captions.model, kModelWidth}};
    table.lines.reserve(customers.size());
    int number = 0;
    for (const ListedCustomer& customer : customers) {
        ++number;
        table.lines.push_back(
            {QString::number(number).rightJustified(kNumberDigits, QLatin1Char(' ')), customer.code,
             customer.name, customer.town, customer.telephone, customer.modelName});
    }
    return table;
}

report::Report CustomerListReport(const std::vector<ListedCustomer>& customers,
                                  const CustomerListCaptions& captions,
                                  const CustomerListPage& page) {
    report::ReportFrame frame;
    frame.orientation = report::Orientation::Portrait;
    frame.logo = page.logo;
    frame.installerLines = InstallerLines(page.installer);
    // Empty lines would only push the others down.
    frame.installerLines.removeAll(QString());
    frame.installerPicture = report::InstallerPicture(page.installer);
    frame.installerPictureSize = QSizeF(page.installer.BitMap.W, page.installer.BitMap.H);
    const QString printedAt = QLocale().toString(page.printedAt, QLocale::ShortFormat);
    frame.printedAt = page.printedAtFormat.contains(QStringLiteral("%1"))
                          ? page.printedAtFormat.arg(printedAt)
                          : printedAt;
    frame.pageFormat = page.pageFormat;
    frame.titleInFooter = true;
    return report::BuildTableReport({CustomerListRecords(customers, captions)}, frame);
}

Tag_ImpStampa ReadTabrixPrintHeader() {
    // The installer sets the header in the console; a value in the manager's
    // own key, where one was ever written, goes first.
    return ReadPrintHeader(LayeredSettings({kHeaderKey, {}}), UserPrintHeaderKeys(),
                           ReadConsolePrintHeader());
}

}  // namespace talvo::tabrix
