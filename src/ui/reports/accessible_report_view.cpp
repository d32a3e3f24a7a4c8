/*
 * Offers the pages of a hand-drawn widget to Qt's accessibility as read-only children. The factory
 * gives a QWidget that is also an AccessiblePageSource an AccessiblePagedWidget, which fetches the
 * page texts at the first need, keeps them, and makes a page's interface when that child is asked
 * for. An AccessiblePage stores no text; it goes back through pagedInterface() to the widget's
 * interface and reads what is kept there. accessiblePagesChanged() first drops texts and page
 * interfaces and then sends the event, so a listener that asks at once gets the new pages.
 */
#include "ui/reports/accessible_report_view.hpp"

#include <QAccessibleWidget>

#include <algorithm>
#include <mutex>
#include <optional>

#include "ui/platform/accessible_part.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/czv_view.hpp"

namespace zelvo::ui {
namespace {

class AccessiblePagedWidget;

// Declared ahead for AccessiblePage; the definition has to follow AccessiblePagedWidget, because
// dynamic_cast needs the complete class.
AccessiblePagedWidget* pagedInterface(const QWidget* widget);

// One page shown: its text is asked of the widget's interface, which keeps the texts.
class AccessiblePage : public AccessiblePart, public QAccessibleTextInterface {
public:
    AccessiblePage(QWidget* widget, const AccessiblePageSource* source, int page)
        : AccessiblePart(widget), source_(source), page_(page) {}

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
    // isValid() is asked first, so the source is not touched when the owner has no paged interface
    // or the page number is past the end.
    QRect rect() const override { return isValid() ? source_->accessiblePageRect(page_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Section; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.multiLine = true;
        if (!isValid()) {
            s.invalid = true;
        } else if (!owner()->isVisible()) {
            s.invisible = true;
        }
        return s;
    }
    // The text interface is the second base class, so the static_cast has to adjust the pointer
    // before it becomes void*; returning this directly would hand Qt the wrong subobject.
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
    // Both ends are clamped, the end never below the start. With 10 characters, (8, 20) gives the
    // last two and (5, 3) gives an empty string.
    QString text(int start, int end) const override {
        const QString all = pageText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(pageText().size()); }
    // The kept texts carry no positions of their characters, hence the empty rectangle here and -1
    // for a point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString pageText() const;

    const AccessiblePageSource* source_; // the owner; used only while it lives
    int page_;
};

class AccessiblePagedWidget : public QAccessibleWidget {
public:
    AccessiblePagedWidget(QWidget* widget, const AccessiblePageSource* source)
        : QAccessibleWidget(widget, QAccessible::Client), source_(source) {}
    // The page interfaces are registered with QAccessible, not owned by a member here, so they
    // have to be deleted explicitly.
    ~AccessiblePagedWidget() override { reset(); }

    // The optional tells "not fetched yet" from "fetched, no pages", so an empty result is not
    // measured again at each query. The reference holds until reset().
    const std::vector<QString>& pages() const {
        if (!pages_) {
            pages_.emplace();
            for (const std::string& page : source_->accessiblePageTexts()) {
                pages_->push_back(toQString(page));
            }
        }
        return *pages_;
    }

    // Pointers to page interfaces handed out earlier are invalid after this. The ids go together
    // with the texts, since the next fetch may give another number of pages.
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
    // With 3 children of the view and 2 pages, indexes 3 and 4 are pages 0 and 1, and 5 gives
    // null. A page's interface is made once and found again by its id, so repeated queries return
    // the same object; registering it leaves its lifetime to QAccessible until reset() deletes it.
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
        auto* iface = new AccessiblePage(widget(), source_, page);
        pageIds_.insert(page, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
    // The reverse of child(): the key is the page number, and the view's own children are counted
    // in front of it. Searching the registered pages is enough, because a page gets its interface
    // only in child().
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = pageIds_.constBegin(); it != pageIds_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return QAccessibleWidget::childCount() + it.key();
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // A name set on the widget wins. The pages are asked for last in the condition, so other kinds
    // of text do not start a measuring pass.
    QString text(QAccessible::Text t) const override {
        // Named by the report it shows: the first line of its first page.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && !pages().empty()) {
            return pages().front().section(QLatin1Char('\n'), 0, 0);
        }
        return QAccessibleWidget::text(t);
    }

private:
    const AccessiblePageSource* source_;
    mutable std::optional<std::vector<QString>> pages_;
    mutable QHash<int, QAccessible::Id> pageIds_;
};

// The query creates the interface if the widget has none yet. The cast gives null when the
// widget's interface is of another kind, so callers must check.
AccessiblePagedWidget* pagedInterface(const QWidget* widget) {
    return widget != nullptr
               ? dynamic_cast<AccessiblePagedWidget*>(
                     QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)))
               : nullptr;
}

// Comparing with the page count may itself fetch the texts, if they were dropped since the last
// query.
bool AccessiblePage::isValid() const {
    const AccessiblePagedWidget* v = pagedInterface(owner());
    return v != nullptr && page_ < static_cast<int>(v->pages().size());
}

QString AccessiblePage::pageText() const {
    const AccessiblePagedWidget* v = pagedInterface(owner());
    if (v == nullptr || page_ >= static_cast<int>(v->pages().size())) {
        return {};
    }
    return v->pages()[static_cast<std::size_t>(page_)];
}

// Any widget that shows pages, whatever its class is called.
QAccessibleInterface* pagedWidgetFactory(const QString&, QObject* object) {
    // The dynamic_cast crosses from QObject to an unrelated base, which works because both classes
    // are polymorphic. Returning null leaves the object to Qt's other factories.
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* source = dynamic_cast<const AccessiblePageSource*>(object);
    if (widget != nullptr && source != nullptr) {
        return new AccessiblePagedWidget(widget, source);
    }
    return nullptr;
}

} // namespace

// Views call this from their constructors; the flag limits the installation to the first call in
// the process.
void installAccessiblePages() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(pagedWidgetFactory); });
}

void accessiblePagesChanged(QWidget* widget) {
    if (AccessiblePagedWidget* iface = pagedInterface(widget)) {
        iface->reset();
        QAccessibleEvent event(widget, QAccessible::DocumentContentChanged);
        QAccessible::updateAccessibility(&event);
    }
}

std::vector<std::string> reportPageTexts(const CZvView& view) {
    if (!view.reportMode()) {
        return {};
    }
    return view.printer().pageTextsAt(view.model().screen(), reports::PageSelection::all());
}

} // namespace zelvo::ui
