#include "common/widgets/ReportPreview.h"

#include "common/platform/Dialogs.h"
#include "common/report/PdfExport.h"
#include "common/report/PrintReport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace talvo {

namespace {

constexpr double kMinimumZoom = 0.25;
constexpr double kMaximumZoom = 4.0;
constexpr double kZoomStep = 1.25;

// One page, drawn at the preview's zoom on white paper.
class PageView final : public QWidget {
public:
    PageView(const report::PagedReport& report, const int& page, const double& zoom,
             QWidget* parent)
        : QWidget(parent), report_(report), page_(page), zoom_(zoom) {
        updateSize();
    }

    void updateSize() {
        const report::PageGeometry& page = report_.geometry();
        const double scale = zoom_ * logicalDpiX() / report::kUnitsPerInch;
        setFixedSize(static_cast<int>(page.width * scale), static_cast<int>(page.height * scale));
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (report_.pageCount() == 0) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(zoom_, zoom_);
        report_.renderPage(page_, painter, *this);
    }

private:
    const report::PagedReport& report_;
    const int& page_;
    const double& zoom_;
};

QToolButton* ToolButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    return button;
}

}  // namespace

ReportPreview::ReportPreview(report::PagedReport report, ReportPreviewTexts texts, Dialogs& dialogs,
                             QWidget* parent)
    : QDialog(parent), report_(std::move(report)), texts_(std::move(texts)), dialogs_(dialogs) {
    setWindowTitle(texts_.caption);
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    choosePdfPath = [this] {
        QFileDialog dialog(this, texts_.exportPdf, QString(), texts_.pdfFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog adds the suffix before it asks about overwriting, so
        // the question is about the file that will be written.
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };

    firstButton_ = ToolButton(QStringLiteral("|<"), this);
    previousButton_ = ToolButton(QStringLiteral("<"), this);
    nextButton_ = ToolButton(QStringLiteral(">"), this);
    lastButton_ = ToolButton(QStringLiteral(">|"), this);
    firstButton_->setToolTip(texts_.firstPage);
    previousButton_->setToolTip(texts_.previousPage);
    nextButton_->setToolTip(texts_.nextPage);
    lastButton_->setToolTip(texts_.lastPage);
    auto* zoomOut = ToolButton(QStringLiteral("-"), this);
    auto* zoomIn = ToolButton(QStringLiteral("+"), this);
    zoomOut->setToolTip(texts_.zoomOut);
    zoomIn->setToolTip(texts_.zoomIn);
    pageLabel_ = new QLabel(this);
    auto* printButton = new QPushButton(texts_.print, this);
    auto* pdfButton = new QPushButton(texts_.exportPdf, this);
    auto* closeButton = new QPushButton(texts_.close, this);

    auto* tools = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             firstButton_, previousButton_, pageLabel_, nextButton_, lastButton_, zoomOut, zoomIn})
        tools->addWidget(widget);
    tools->addStretch();
    tools->addWidget(printButton);
    tools->addWidget(pdfButton);
    tools->addWidget(closeButton);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageView_ = new PageView(report_, page_, zoom_, scroll_);
    scroll_->setWidget(pageView_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(scroll_, 1);
    resize(900, 700);

    connect(firstButton_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(previousButton_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(lastButton_, &QToolButton::clicked, this,
            [this] { showPage(report_.pageCount() - 1); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { setZoom(zoom_ * kZoomStep); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { setZoom(zoom_ / kZoomStep); });
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::exportPdf);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    updateControls();
}

QString ReportPreview::pageLabelText() const { return pageLabel_->text(); }

void ReportPreview::showPage(int page) {
    page_ = std::clamp(page, 0, std::max(0, report_.pageCount() - 1));
    updateControls();
}

void ReportPreview::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    static_cast<PageView*>(pageView_)->updateSize();
}

void ReportPreview::fitPageToView() {
    const report::PageGeometry& page = report_.geometry();
    const double unitsToPixels = pageView_->logicalDpiX() / report::kUnitsPerInch;
    const QSize view = scroll_->maximumViewportSize();
    if (page.width <= 0 || page.height <= 0 || view.isEmpty()) return;
    setZoom(std::min(view.width() / (page.width * unitsToPixels),
                     view.height() / (page.height * unitsToPixels)));
}

QSize ReportPreview::pageViewSize() const { return pageView_->size(); }

QSize ReportPreview::viewSize() const { return scroll_->maximumViewportSize(); }

void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first look shows a whole page, whatever the window's size; the
    // zoom buttons take it from there.
    if (fittedOnce_) return;
    fittedOnce_ = true;
    fitPageToView();
}

void ReportPreview::updateControls() {
    const int last = report_.pageCount() - 1;
    pageLabel_->setText(
        texts_.pageOf.arg(QString::number(page_ + 1), QString::number(report_.pageCount())));
    firstButton_->setEnabled(page_ > 0);
    previousButton_->setEnabled(page_ > 0);
    nextButton_->setEnabled(page_ < last);
    lastButton_->setEnabled(page_ < last);
    pageView_->update();
}

void ReportPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!choosePrinter(printer)) return;
    if (!report::PrintReport(report_, printer, progress))
        // A program without its own text still hears of the failure.
        dialogs_.showMessage(
            texts_.printFailed.isEmpty()
                ? QStringLiteral("Printing on %1 failed.").arg(printer.printerName())
                : texts_.printFailed,
            MessageKind::Error, MessageButtons::Ok, 0);
}

void ReportPreview::exportPdf() {
    const QString path = WithPdfSuffix(choosePdfPath());
    if (path.isEmpty()) return;
    QString error;
    if (!report::ExportPdf(report_, path, &error))
        dialogs_.showMessage(texts_.pdfFailed.arg(path, error), MessageKind::Error,
                             MessageButtons::Ok, 0);
}

QString WithPdfSuffix(const QString& path) {
    if (path.isEmpty() || path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return path;
    return path + QStringLiteral(".pdf");
}

bool PrintWithoutPreview(const report::PagedReport& report, QPrinter& printer,
                         ProgressSink& progress) {
    printer.setFullPage(true);
    return report::PrintReport(report, printer, &progress);
}

}  // namespace talvo
