#pragma once
// Driving windows in tests: a control by its objectName, typing any text, and acting on a
// modal dialog once the code under test has opened it.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace zelvo::testing {

// The child of `w` with the objectName `name`; a missing one is named in the test's output.
template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (c == nullptr) {
        qWarning("no child %s", name);
    }
    return c;
}

// Types the text as key presses; QTest::keyClicks takes only ASCII.
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Acts on the modal dialog named `name` as soon as it is open.
inline void whenDialog(const QString& name, std::function<void(QWidget*)> act, int tries = 250) {
    QTimer::singleShot(10, qApp, [name, act = std::move(act), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal->objectName() == name) {
            act(modal);
            // A failed check returns early; the dialog must not stay open and hang the test.
            if (QTest::currentTestFailed()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->done(QDialog::Rejected);
                }
            }
        } else if (tries > 0) {
            whenDialog(name, std::move(act), tries - 1);
        }
    });
}

} // namespace zelvo::testing
