#pragma once
// Whether a window's texts are shown whole: a label cut at its right edge is a layout fault.
#include <QLabel>
#include <QWidget>

namespace zelvo::testing {

// Every label's whole text is within its width (a word-wrapped label may take more lines).
inline bool labelsFit(QWidget* d) {
    for (auto* l : d->findChildren<QLabel*>()) {
        if (l->isVisible() && !l->wordWrap() &&
            l->width() < l->fontMetrics().horizontalAdvance(l->text().remove(QLatin1Char('&')))) {
            return false;
        }
    }
    return true;
}

} // namespace zelvo::testing
