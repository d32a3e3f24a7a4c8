#pragma once
// "Über Zelvod": the program's name and version, its icon, the data directory and who makes it.
#include <QDialog>

namespace zelvo::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace zelvo::ui
