#pragma once
// Driving windows in tests: a control by its objectName, typing any text, and acting on a
// modal dialog once the code under test has opened it.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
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

// The objectNames of the controls the focus visits as Tab is pressed `presses` times, starting
// from the control that has it.
inline QStringList tabWalk(int presses) {
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (from == nullptr) {
            break;
        }
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* to = QApplication::focusWidget();
        names << (to != nullptr ? to->objectName() : QString());
    }
    return names;
}

// Acts on the modal dialog named `name` as soon as it is open.
inline void whenDialog(const QString& name, std::function<void(QWidget*)> act, int tries = 3000) {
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

// Chooses `path` in an open file chooser and accepts it. Qt's chooser lists its folder in a
// thread of its own; an accept that comes too early can be refused (the chooser stays open, or
// a message box says the file is not there), so it is tried again until the chooser closes.
inline void chooseFile(QFileDialog* chooser, const QString& path, int tries = 1500) {
    QPointer<QFileDialog> guard(chooser);
    if (!guard || !guard->isVisible()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != guard.data()) {
        if (auto* box = qobject_cast<QDialog*>(modal)) {
            box->reject();
        }
    }
    // The retry is set first: a refusing accept may run a message box of its own.
    if (tries > 0) {
        QTimer::singleShot(50, qApp, [guard, path, tries] {
            if (guard && guard->isVisible()) {
                chooseFile(guard.data(), path, tries - 1);
            }
        });
    }
    guard->selectFile(path);
    // selectFile leaves the name field alone while it has the focus, which it has once the
    // chooser is the active window; the accept then read the old name, again and again.
    const QString name = QFileInfo(path).fileName();
    if (auto* edit = guard->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit != nullptr && edit->isVisible() && !name.isEmpty()) {
        edit->setText(name);
    }
    QMetaObject::invokeMethod(guard.data(), "accept");
}

} // namespace zelvo::testing
