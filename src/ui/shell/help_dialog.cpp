/*
 * Shows the built-in help page in a text browser and moves it to a topic by anchor. The
 * constructor registers the resource, builds the browser and loads the page, so the dialog has
 * content even before showTopic is called. Topics are plain anchor names added to the page
 * address.
 */
#include "ui/shell/help_dialog.hpp"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/help_topics.hpp"
#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/shell_icons.hpp"

// The help page lives in a resource of the static Qt library; it must be registered by name
// from the global namespace, or the linker drops it.
static void registerShellResources() {
    // The static local runs the registration once, however many help dialogs are built.
    static const bool done = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    (void)done;
}

namespace zelvo::ui {

QUrl HelpDialog::pageUrl() {
    return QUrl(QStringLiteral("qrc:/help/zelvo-hilfe.html"));
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
    // This has to come before setSource below, which reads the page from the resource.
    registerShellResources();
    setObjectName(QStringLiteral("helpDialog"));
    setWindowTitle(toQString(shell::kHelpWindowTitle));
    setWindowIcon(programIcon());

    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(toQString(text::caption::kClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    browser_->setSource(pageUrl());
    resize(760, 620);
}

void HelpDialog::showTopic(const QString& topic) {
    if (topic.isEmpty()) {
        browser_->setSource(pageUrl());
        // The scroll brings back a page that was left further down.
        browser_->scrollToAnchor(QStringLiteral("start"));
        return;
    }
    QUrl url = pageUrl();
    // The topic "ueber", for example, gives the page address ending in #ueber.
    url.setFragment(topic);
    browser_->setSource(url);
    browser_->scrollToAnchor(topic);
}

} // namespace zelvo::ui
