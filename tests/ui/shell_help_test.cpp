// F1 in the dialogs whose titles change while they are open: the help opens at the dialog's
// topic whatever its title says at that moment.
#include <QApplication>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "ui/planning/week_range_dialog.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/help_dialog.hpp"
#include "ui/shell/talk_list_dialog.hpp"

using namespace zelvo;
using testing::child;
using testing::whenDialog;

namespace {

// The row is scrolled into view first, because the click lands at a viewport position and a row
// outside it could not be hit.
void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

// init() and cleanup() run around each test, so every test has a new document, home widget and
// help controller. The dialogs block while open; handlers registered beforehand drive them and
// collect titles and topics, which are compared after the dialogs have closed.
class ShellHelpTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;
    std::unique_ptr<QWidget> home_;
    // A plain pointer that this class does not delete; it is set by init() along with home_ and is
    // to be used only until cleanup().
    ui::HelpController* help_ = nullptr;

    // F1 pressed in `window`; the topic the help window opened at.
    QString topicAfterF1(QWidget* window) {
        QTest::keyClick(window, Qt::Key_F1);
        // Fetched after the key press, since there may be no help window before the first F1.
        ui::HelpDialog* dialog = help_->dialog();
        if (dialog == nullptr || !dialog->isVisible()) {
            // Matches no topic, so the comparison in the test fails with a readable text.
            return QStringLiteral("(no help window)");
        }
        // The topic is the part of the page's address after "#".
        const QString topic = dialog->browser()->source().fragment();
        // Closed each time, so that a window left from an earlier F1 cannot pass for a new one.
        dialog->close();
        return topic;
    }

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>(platform::LocalDate{2026, 12, 18});
        QVERIFY(f_->created());
        home_ = std::make_unique<QWidget>();
        help_ = new ui::HelpController(home_.get());
    }
    void cleanup() {
        home_.reset();
        f_.reset();
    }

    // "Wähle Wochen" names the chosen range in its title ("4 Startwoche ...") from the start.
    void weekChooserOpensTheScheduleTopicAfterItsTitleChanged() {
        QString topic;
        QString title;
        whenDialog(QStringLiteral("weekRangeDialog"), [&](QWidget* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Row 3 is the fourth entry and stands for 4 weeks, hence the "4" expected in the
            // title.
            clickRow(child<QListWidget>(d, "weekCountList"), 3);
            // Read after the click and before F1, so it is the title at the moment help is asked
            // for.
            title = d->windowTitle();
            topic = topicAfterF1(d);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runWeekRangeDialog(f_->doc(), f_->prompt(), 0, nullptr);
        QVERIFY2(title.startsWith(QStringLiteral("4 Startwoche")), qPrintable(title));
        QCOMPARE(topic, QStringLiteral("laufende-planung"));
    }

    void talkEditorOpensTheTalksTopicWhateverTalkItShows() {
        QStringList topics;
        QStringList titles;
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            topics << topicAfterF1(list);
            // Registered before Return is sent to the list, as that key opens the editor. Escape
            // closes the editor, and then the list gets its own Escape.
            whenDialog(QStringLiteral("talkEditorDialog"), [&](QWidget* editor) {
                titles << editor->windowTitle();
                topics << topicAfterF1(editor);
                QTest::keyClick(editor, Qt::Key_Escape);
            });
            QTest::keyClick(child<QListWidget>(list, "talkList"), Qt::Key_Return);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::runTalkCatalogueEditor(f_->doc(), f_->prompt(), nullptr);
        // Exactly one title means that the editor opened once and its handler ran.
        QCOMPARE(titles.size(), 1);
        QVERIFY2(titles.front().endsWith(QStringLiteral(" ( 1 ) ")), qPrintable(titles.front()));
        // The first topic comes from the list, the second from the editor. The extra parentheses
        // keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(topics, (QStringList{QStringLiteral("vortraege"), QStringLiteral("vortraege")}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The dialogs open and close during the tests; the last one to close must not make the
    // application quit.
    app.setQuitOnLastWindowClosed(false);
    ShellHelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_help_test.moc"
