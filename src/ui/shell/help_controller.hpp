#pragma once
// F1, Shift+F1 and the context-help mode: F1 opens the help page at the topic of the active
// window; in context-help mode the next click on a control opens the page at that control's
// topic instead of doing what the click would do.
#include <QObject>
#include <QPointer>

#include "ui/shell/help_dialog.hpp"

class QWidget;

namespace zelvo::ui {

class HelpController : public QObject {
    Q_OBJECT
public:
    // Watches the whole application's keys; `home` is the main window.
    explicit HelpController(QWidget* home);
    ~HelpController() override;

    // Opens (or brings up) the help window at a topic, above whatever modal dialog is open.
    void showTopic(const QString& topic);
    // Starts context-help mode: the pointer becomes a question-mark arrow until the next click
    // or Esc.
    void beginContextHelp();
    bool contextHelpActive() const { return contextHelp_; }
    // Ends context-help mode without opening anything.
    void cancelContextHelp();

    // The topic of a widget: its command's topic, its own "helpTopic" property, or its window's
    // topic, the nearest first.
    static QString topicOf(const QWidget* widget);
    // The topic of the active window (F1).
    static QString topicOfWindow(const QWidget* window);

    // The help window last shown, for tests.
    HelpDialog* dialog() const { return dialog_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleContextClick(QObject* watched, QEvent* event);

    QWidget* home_;
    QPointer<HelpDialog> dialog_;
    bool contextHelp_ = false;
    bool swallowRelease_ = false;
};

} // namespace zelvo::ui
