// The whole main window walked on a copy of the fixture data folder and on an empty one: every
// entry of the menu bar and its submenus, every toolbar button, every console-bar button and
// pop-up entry is used as the coordinator would use it, and each must show something: a window
// that opens and closes again with Esc, a report in the view, a file chooser, the help window, a
// message. Each window opened, and the windows those open, is asked for its help with F1, which
// must reach its own section of the help page, and each is read as a screen reader reads it:
// every control the focus reaches has a name, every list shows its rows. A command shown
// disabled must be disabled by its rule.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "shell/command_table.hpp"
#include "shell/console_bar.hpp"
#include "shell/help_topics.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_document.hpp"
#include "support/mnemonics.hpp"
#include "support/screen_reader.hpp"
#include "support/screenshot.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/report_commands.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/help_dialog.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

namespace {

// Catches what would go to the mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString helpPage() {
    QFile page(QStringLiteral(":/help/zelvo-hilfe.html"));
    if (!page.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(page.readAll());
}

// The data folder walked: a copy of the fixture, or an empty folder as on the first start.
class DataFolder {
public:
    explicit DataFolder(bool withFixture) : clock_(testing::kFixtureToday) {
        if (withFixture) {
            testing::copyFixture(dir_.path());
        }
        doc_ = std::make_unique<data::CZvDoc>(dir_.path(), dir_ / "zelvod.INI", prompt_, clock_);
        created_ = doc_->create();
    }

    data::CZvDoc& doc() { return *doc_; }
    testing::ScriptedPrompt& prompt() { return prompt_; }
    const platform::FixedClock& clock() const { return clock_; }
    const testing::TempDir& dir() const { return dir_; }
    bool created() const { return created_; }

private:
    testing::TempDir dir_;
    testing::ScriptedPrompt prompt_;
    platform::FixedClock clock_;
    std::unique_ptr<data::CZvDoc> doc_;
    bool created_ = false;
};

// A window a command opened, as the walk found it.
struct OpenedWindow {
    QString name;
    QString topic;        // what the help controller names for it
    QString helpFragment; // where F1 in it opened the help page; "-" when no help window came
    int page = -1;        // the tab shown first, for a window with tabs
    bool closed = false;  // by Esc, or by the OK or file choice the walk gave it
    bool offered = false; // it had entries to choose from (a chooser of a report)
    QStringList clashes;  // Alt letters taken twice in it
    QStringList unread;   // controls a screen reader gets no name of, lists it gets no rows of
};

// The Alt letters a window's captions share by their own texts: "&Bearbeiten..." and "&Brüder
// hinzufügen" of the brother list.
QString captionClashes(const QString& window) {
    return window == QStringLiteral("brotherListDialog") ? QStringLiteral("b") : QString();
}

// Everything a command did that can be seen.
struct Effect {
    std::vector<OpenedWindow> windows;
    std::size_t prompts = 0;
    bool reportModeBefore = false;
    int reportBefore = 0;
    bool reportModeAfter = false;
    int reportAfter = 0;
    bool helpShown = false;
    QString helpFragment;
    qsizetype mails = 0;
    bool contextHelp = false;
    bool frameClosed = false;
    QStringList problems; // a button to open a window that was missing or disabled

    bool opened(const QString& name) const {
        for (const OpenedWindow& w : windows) {
            if (w.name == name) {
                return true;
            }
        }
        return false;
    }
    QString names() const {
        QStringList n;
        for (const OpenedWindow& w : windows) {
            n << w.name;
        }
        return n.join(QLatin1Char(','));
    }
};

// What to open from a window before it is closed: the buttons pressed in it one after the
// other, each window they open walked in turn, after choosing the first entry of its list
// and showing a tab where given.
struct Step {
    QStringList buttons;
    bool chooseFirst = false;
    int tab = -1;
    QString file; // for a file chooser: the file chosen in it
};
using Steps = std::map<QString, Step>;

// Answers every modal window that opens while a command runs: notes it, asks it for help with
// F1, then closes it with Esc, or, when the command is to show a report, chooses the first
// entry the window offers and OK.
class ModalWalker : public QObject {
public:
    ModalWalker(ui::CMainFrame& frame, Effect& effect, bool choose,
                std::shared_ptr<Steps> steps = std::make_shared<Steps>())
        : frame_(frame), effect_(effect), choose_(choose), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &ModalWalker::poll);
        timer_.start(20);
    }

private:
    void poll() {
        if (busy_) {
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("walkSeen").isValid()) {
            return;
        }
        busy_ = true;
        modal->setProperty("walkSeen", true);
        handle(modal);
        busy_ = false;
    }

    void handle(QWidget* modal) {
        OpenedWindow w;
        w.name = modal->objectName();
        w.topic = ui::HelpController::topicOfWindow(modal);
        if (auto* tabs = modal->findChild<QTabWidget*>()) {
            w.page = tabs->currentIndex();
        }
        QPointer<QWidget> guard(modal);
        const bool messageBox = w.name == QStringLiteral("promptBox");
        if (!messageBox) {
            (void)QTest::qWaitForWindowActive(modal, 2000);
            testing::saveScreenshot(modal, QStringLiteral("walk-") + w.name);
            // Qt's own choosers are left to Qt.
            if (!qobject_cast<QFileDialog*>(modal)) {
                w.clashes = testing::clashingMnemonics(modal, captionClashes(w.name));
                w.unread = testing::unreadableControls(modal);
            }
            w.helpFragment = QStringLiteral("-");
            QTest::keyClick(modal, Qt::Key_F1);
            if (ui::HelpDialog* help = frame_.help()->dialog();
                help != nullptr && help->isVisible()) {
                w.helpFragment = help->browser()->source().fragment();
                testing::saveScreenshot(help, QStringLiteral("walk-help-") + w.name);
                help->close();
            }
        }
        if (guard) {
            openFrom(guard.data(), w.name);
        }
        if (!guard) {
            effect_.windows.push_back(w);
            return;
        }
        if (choose_ && !messageBox && !qobject_cast<QFileDialog*>(modal)) {
            w.offered = chooseAndAccept(modal);
        }
        if (guard && guard->isVisible()) {
            QWidget* target = guard->focusWidget() != nullptr ? guard->focusWidget() : guard.data();
            QTest::keyClick(target, Qt::Key_Escape);
            QApplication::processEvents();
            w.closed = !guard || !guard->isVisible();
            if (guard && guard->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
                    dialog->reject();
                }
            }
        } else {
            w.closed = true; // it took its OK, Esc was not needed
        }
        effect_.windows.push_back(w);
    }

    // The first entry of each list that has none chosen (the second where the first stands for
    // "all"), then OK. False when there was nothing to choose; OK then only closes the chooser.
    static bool chooseAndAccept(QWidget* modal) {
        bool offered = false;
        for (QListWidget* list : modal->findChildren<QListWidget*>()) {
            if (!list->isVisible() || list->count() == 0) {
                continue;
            }
            offered = true;
            if (list->selectedItems().isEmpty()) {
                const int row = list->count() > 1 ? 1 : 0;
                list->setCurrentRow(row);
                list->item(row)->setSelected(true);
            }
        }
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("okButton"));
            ok != nullptr && ok->isEnabled()) {
            ok->click();
        }
        return offered;
    }

    // The windows a step of this window opens, each answered by a walker of its own: a timer
    // does not fire again while its own slot runs the window's loop.
    void openFrom(QWidget* window, const QString& name) {
        const auto it = steps_->find(name);
        if (it == steps_->end()) {
            return;
        }
        const Step step = it->second;
        steps_->erase(it);
        if (auto* chooser = qobject_cast<QFileDialog*>(window); chooser && !step.file.isEmpty()) {
            // The chooser may refuse an accept while it still reads its folder; it is asked
            // again until it closes.
            QPointer<QFileDialog> guard(chooser);
            testing::chooseFile(chooser, step.file);
            if (!QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 20000)) {
                effect_.problems << name + QStringLiteral(": did not take ") + step.file;
            }
            return;
        }
        if (auto* tabs = window->findChild<QTabWidget*>(); tabs != nullptr && step.tab >= 0) {
            tabs->setCurrentIndex(step.tab);
        }
        if (step.chooseFirst) {
            for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
                if (view->isVisible() && view->model() != nullptr &&
                    view->model()->rowCount() > 0) {
                    const QModelIndex first = view->model()->index(0, 0);
                    view->setCurrentIndex(first);
                    view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
                    break;
                }
            }
        }
        for (const QString& buttonName : step.buttons) {
            // Pages of a console share button names; the one shown is meant.
            QPointer<QPushButton> button;
            for (QPushButton* b : window->findChildren<QPushButton*>(buttonName)) {
                if (b->isVisible()) {
                    button = b;
                    break;
                }
            }
            if (!button || !button->isVisible() || !button->isEnabled()) {
                effect_.problems << name + QStringLiteral(": no button ") + buttonName;
                continue;
            }
            ModalWalker inner(frame_, effect_, false, steps_);
            button->click();
            QTest::qWait(30);
        }
    }

    ui::CMainFrame& frame_;
    Effect& effect_;
    bool choose_;
    std::shared_ptr<Steps> steps_;
    bool busy_ = false;
    QTimer timer_;
};

// What a command must have shown; empty when it did.
QString missingEffect(const shell::Command& c, const Effect& e, const shell::ShellState& before) {
    using A = shell::CommandAction;
    const auto window = [&](const char* name) {
        return e.opened(QString::fromLatin1(name))
                   ? QString()
                   : QStringLiteral("no window %1 (saw: %2)").arg(QLatin1String(name), e.names());
    };
    switch (c.action) {
    case A::Print:
        // Without a printer the program says so; with one the print dialog asks.
        return e.prompts > 0 || e.opened(QStringLiteral("printDialog"))
                   ? QString()
                   : QStringLiteral("neither the print dialog nor the missing-printer message");
    case A::PrintPreview:
        return window("previewDialog");
    case A::PrintSetup:
        return window("printSetupDialog");
    case A::SavePdf:
    case A::SaveCalendar:
    case A::ImportPacket:
    case A::ImportCsv:
        return window("fileDialog");
    case A::SaveBrotherCalendar:
        // The brother first; the file chooser follows a choice.
        return window("dutyListChooser");
    case A::ExportPacket:
        return window("congregationPickerDialog");
    case A::Backup:
    case A::Restore:
        return window("backupDialog");
    case A::BackToConsole:
        return e.reportModeBefore && !e.reportModeAfter ? QString()
                                                        : QStringLiteral("still in report mode");
    case A::Exit:
        if (e.reportModeBefore) {
            return !e.reportModeAfter && !e.frameClosed ? QString()
                                                        : QStringLiteral("not back at the console");
        }
        return e.frameClosed ? QString() : QStringLiteral("the window stayed open");
    case A::EditCongregations:
        return window("congregationListDialog");
    case A::EditBrothers:
    case A::Availability:
        return window("brotherListDialog");
    case A::EditOwnCongregation:
        return window("ourCongregationDialog");
    case A::WishList:
        return window("talksDueDialog");
    case A::EditCircuits:
        return window("nameListDialog");
    case A::EditTalks:
        return window("talkListDialog");
    case A::EditWeekRecords:
        return before.ownCongregationSet ? window("weekEditorDialog") : QString();
    case A::PlanningConsole: {
        const QString missing = window("planningConsole");
        if (!missing.isEmpty()) {
            return missing;
        }
        const std::optional<int> page = shell::planningStartIndex(c, before);
        return e.windows.back().page == page.value_or(-2)
                   ? QString()
                   : QStringLiteral("console at page %1").arg(e.windows.back().page);
    }
    case A::ShowReport: {
        if (e.reportModeAfter && e.reportAfter == c.report) {
            return {};
        }
        // A chooser with nothing to choose (an empty data folder) can only be closed; the view
        // stays as it was.
        const bool nothingToChoose = !e.windows.empty() && !e.windows.back().offered;
        if (nothingToChoose && e.reportModeAfter == e.reportModeBefore &&
            e.reportAfter == e.reportBefore) {
            return {};
        }
        return QStringLiteral("report %1 not shown (shown: %2, windows: %3)")
            .arg(c.report)
            .arg(e.reportModeAfter ? e.reportAfter : 0)
            .arg(e.names());
    }
    case A::SpeakerReview:
        return window("speakerReviewDialog");
    case A::TalkReview:
    case A::OutgoingReview:
        return window("talkReviewDialog");
    case A::ChooseFont:
        return window("fontRoleDialog");
    case A::ResetFonts:
        return {}; // checked on the settings file by the walk
    case A::Settings:
        return window("settingsDialog");
    case A::HelpContents:
    case A::HelpIndex:
        return e.helpShown && e.helpFragment.isEmpty() ? QString()
                                                       : QStringLiteral("help not at its start");
    case A::ContextHelp:
        return e.contextHelp ? QString() : QStringLiteral("no context-help mode");
    case A::HelpCurrentWindow:
        return e.helpShown ? QString() : QStringLiteral("no help window");
    case A::About:
        return window("aboutDialog");
    case A::MailDraft:
        return e.mails == 1 ? QString() : QStringLiteral("no mail draft");
    }
    return QStringLiteral("unknown action");
}

} // namespace

class MainWindowWalkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<testing::WorkingDirectory> current_;
    std::unique_ptr<ui::CMainFrame> frame_;
    MailCatcher mail_;
    QString helpPage_;
    // Commands run by each walk, and those found disabled by their rule, to prove that nothing
    // was left out.
    std::set<int> ran_;
    std::set<int> disabled_;

    // Runs one command by `use` (a click or a trigger) and checks that it showed what it must.
    // `steps` opens windows from the windows the command opens; `seen` receives what it did.
    void walkCommand(int id, const std::function<void()>& use, const QString& where,
                     const Steps& steps = {}, Effect* seen = nullptr) {
        const shell::Command* c = shell::findCommand(id);
        QVERIFY2(c != nullptr, qPrintable(where));
        const shell::ShellState before = frame_->state();
        if (c->action == shell::CommandAction::ResetFonts) {
            changeHeadingFont();
        }
        Effect e;
        e.reportModeBefore = frame_->reportMode();
        e.reportBefore = frame_->view()->model().report();
        const std::size_t promptsBefore = data_->prompt().shown.size();
        const qsizetype mailsBefore = mail_.urls.size();
        {
            ModalWalker walker(*frame_, e, c->action == shell::CommandAction::ShowReport,
                               std::make_shared<Steps>(steps));
            use();
            QTest::qWait(30); // a window opened by a click after the menu closed
        }
        QVERIFY2(QApplication::activeModalWidget() == nullptr,
                 qPrintable(where + QStringLiteral(": a window stayed open")));
        e.frameClosed = !frame_->isVisible();
        e.reportModeAfter = frame_->reportMode();
        e.reportAfter = frame_->view()->model().report();
        e.prompts = data_->prompt().shown.size() - promptsBefore;
        e.mails = mail_.urls.size() - mailsBefore;
        e.contextHelp = frame_->help()->contextHelpActive();
        if (ui::HelpDialog* help = frame_->help()->dialog(); help != nullptr && help->isVisible()) {
            e.helpShown = true;
            e.helpFragment = help->browser()->source().fragment();
            help->close();
        }
        frame_->help()->cancelContextHelp();

        const QString missing = missingEffect(*c, e, before);
        QVERIFY2(missing.isEmpty(), qPrintable(where + QStringLiteral(": ") + missing));
        if (c->action == shell::CommandAction::ResetFonts) {
            const data::IniFile ini(data_->doc().settingsFile());
            QVERIFY2(ini.getInt("Schriftart Leser", "Höhe", 0) == -27,
                     qPrintable(where + QStringLiteral(": the fonts were not reset")));
        }
        QVERIFY2(e.problems.isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + e.problems.join(QStringLiteral("; "))));
        // F1 in every window reached that window's own section of the help page.
        for (const OpenedWindow& w : e.windows) {
            const QString at = where + QStringLiteral(", ") + w.name + QStringLiteral(": ");
            QVERIFY2(w.closed, qPrintable(at + QStringLiteral("Esc did not close it")));
            if (w.name == QStringLiteral("promptBox")) {
                continue; // a message has no help of its own
            }
            QVERIFY2(!w.topic.isEmpty(), qPrintable(at + QStringLiteral("no help topic")));
            QVERIFY2(helpPage_.contains(QStringLiteral("name=\"%1\"").arg(w.topic)),
                     qPrintable(at + QStringLiteral("no help section ") + w.topic));
            QVERIFY2(w.helpFragment == w.topic,
                     qPrintable(at + QStringLiteral("F1 opened ") + w.helpFragment));
            // No Alt letter is taken twice, except where the captions themselves share it.
            QVERIFY2(w.clashes.isEmpty(),
                     qPrintable(at + QStringLiteral("Alt letters taken twice: ") +
                                w.clashes.join(QStringLiteral("; "))));
            // A screen reader names every control the focus reaches and reads every list.
            QVERIFY2(w.unread.isEmpty(), qPrintable(at + QStringLiteral("screen reader: ") +
                                                    w.unread.join(QStringLiteral("; "))));
        }
        ran_.insert(id);
        if (seen != nullptr) {
            *seen = e;
        }
    }

    // A heading font other than the default, so that "&Fehler" has something to reset.
    void changeHeadingFont() {
        frame_->view()->setFontChooser([](const QFont& font, const QColor&, const QString&,
                                          QWidget*) {
            QFont larger = font;
            larger.setPixelSize(40);
            return std::optional<ui::FontChoice>(ui::FontChoice{larger, QColor(0, 0, 255), font});
        });
        frame_->runCommand(shell::cmd::kFontHeading);
        frame_->view()->setFontChooser({});
        const data::IniFile ini(data_->doc().settingsFile());
        QCOMPARE(ini.getInt("Schriftart Leser", "Höhe", 0), -40);
    }

    // "&Erstellen und Export eines Pakets" for the congregation the picker proposes, the own.
    QString exportOwnPacket() {
        testing::whenModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Return); });
        frame_->runCommand(shell::cmd::kExportPacket);
        return QString::fromStdString((data_->dir() / "Bonn-Beuel.c1d").string());
    }

    // Back to the console, as every walk step starts there.
    void backToConsole() {
        if (frame_->reportMode()) {
            frame_->runCommand(shell::cmd::kBackToConsole);
        }
        QVERIFY(!frame_->reportMode());
    }

    // A letter shown, so that every command of report mode has something to act on; in a folder
    // without talks to write about, the schedule.
    void showLetter() {
        Effect e;
        {
            ModalWalker walker(*frame_, e, true);
            frame_->runCommand(shell::cmd::kReportRequestNote);
            if (!frame_->reportMode()) {
                frame_->runCommand(shell::cmd::kReportSchedule);
            }
        }
        QVERIFY(frame_->reportMode());
        QVERIFY(frame_->view()->model().report() == 5 || data_->doc().brothers().size() == 0);
    }

    bool letterShown() const {
        const int report = frame_->view()->model().report();
        return frame_->reportMode() && (report == 5 || report == 6);
    }

    // Every entry of the menu bar, depth first, in menu order.
    static void collectActions(const QList<QAction*>& actions, QList<QAction*>& into) {
        for (QAction* a : actions) {
            if (a->isSeparator()) {
                continue;
            }
            if (a->menu() != nullptr) {
                collectActions(a->menu()->actions(), into);
            } else {
                into << a;
            }
        }
    }

    // The menu bar's commands, the exit last: it ends the walk.
    QList<QAction*> menuActions() const {
        QList<QAction*> all;
        collectActions(frame_->menuBar()->actions(), all);
        std::stable_partition(all.begin(), all.end(),
                              [](QAction* a) { return a->data().toInt() != shell::cmd::kExit; });
        return all;
    }

    // A command of the report view also has the view's own rule: the e-mail draft needs a
    // letter shown.
    void checkDisabledByRule(int id, const QString& where) {
        const QAction* own = frame_->reportCommands()->action(id);
        QVERIFY2(!shell::commandEnabled(id, frame_->state()) ||
                     (own != nullptr && !own->isEnabled()),
                 qPrintable(where + QStringLiteral(" is disabled, but its rule enables it")));
        disabled_.insert(id);
    }

    // The main window with a pop-up drawn in, as it shows on the screen.
    void saveWithPopup(QMenu* menu, const QString& name) {
        if (qEnvironmentVariableIsEmpty("ZELVO_SCREENSHOT_DIR")) {
            return;
        }
        QImage shot = frame_->grab().toImage();
        QPainter painter(&shot);
        painter.drawImage(menu->pos() - frame_->mapToGlobal(QPoint(0, 0)), menu->grab().toImage());
        painter.end();
        const QString dir = qEnvironmentVariable("ZELVO_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        shot.save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    // Each walk runs on the fixture and on an empty folder, where most rules disable.
    static void walkedFolders() {
        QTest::addColumn<bool>("fixture");
        QTest::newRow("fixture") << true;
        QTest::newRow("empty folder") << false;
    }

    static QString nameOf(const QAction* a) { return a->text().remove(QLatin1Char('&')); }

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail_, "open");
        helpPage_ = helpPage();
        QVERIFY(!helpPage_.isEmpty());
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    void init() {
        // A test without data rows runs on the fixture, a walk on the folder of its data row.
        bool withFixture = true;
        if (QTest::currentDataTag() != nullptr) {
            QFETCH(bool, fixture);
            withFixture = fixture;
        }
        data_ = std::make_unique<DataFolder>(withFixture);
        QVERIFY(data_->created());
        current_ = std::make_unique<testing::WorkingDirectory>(data_->dir().path());
        frame_ = std::make_unique<ui::CMainFrame>(data_->doc(), data_->prompt(), data_->clock());
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        ran_.clear();
        disabled_.clear();
    }

    void cleanup() {
        frame_.reset();
        current_.reset();
        data_.reset();
    }

    void everyMenuEntryDoesWhatItSays_data() {
        QTest::addColumn<bool>("fixture");
        QTest::addColumn<bool>("withReport");
        QTest::newRow("fixture") << true << false;
        QTest::newRow("empty folder") << false << false;
        // Commands that open windows work in report mode too; those of the report act on it.
        QTest::newRow("fixture, letter shown") << true << true;
        QTest::newRow("empty folder, schedule shown") << false << true;
    }
    void everyMenuEntryDoesWhatItSays() {
        QFETCH(bool, withReport);
        const QList<QAction*> actions = menuActions();
        QVERIFY(actions.size() > 40);
        for (QAction* a : actions) {
            const int id = a->data().toInt();
            const QString where = QStringLiteral("menu \"%1\"").arg(nameOf(a));
            if (withReport) {
                if (!letterShown()) {
                    showLetter();
                }
            } else {
                backToConsole();
            }
            frame_->refreshCommands();
            if (!a->isEnabled()) {
                checkDisabledByRule(id, where);
                continue;
            }
            walkCommand(
                id, [a] { a->trigger(); }, where);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Nothing the menus show was left out, and the program has nothing the menus do not show
        // but F1.
        for (const shell::Command& c : shell::commands()) {
            if (c.available && c.inMenu) {
                QVERIFY2(ran_.count(c.id) + disabled_.count(c.id) == 1,
                         qPrintable(fromView(c.caption)));
            }
        }
        if (withReport) {
            QCOMPARE(ran_.count(shell::cmd::kPrint), std::size_t{1});
            QCOMPARE(ran_.count(shell::cmd::kPrintPreview), std::size_t{1});
            // A letter needs a talk to write about.
            QCOMPARE(ran_.count(shell::cmd::kMailDraft),
                     std::size_t{data_->doc().brothers().empty() ? 0u : 1u});
            QCOMPARE(disabled_.count(shell::cmd::kRestore), std::size_t{1});
        }
    }

    void windowsOpenedFromWindowsAnswerF1AndEsc() {
        // The editors, choosers and pickers the first windows open: each answers F1 with its
        // own section and closes with Esc, and the window below it then closes as well.
        const QString packetFile = exportOwnPacket();
        QVERIFY(QFile::exists(packetFile));
        const struct {
            int command;
            Steps steps;
            QStringList opened; // in the order they closed, the command's own window last
        } cases[] = {
            {shell::cmd::kEditBrothers,
             {{QStringLiteral("brotherListDialog"), {{QStringLiteral("editButton")}, true}},
              {QStringLiteral("brotherEditorDialog"),
               {{QStringLiteral("availabilityButton"), QStringLiteral("talksButton")}}}},
             {QStringLiteral("availabilityDialog"), QStringLiteral("talkListDialog"),
              QStringLiteral("brotherEditorDialog"), QStringLiteral("brotherListDialog")}},
            {shell::cmd::kEditCongregations,
             {{QStringLiteral("congregationListDialog"), {{QStringLiteral("editButton")}, true}},
              {QStringLiteral("congregationEditorDialog"), {{QStringLiteral("mapButton")}}}},
             {QStringLiteral("mapDialog"), QStringLiteral("congregationEditorDialog"),
              QStringLiteral("congregationListDialog")}},
            {shell::cmd::kEditTalks,
             {{QStringLiteral("talkListDialog"), {{QStringLiteral("okButton")}, true}},
              {QStringLiteral("talkEditorDialog"),
               {{QStringLiteral("topicButton"), QStringLiteral("editTopicsButton")}}}},
             {QStringLiteral("topicListDialog"), QStringLiteral("talkEditorDialog"),
              QStringLiteral("talkListDialog")}},
            {shell::cmd::kEditOwnCongregation,
             {{QStringLiteral("ourCongregationDialog"),
               {{QStringLiteral("hostsButton"), QStringLiteral("chairmanButton")}}}},
             {QStringLiteral("nameListDialog"), QStringLiteral("dutyListChooser"),
              QStringLiteral("ourCongregationDialog")}},
            {shell::cmd::kBackup,
             {{QStringLiteral("backupDialog"), {{QStringLiteral("browseButton")}}}},
             {QStringLiteral("folderDialog"), QStringLiteral("backupDialog")}},
            {shell::cmd::kPlanIncoming,
             {{QStringLiteral("planningConsole"),
               {{QStringLiteral("chooseTalkButton"), QStringLiteral("chooseSpeakerButton")},
                true,
                1}},
              {QStringLiteral("speakerChooser"), {{QStringLiteral("contactButton")}, true}}},
             {QStringLiteral("talkChooserDialog"), QStringLiteral("contactDialog"),
              QStringLiteral("speakerChooser"), QStringLiteral("planningConsole")}},
            // A week taken back to nothing offers the congregation first, and from the
            // congregation its speakers.
            {shell::cmd::kPlanIncoming,
             {{QStringLiteral("planningConsole"),
               {{QStringLiteral("resetButton"), QStringLiteral("exchangeButton")}, true, 1}},
              {QStringLiteral("congregationChooser"),
               {{QStringLiteral("findSpeakerButton")}, true}}},
             {QStringLiteral("speakerChooser"), QStringLiteral("congregationChooser"),
              QStringLiteral("planningConsole")}},
            // Every duty of the week record, and every part of an outgoing speaker: the first
            // brother of the list is chosen as one, so that the week has him to change.
            {shell::cmd::kEditWeekRecords,
             {{QStringLiteral("weekEditorDialog"),
               {{QStringLiteral("editButton"), QStringLiteral("replaceButton"),
                 QStringLiteral("slotTalkButton"), QStringLiteral("slotCongregationButton"),
                 QStringLiteral("speakerButton"), QStringLiteral("talkButton"),
                 QStringLiteral("chairmanButton"), QStringLiteral("readerButton"),
                 QStringLiteral("hostButton")}}},
              {QStringLiteral("brotherListDialog"), {{QStringLiteral("editButton")}, true}}},
             {QStringLiteral("brotherListDialog"), QStringLiteral("brotherListDialog"),
              QStringLiteral("talkListDialog"), QStringLiteral("congregationListDialog"),
              QStringLiteral("brotherListDialog"), QStringLiteral("talkChooserDialog"),
              QStringLiteral("dutyListChooser"), QStringLiteral("dutyListChooser"),
              QStringLiteral("nameListDialog"), QStringLiteral("weekEditorDialog")}},
            {shell::cmd::kPlanSummary,
             {{QStringLiteral("planningConsole"), {{QStringLiteral("addButton")}, false, 6}}},
             {QStringLiteral("specialEventDialog"), QStringLiteral("planningConsole")}},
            // A packet of the own congregation, written by the export just before.
            {shell::cmd::kImportPacket,
             {{QStringLiteral("fileDialog"), {{}, false, -1, packetFile}}},
             {QStringLiteral("fileDialog"), QStringLiteral("packetImportDialog")}},
        };
        for (const auto& c : cases) {
            backToConsole();
            Effect e;
            walkCommand(
                c.command, [this, &c] { frame_->runCommand(c.command); },
                QStringLiteral("\"%1\"").arg(fromView(shell::findCommand(c.command)->caption)),
                c.steps, &e);
            if (QTest::currentTestFailed()) {
                return;
            }
            QStringList names;
            for (const OpenedWindow& w : e.windows) {
                names << w.name;
            }
            QVERIFY2(names == c.opened, qPrintable(names.join(QLatin1Char(','))));
        }
    }

    void mainWindowReadsWhole_data() { walkedFolders(); }
    void mainWindowReadsWhole() {
        // At the console, and with a report shown in its place.
        QStringList unread = testing::unreadableControls(frame_.get());
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QStringLiteral("; "))));
        showLetter();
        unread = testing::unreadableControls(frame_.get());
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QStringLiteral("; "))));
    }

    void everyToolbarButtonDoesWhatItSays_data() { walkedFolders(); }
    void everyToolbarButtonDoesWhatItSays() {
        auto* tools = frame_->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        QVERIFY(tools != nullptr);
        int buttons = 0;
        for (QAction* a : tools->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            ++buttons;
            auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(a));
            QVERIFY(button != nullptr);
            const int id = a->data().toInt();
            const QString where = QStringLiteral("toolbar \"%1\"").arg(a->toolTip());
            backToConsole();
            frame_->refreshCommands();
            if (!button->isEnabled()) {
                checkDisabledByRule(id, where);
                continue;
            }
            walkCommand(
                id, [button] { QTest::mouseClick(button, Qt::LeftButton); }, where);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(buttons, 17);
    }

    void popupsOpenBelowTheirButtons() {
        // Each pop-up hangs from the left edge of its button, just below it, so that it covers
        // none of the button and reads as the button's own.
        ui::ConsoleBarWidget* bar = frame_->consoleBar();
        for (const char* name : {"speakerInfoButton", "assignmentListsButton", "reviewButton"}) {
            auto* button = bar->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(button != nullptr, name);
            auto* menu = button->findChild<QMenu*>();
            QVERIFY2(menu != nullptr, name);
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY2(menu->isVisible(), name);
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QCOMPARE(menu->geometry().topLeft(), button->mapToGlobal(button->rect().bottomLeft()));
            QVERIFY2(!menu->geometry().intersects(onScreen.adjusted(0, 0, 0, -2)), name);
            // The whole menu lies inside the window, its entries over the buttons of the group.
            QVERIFY2(frame_->geometry().contains(menu->geometry()), name);
            saveWithPopup(menu, QStringLiteral("main-window-popup-") + QLatin1String(name));
            menu->close();
        }
    }

    void everyConsoleButtonAndPopupEntryDoesWhatItSays_data() { walkedFolders(); }
    void everyConsoleButtonAndPopupEntryDoesWhatItSays() {
        ui::ConsoleBarWidget* bar = frame_->consoleBar();
        // "Programm verlassen" ends the walk; the others come in the order shown.
        QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
        buttons.removeIf(
            [](QPushButton* b) { return b->objectName() == QStringLiteral("exitButton"); });
        QCOMPARE(buttons.size(), 20);
        for (QPushButton* button : buttons) {
            backToConsole();
            frame_->refreshCommands();
            const QString where = QStringLiteral("console \"%1\"").arg(button->text());
            auto* menu = button->findChild<QMenu*>();
            if (menu == nullptr) {
                const int id = button->property("zelvoCommand").toInt();
                if (!button->isEnabled()) {
                    continue; // the console's own rules are checked below
                }
                walkCommand(
                    id, [button] { QTest::mouseClick(button, Qt::LeftButton); }, where);
                if (QTest::currentTestFailed()) {
                    return;
                }
                continue;
            }
            QVERIFY2(button->isEnabled(), qPrintable(where));
            for (QAction* entry : menu->actions()) {
                backToConsole();
                frame_->refreshCommands();
                const QString entryWhere = where + QStringLiteral(" > \"%1\"").arg(entry->text());
                QTest::mouseClick(button, Qt::LeftButton);
                QTRY_VERIFY2(menu->isVisible(), qPrintable(entryWhere));
                const int id = entry->data().toInt();
                if (!entry->isEnabled()) {
                    menu->close();
                    checkDisabledByRule(id, entryWhere);
                    continue;
                }
                const QPoint at = menu->actionGeometry(entry).center();
                walkCommand(
                    id, [menu, at] { QTest::mouseClick(menu, Qt::LeftButton, {}, at); },
                    entryWhere);
                if (QTest::currentTestFailed()) {
                    return;
                }
                QVERIFY(!menu->isVisible());
            }
        }
        // Each button is enabled by its own rule.
        const shell::ShellState s = frame_->state();
        for (const shell::ConsoleGroup& g : shell::visibleConsoleGroups()) {
            for (const shell::ConsoleButton& b : g.buttons) {
                auto* button = bar->findChild<QPushButton*>(fromView(b.objectName));
                QVERIFY(button != nullptr);
                QVERIFY2(button->isEnabled() == shell::isEnabled(b, s), b.objectName.data());
            }
        }
        // "Programm verlassen" ends the program at the console.
        auto* exit = bar->findChild<QPushButton*>(QStringLiteral("exitButton"));
        QVERIFY(exit != nullptr);
        walkCommand(
            shell::cmd::kExit, [exit] { QTest::mouseClick(exit, Qt::LeftButton); },
            QStringLiteral("console \"Programm verlassen\""));
    }
};

QTEST_MAIN(MainWindowWalkTest)
#include "main_window_walk_test.moc"
