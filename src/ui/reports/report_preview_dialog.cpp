#include "ui/reports/report_preview_dialog.hpp"

#include "ui/reports/report_printer.hpp"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zelvo::ui {

namespace {

constexpr std::array<double, 5> kZoom = {1.0, 1.5, 2.0, 3.0, 4.0};
constexpr int kMargin = 16;  // around the pages, in screen pixels
constexpr int kSpacing = 16; // between two pages

} // namespace

// The pages themselves: white sheets on grey, scaled to fit the widget.
class PreviewPages : public QWidget {
public:
    PreviewPages(ReportPrinter& printer, reports::Resolution resolution, QWidget* parent)
        : QWidget(parent), printer_(printer), resolution_(resolution) {
        setObjectName(QStringLiteral("previewPages"));
        setAutoFillBackground(false);
    }

    void showPages(int first, int count) {
        first_ = first;
        count_ = count;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        // Lines of one printer pixel stay visible at the reduced size only when not smoothed.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

        const double pageW = kPageWidthInches * resolution_.x;
        const double pageH = kPageHeightInches * resolution_.y;
        const double availW = width() - 2.0 * kMargin - (count_ - 1) * kSpacing;
        const double availH = height() - 2.0 * kMargin;
        const double scale = std::max(0.01, std::min(availW / (count_ * pageW), availH / pageH));
        const double shownW = pageW * scale;
        const double shownH = pageH * scale;
        const double totalW = count_ * shownW + (count_ - 1) * kSpacing;
        double x = (width() - totalW) / 2;
        const double y = (height() - shownH) / 2;

        for (int i = 0; i < count_; ++i) {
            const QRectF sheet(x, y, shownW, shownH);
            painter.fillRect(sheet.translated(4, 4), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            painter.save();
            painter.setClipRect(sheet);
            painter.translate(x, y);
            painter.scale(scale, scale);
            printer_.drawPage(painter, first_ + i, resolution_);
            painter.restore();
            x += shownW + kSpacing;
        }
    }

private:
    ReportPrinter& printer_;
    reports::Resolution resolution_;
    int first_ = 1;
    int count_ = 1;
};

ReportPreviewDialog::ReportPreviewDialog(ReportPrinter& printer, reports::Resolution resolution,
                                         QWidget* parent)
    : QDialog(parent), printer_(printer), resolution_(resolution) {
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    pageCount_ = printer_.pageCountAt(resolution_);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("previewToolBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Page turning and zoom show as symbols, with their names as tooltips, so that the bar
    // fits a small window.
    auto symbol = [tools](QAction* action, QStyle::StandardPixmap pixmap) {
        action->setIcon(tools->style()->standardIcon(pixmap));
        action->setToolTip(action->text());
        if (auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };

    QAction* print = tools->addAction(QStringLiteral("Drucken..."));
    print->setObjectName(QStringLiteral("previewPrintAction"));
    connect(print, &QAction::triggered, this, [this] {
        if (print_)
            print_(this);
    });
    QAction* pdf = tools->addAction(QStringLiteral("Als PDF speichern…"));
    pdf->setObjectName(QStringLiteral("previewPdfAction"));
    connect(pdf, &QAction::triggered, this, [this] {
        if (pdf_)
            pdf_(this);
    });
    tools->addSeparator();

    previous_ = tools->addAction(QStringLiteral("Vorherige Seite"));
    previous_->setObjectName(QStringLiteral("previousPageAction"));
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    connect(previous_, &QAction::triggered, this, &ReportPreviewDialog::previousPage);
    symbol(previous_, QStyle::SP_ArrowLeft);
    next_ = tools->addAction(QStringLiteral("Nächste Seite"));
    next_->setObjectName(QStringLiteral("nextPageAction"));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    connect(next_, &QAction::triggered, this, &ReportPreviewDialog::nextPage);
    symbol(next_, QStyle::SP_ArrowRight);
    pageLabel_ = new QLabel(tools);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    tools->addWidget(pageLabel_);
    tools->addSeparator();

    onePage_ = tools->addAction(QStringLiteral("Eine Seite"));
    onePage_->setObjectName(QStringLiteral("onePageAction"));
    connect(onePage_, &QAction::triggered, this, [this] { setTwoPages(!twoPages_); });
    zoomIn_ = tools->addAction(QStringLiteral("+"));
    zoomIn_->setToolTip(QStringLiteral("Vergrößern"));
    zoomIn_->setObjectName(QStringLiteral("zoomInAction"));
    zoomIn_->setShortcut(QKeySequence::ZoomIn);
    connect(zoomIn_, &QAction::triggered, this, &ReportPreviewDialog::zoomIn);
    zoomOut_ = tools->addAction(QStringLiteral("−"));
    zoomOut_->setToolTip(QStringLiteral("Verkleinern"));
    zoomOut_->setObjectName(QStringLiteral("zoomOutAction"));
    zoomOut_->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut_, &QAction::triggered, this, &ReportPreviewDialog::zoomOut);
    tools->addSeparator();
    QAction* close = tools->addAction(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("closePreviewAction"));
    connect(close, &QAction::triggered, this, &QDialog::reject);

    pages_ = new PreviewPages(printer_, resolution_, this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("previewScrollArea"));
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(pages_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(scroll_, 1);

    QSize size(900, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    updateState();
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

int ReportPreviewDialog::pagesShown() const {
    return twoPages_ && pageCount_ >= 2 ? 2 : 1;
}

void ReportPreviewDialog::nextPage() {
    if (firstPage_ + pagesShown() - 1 < pageCount_)
        ++firstPage_;
    updateState();
}

void ReportPreviewDialog::previousPage() {
    if (firstPage_ > 1)
        --firstPage_;
    updateState();
}

void ReportPreviewDialog::setTwoPages(bool on) {
    twoPages_ = on;
    firstPage_ = std::min(firstPage_, std::max(1, pageCount_ - pagesShown() + 1));
    updateState();
}

void ReportPreviewDialog::zoomIn() {
    zoomStep_ = std::min<int>(zoomStep_ + 1, static_cast<int>(kZoom.size()) - 1);
    applyZoom();
    updateState();
}

void ReportPreviewDialog::zoomOut() {
    zoomStep_ = std::max(zoomStep_ - 1, 0);
    applyZoom();
    updateState();
}

void ReportPreviewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    applyZoom();
}

void ReportPreviewDialog::applyZoom() {
    const double zoom = kZoom[static_cast<std::size_t>(zoomStep_)];
    if (zoomStep_ == 0) {
        scroll_->setWidgetResizable(true);
        return;
    }
    scroll_->setWidgetResizable(false);
    const QSize view = scroll_->viewport()->size();
    pages_->resize(static_cast<int>(view.width() * zoom), static_cast<int>(view.height() * zoom));
}

void ReportPreviewDialog::updateState() {
    const int shown = pagesShown();
    pages_->showPages(firstPage_, shown);
    if (shown == 2)
        pageLabel_->setText(QStringLiteral("Seiten %1–%2 von %3")
                                .arg(firstPage_)
                                .arg(firstPage_ + 1)
                                .arg(pageCount_));
    else
        pageLabel_->setText(QStringLiteral("Seite %1 von %2").arg(firstPage_).arg(pageCount_));
    previous_->setEnabled(firstPage_ > 1);
    next_->setEnabled(firstPage_ + shown - 1 < pageCount_);
    onePage_->setText(twoPages_ ? QStringLiteral("Eine Seite") : QStringLiteral("Zwei Seiten"));
    onePage_->setEnabled(pageCount_ >= 2);
    zoomIn_->setEnabled(zoomStep_ + 1 < static_cast<int>(kZoom.size()));
    zoomOut_->setEnabled(zoomStep_ > 0);
}

} // namespace zelvo::ui
