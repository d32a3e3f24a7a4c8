#pragma once
// Button texts from the models with a keyboard accelerator: the model's text stays as it is;
// one of its letters is underlined.
#include <QString>

#include <string_view>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

// `text` with "&" before the first occurrence of `key` (case ignored), or before the first
// letter when `key` does not occur. Ampersands of the text itself are kept as text.
inline QString withAccelerator(std::string_view text, QChar key) {
    QString s = toQString(text);
    s.replace(QStringLiteral("&"), QStringLiteral("&&"));
    qsizetype at = s.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s.at(i).isLetter()) {
                at = i;
                break;
            }
        }
    }
    if (at >= 0) {
        s.insert(at, QLatin1Char('&'));
    }
    return s;
}

} // namespace zelvo::ui
