#pragma once

// The print preview over a laid-out report: page navigation, zoom, Print
// (through the printer dialog) and Export PDF. What it shows is what the
// printer and the PDF get: all three paint the same PagedReport.

#include "common/report/PagedReport.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace talvo {

class Dialogs;
class ProgressSink;

struct ReportPreviewTexts {
    QString caption;
    QString firstPage;
    QString previousPage;
    QString nextPage;
    QString lastPage;
    QString zoomIn;
    QString zoomOut;
    QString pageOf;  // %1 page, %2 page count
    QString print;
    QString exportPdf;
    QString close;
    QString pdfFilter;
    QString pdfFailed;  // %1 path, %2 reason
    QString printFailed;
};

class ReportPreview : public QDialog {
    Q_OBJECT

public:
    ReportPreview(report::PagedReport report, ReportPreviewTexts texts, Dialogs& dialogs,
                  QWidget* parent = nullptr);

    [[nodiscard]] const report::PagedReport& report() const { return report_; }
    [[nodiscard]] int currentPage() const { return page_; }
    [[nodiscard]] double zoom() const { return zoom_; }
    [[nodiscard]] QString pageLabelText() const;

    void showPage(int page);
    void setZoom(double zoom);
    // The zoom at which a whole page fits the view; the preview opens with it.
    void fitPageToView();
    [[nodiscard]] QSize pageViewSize() const;
    [[nodiscard]] QSize viewSize() const;

    // How the printer and the PDF file are chosen; by default the printer
    // dialog and the save-file dialog. False or empty: the user cancelled.
    // A file name without ".pdf" gets it before the file is written.
    std::function<bool(QPrinter& printer)> choosePrinter;
    std::function<QString()> choosePdfPath;
    // The progress window Print follows page by page; none: no window.
    ProgressSink* progress = nullptr;

public slots:
    void print();
    void exportPdf();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateControls();

    report::PagedReport report_;
    ReportPreviewTexts texts_;
    Dialogs& dialogs_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool fittedOnce_ = false;
    QWidget* pageView_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QToolButton* firstButton_ = nullptr;
    QToolButton* previousButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QToolButton* lastButton_ = nullptr;
};

// `path` with ".pdf" added when it does not end so (in any case); empty
// stays empty.
[[nodiscard]] QString WithPdfSuffix(const QString& path);

// Prints every page on `printer` without a preview, the progress window
// following page by page. False when the printer cannot be painted on.
bool PrintWithoutPreview(const report::PagedReport& report, QPrinter& printer,
                         ProgressSink& progress);

}  // namespace talvo
