#pragma once
// The core's texts are UTF-8; these turn them into Qt strings and back.
#include <QString>

#include <string>
#include <string_view>

namespace zelvo::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace zelvo::ui
