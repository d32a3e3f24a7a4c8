#include "ui/reports/accessible_report_view.hpp"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <mutex>
#include <optional>

#include "reports/page_text.hpp"
#include "ui/platform/accessible_part.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/painter_canvas.hpp"

namespace zelvo::ui {
namespace {

class AccessibleReportView;

AccessibleReportView* viewInterface(const CZvView* view);

// One page of the report: its text is asked of the view's interface, which keeps the texts.
class AccessiblePage : public AccessiblePart, public QAccessibleTextInterface {
public:
    AccessiblePage(CZvView* view, int page) : AccessiblePart(view), page_(page) {}

    bool isValid() const override;
    QString text(QAccessible::Text t) const override {
        const QString all = pageText();
        switch (t) {
        case QAccessible::Name:
            return all.section(QLatin1Char('\n'), 0, 0);
        case QAccessible::Value:
            return all;
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The page's band of the canvas, where the view shows it now.
        const reports::Rect band = reports::pageBand(page_ + 1, view()->model().screen()).clip;
        const reports::ScrollPosition pos = view()->scrollPosition();
        const QRect r(band.left - pos.x, band.top - pos.y, band.width(), band.height());
        return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Section; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.multiLine = true;
        if (!isValid()) {
            s.invalid = true;
        } else if (!view()->isVisible()) {
            s.invisible = true;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // QAccessibleTextInterface: the page's text, read only, without a cursor of its own.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = pageText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(pageText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString pageText() const;
    CZvView* view() const { return static_cast<CZvView*>(owner()); }

    int page_;
};

class AccessibleReportView : public QAccessibleWidget {
public:
    explicit AccessibleReportView(CZvView* view) : QAccessibleWidget(view, QAccessible::Client) {}
    ~AccessibleReportView() override { reset(); }

    CZvView* view() const { return static_cast<CZvView*>(widget()); }

    const std::vector<QString>& pages() const {
        if (!pages_) {
            pages_.emplace();
            for (const std::string& page : reportPageTexts(*view())) {
                pages_->push_back(toQString(page));
            }
        }
        return *pages_;
    }

    void reset() {
        for (const QAccessible::Id id : std::as_const(pageIds_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        pageIds_.clear();
        pages_.reset();
    }

    // The view's own children (viewport, scroll bars) come first, then the pages.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(pages().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) {
            return QAccessibleWidget::child(index);
        }
        const int page = index - own;
        if (page >= static_cast<int>(pages().size())) {
            return nullptr;
        }
        if (const auto found = pageIds_.constFind(page); found != pageIds_.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* iface = new AccessiblePage(view(), page);
        pageIds_.insert(page, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = pageIds_.constBegin(); it != pageIds_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return QAccessibleWidget::childCount() + it.key();
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override {
        // Named by the report it shows: the first line of its first page.
        if (t == QAccessible::Name && view()->accessibleName().isEmpty() && !pages().empty()) {
            return pages().front().section(QLatin1Char('\n'), 0, 0);
        }
        return QAccessibleWidget::text(t);
    }

private:
    mutable std::optional<std::vector<QString>> pages_;
    mutable QHash<int, QAccessible::Id> pageIds_;
};

AccessibleReportView* viewInterface(const CZvView* view) {
    return view != nullptr ? dynamic_cast<AccessibleReportView*>(
                                 QAccessible::queryAccessibleInterface(const_cast<CZvView*>(view)))
                           : nullptr;
}

bool AccessiblePage::isValid() const {
    const AccessibleReportView* v = viewInterface(view());
    return v != nullptr && page_ < static_cast<int>(v->pages().size());
}

QString AccessiblePage::pageText() const {
    const AccessibleReportView* v = viewInterface(view());
    if (v == nullptr || page_ >= static_cast<int>(v->pages().size())) {
        return {};
    }
    return v->pages()[static_cast<std::size_t>(page_)];
}

QAccessibleInterface* reportViewFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(CZvView::staticMetaObject.className())) {
        return new AccessibleReportView(static_cast<CZvView*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleReportView() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(reportViewFactory); });
}

void accessibleReportChanged(CZvView* view) {
    if (AccessibleReportView* iface = viewInterface(view)) {
        iface->reset();
        QAccessibleEvent event(view, QAccessible::DocumentContentChanged);
        QAccessible::updateAccessibility(&event);
    }
}

std::vector<std::string> reportPageTexts(const CZvView& view) {
    if (!view.reportMode()) {
        return {};
    }
    // A measuring pass as for the page count: real font metrics, nothing worth painting.
    const reports::Resolution screen = view.model().screen();
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(screen.x / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(screen.y / 0.0254 + 0.5));
    QPainter painter(&image);
    std::vector<reports::CapturedText> texts;
    int pages = 1;
    {
        PainterCanvas canvas(painter, screen);
        reports::TextCapture capture(canvas);
        pages = view.drawReport(capture);
        texts = capture.texts();
    }
    const reports::PageBand first = reports::pageBand(1, screen);
    return reports::pageTexts(texts, first.clip.height(), pages);
}

} // namespace zelvo::ui
