#pragma once

#include <QString>
#include <QStringList>

namespace talvo::monitor {

// Numbers of the .ln6 texts of the log viewer, the archive window, its
// printout and the print set-up.
namespace log_text {
inline constexpr int kReportTitle = 145;
inline constexpr int kPanelLabel = 146;
inline constexpr int kFromLabel = 147;
inline constexpr int kToLabel = 148;
inline constexpr int kCriteriaTitle = 149;
inline constexpr int kQuery = 150;
inline constexpr int kPrint = 151;
inline constexpr int kArchiveCaption = 152;
inline constexpr int kAllPanels = 153;
inline constexpr int kClose = 154;
inline constexpr int kDeleteAllQuestion = 198;
inline constexpr int kDelete = 199;
inline constexpr int kPrintSetup = 1000;
inline constexpr int kFirstHeaderLine = 1002;  // 1002..1005: name, address, telephone, mobile
inline constexpr int kChoosePicture = 1006;
inline constexpr int kViewerCaption = 2000;
inline constexpr int kFirstViewerHeading = 2001;  // 2001..2004: number, time, event, detail
inline constexpr int kArchiveRows = 2005;

inline constexpr int kReadEndedEarly = 6401;  // %1 events read
inline constexpr int kArchiveFailed = 6402;   // %1 reason
inline constexpr int kArchivedCount = 6403;   // %1 records appended
inline constexpr int kPreviewCaption = 6404;  // 6404..6416: the preview window
inline constexpr int kFirstPage = 6405;
inline constexpr int kPreviousPage = 6406;
inline constexpr int kNextPage = 6407;
inline constexpr int kLastPage = 6408;
inline constexpr int kZoomIn = 6409;
inline constexpr int kZoomOut = 6410;
inline constexpr int kPageOf = 6411;  // %1 page, %2 page count
inline constexpr int kPreviewPrint = 6412;
inline constexpr int kExportPdf = 6413;
inline constexpr int kPreviewClose = 6414;
inline constexpr int kPdfFilter = 6415;
inline constexpr int kPdfFailed = 6416;          // %1 path, %2 reason
inline constexpr int kArchiveUnreadable = 6417;  // %1 reason
inline constexpr int kDeleted = 6418;            // %1 removed, %2 kept
inline constexpr int kDeleteFailed = 6419;       // %1 reason
inline constexpr int kHeaderNotSaved = 6420;     // %1 reason
inline constexpr int kPictureNotLoaded = 6421;   // %1 path
inline constexpr int kRecordsFound = 6422;       // %1 records
inline constexpr int kOk = 6423;
inline constexpr int kCancel = 6424;
inline constexpr int kPrintedAt = 6425;  // %1 date and time
inline constexpr int kPrintFailed = 6426;
inline constexpr int kDeleteCountQuestion = 6427;  // %1 records to remove (count forms)
inline constexpr int kLogEmpty = 6428;             // a whole read that found no event
}  // namespace log_text

// A text that depends on a count: its forms are separated by "|", either
// "one|more" or "none|one|more"; a text without "|" serves every count.
// %1 is the count.
[[nodiscard]] inline QString CountText(const QString& text, qint64 count) {
    const QStringList forms = text.split(QLatin1Char('|'));
    qsizetype form = forms.size() - 1;
    if (forms.size() == 2 && count == 1) form = 0;
    if (forms.size() >= 3) form = count == 0 ? 0 : count == 1 ? 1 : 2;
    const QString& chosen = forms.at(form);
    return chosen.contains(QLatin1String("%1")) ? chosen.arg(count) : chosen;
}

}  // namespace talvo::monitor
