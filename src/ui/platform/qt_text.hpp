#pragma once
// The core's texts and colours as Qt wants them, and back: UTF-8 and QString, the core's RGB
// colour and QColor, menu captions and keyboard accelerators.
#include <QColor>
#include <QString>

#include <string>
#include <string_view>

#include "reports/colour.hpp"

namespace zelvo::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

inline QColor toQColor(reports::Colour colour) {
    return QColor(reports::redOf(colour), reports::greenOf(colour), reports::blueOf(colour));
}

inline reports::Colour fromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return reports::rgb(rgb.red(), rgb.green(), rgb.blue());
}

// A menu caption of the command table without its "\t<key>" part, which Qt shows from the
// action's shortcut; the "&" of its accelerator stays.
inline QString menuText(std::string_view caption) {
    const auto tab = caption.find('\t');
    return toQString(tab == std::string_view::npos ? caption : caption.substr(0, tab));
}

// `text` with "&" before the first occurrence of `key` (case ignored), or, when `key` does not
// occur, before the first letter that is not in `taken` (the letters other controls of the
// window use; the first letter when every one is taken), so that Alt + that letter reaches the
// control. Ampersands of the text itself are kept as text.
inline QString withAccelerator(std::string_view text, QChar key, QStringView taken = {}) {
    QString s = toQString(text);
    s.replace(QStringLiteral("&"), QStringLiteral("&&"));
    qsizetype at = s.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0) {
        qsizetype firstLetter = -1;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (!s.at(i).isLetter()) {
                continue;
            }
            if (firstLetter < 0) {
                firstLetter = i;
            }
            if (!taken.contains(s.at(i), Qt::CaseInsensitive)) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            at = firstLetter;
        }
    }
    if (at >= 0) {
        s.insert(at, QLatin1Char('&'));
    }
    return s;
}

} // namespace zelvo::ui
