#pragma once
// Window tests save what they show when ZELVO_SCREENSHOT_DIR is set (scripts/screenshots sets
// it), so that every window can be looked at after a change.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zelvo::testing {

inline void saveScreenshot(QWidget* widget, const QString& name) {
    const QByteArray dir = qgetenv("ZELVO_SCREENSHOT_DIR");
    if (dir.isEmpty() || widget == nullptr) {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(dir));
    widget->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name +
                        QStringLiteral(".png"));
}

} // namespace zelvo::testing
