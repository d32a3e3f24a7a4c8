#pragma once
// A part of a hand-drawn widget that screen readers see as an object of its own (a cell, a
// page) though it is no widget: a leaf below the widget's own interface, gone with the widget.
#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zelvo::ui {

class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QWidget* owner) : owner_(owner) {}

    // nullptr once the widget is gone.
    QWidget* owner() const { return owner_.data(); }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QPointer<QWidget> owner_;
};

} // namespace zelvo::ui
