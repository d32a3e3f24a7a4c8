#pragma once
// What a screen reader gets from a window: a control that takes the focus and has no name is
// read as "button" or "edit" and nothing more, and a list that shows no rows to the reader is
// empty to a blind coordinator however full it looks.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace zelvo::testing {

// The widget the reader speaks of when `w` has the focus: the end of its focus proxies, or,
// for a part without an interface of its own (the edit inside a spin box), the nearest
// enclosing widget that has one.
inline QWidget* spokenWidget(QWidget* w, QWidget* window) {
    while (w->focusProxy() != nullptr && w->focusProxy() != w) {
        w = w->focusProxy();
    }
    while (w != window && QAccessible::queryAccessibleInterface(w) == nullptr &&
           w->parentWidget() != nullptr) {
        w = w->parentWidget();
    }
    return w;
}

// "objectName (class)" of a widget, and of its parent where it has no name of its own.
inline QString describeWidget(const QWidget* w) {
    QString d = w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName();
    d += QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
         QStringLiteral(")");
    if (w->objectName().isEmpty() && w->parentWidget() != nullptr) {
        d += QStringLiteral(" in ") + describeWidget(w->parentWidget());
    }
    return d;
}

// The name the reader says for `w`; for a tab bar, the name of the tab it stands on.
inline QString spokenName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) {
        return {};
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w); tabs != nullptr && tabs->currentIndex() >= 0) {
        QAccessibleInterface* tab = iface->child(tabs->currentIndex());
        return tab != nullptr ? tab->text(QAccessible::Name) : QString();
    }
    return iface->text(QAccessible::Name).trimmed();
}

// Every control of the window shown that takes the keyboard focus and gives the reader no name,
// and every list or table whose rows the reader cannot reach though its model has some; empty
// when the window reads whole.
inline QStringList unreadableControls(QWidget* window) {
    QStringList found;
    QList<QWidget*> seen;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow() || !child->isVisibleTo(window) ||
            (child->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        QWidget* w = spokenWidget(child, window);
        if (seen.contains(w)) {
            continue;
        }
        seen << w;
        if (spokenName(w).isEmpty()) {
            found << describeWidget(w) + QStringLiteral(": no name");
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w);
            view != nullptr && view->model() != nullptr &&
            view->model()->rowCount(view->rootIndex()) > 0) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
            if (iface == nullptr || iface->childCount() == 0) {
                found << describeWidget(w) + QStringLiteral(": rows not shown to the reader");
            }
        }
    }
    return found;
}

} // namespace zelvo::testing
