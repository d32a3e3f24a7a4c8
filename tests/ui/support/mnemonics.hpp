#pragma once
// The Alt+letter keys of a window: a letter taken twice moves the focus between its owners
// instead of pressing either, so typing after Alt+letter lands in the wrong control.
#include <QAbstractButton>
#include <QChar>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace zelvo::testing {

// The letter after the single "&" of a caption ("&&" is a plain ampersand); null for none.
inline QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            continue;
        }
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// "letter: caption, caption" for every letter that more than one visible control of the window
// uses: buttons, group boxes and labels with a buddy. Empty when every letter is taken once.
// `given` are letters whose clash comes with the captions themselves, which stay as they are.
inline QStringList clashingMnemonics(QWidget* window, const QString& given = {}) {
    QMap<QChar, QStringList> owners;
    const auto add = [&](QWidget* w, const QString& caption) {
        if (!w->isVisibleTo(window)) {
            return;
        }
        if (const QChar c = mnemonicOf(caption); !c.isNull()) {
            owners[c] << caption;
        }
    };
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        add(b, b->text());
    }
    for (auto* g : window->findChildren<QGroupBox*>()) {
        add(g, g->title());
    }
    for (auto* l : window->findChildren<QLabel*>()) {
        if (l->buddy() != nullptr) {
            add(l, l->text());
        }
    }
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1 && !given.contains(it.key())) {
            clashes << QString(it.key()) + QStringLiteral(": ") +
                           it.value().join(QStringLiteral(", "));
        }
    }
    return clashes;
}

} // namespace zelvo::testing

// Fails the test with the clashes named.
#define ZELVO_VERIFY_DISTINCT_MNEMONICS(window, given)                                             \
    do {                                                                                           \
        const QStringList clashes_ = zelvo::testing::clashingMnemonics(window, given);             \
        QVERIFY2(clashes_.isEmpty(), qPrintable(clashes_.join(QStringLiteral("; "))));             \
    } while (false)
