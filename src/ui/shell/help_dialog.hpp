#pragma once
// The program's help: one German HTML page compiled into the program, shown in its own window.
#include <QDialog>

class QTextBrowser;

namespace zelvo::ui {

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // Shows the page at the anchor of a topic; at its beginning for an empty topic.
    void showTopic(const QString& topic);
    QTextBrowser* browser() const { return browser_; }

    // The page's address inside the program.
    static QUrl pageUrl();

private:
    QTextBrowser* browser_;
};

} // namespace zelvo::ui
