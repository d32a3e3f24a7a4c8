// The two letters opened from their commands: the talk review chooses the week, the view shows
// the letter, the PDF holds its text (read back with pdftotext), and the e-mail draft goes to
// the mail program as a mailto: address.
#include "data/czv_doc.hpp"
#include "shell/command_ids.hpp"
#include "support/fixture_document.hpp"
#include "support/screenshot.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/report_commands.hpp"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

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

struct Program {
    testing::FixtureDoc fixture;
    data::CZvDoc& doc = fixture.doc();
    std::unique_ptr<QMainWindow> frame;
    ui::CZvView* view = nullptr;
    ui::ReportCommands* commands = nullptr;

    Program() {
        frame = std::make_unique<QMainWindow>();
        view = new ui::CZvView(doc, fixture.clock(), frame.get());
        frame->setCentralWidget(view);
        frame->resize(800, 1000);
        commands = new ui::ReportCommands(doc, fixture.prompt(), view, frame.get());
    }
    QString file(const char* name) const { return testing::fixtureFile(fixture, name); }

    // A map picture for the congregation, drawn here and named in its record.
    void giveMap(std::uint16_t key, const char* name) {
        QImage map(400, 280, QImage::Format_RGB32);
        map.fill(QColor(230, 240, 220));
        QPainter p(&map);
        p.setPen(QPen(Qt::darkGray, 8));
        p.drawLine(0, 140, 400, 140);
        p.drawLine(200, 0, 200, 280);
        p.setBrush(Qt::red);
        p.drawEllipse(QPoint(260, 90), 16, 16);
        p.end();
        QVERIFY(map.save(file(name), "JPG"));
        const int found = doc.congregations().findByKey(key);
        QVERIFY(found > 0);
        auto stored = doc.congregations().readRecord(static_cast<std::size_t>(found - 1));
        QVERIFY(stored.matches());
        stored.record.mapFile = name;
        QVERIFY(doc.congregations().writeRecordAtIndex(static_cast<std::size_t>(found - 1),
                                                       stored.record));
    }

    // Runs the command; the talk review that opens chooses row `row` and OK.
    void choose(int commandId, int row) {
        bool chosen = false;
        QTimer::singleShot(20, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal != nullptr);
            QCOMPARE(modal->objectName(), QStringLiteral("talkReviewDialog"));
            auto* rows = modal->findChild<QListWidget*>(QStringLiteral("weekList"));
            QVERIFY(rows != nullptr && rows->count() > row);
            rows->setCurrentRow(row);
            modal->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            chosen = true;
        });
        QVERIFY(commands->run(commandId));
        QVERIFY(chosen);
    }

    QString pdfText(const char* name) {
        const QString path = file(name);
        commands->setPdfPathChooser([path](QWidget*) { return std::optional<QString>(path); });
        [&] { QVERIFY(commands->run(shell::cmd::kSavePdf)); }();
        // Beside the screenshots, so that the printed page can be compared with the screen.
        if (const QByteArray shots = qgetenv("ZELVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
            const QString copy =
                QString::fromLocal8Bit(shots) + QStringLiteral("/") + QString::fromLatin1(name);
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return {};
        QProcess process;
        process.start(tool,
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

} // namespace

class ReportsLettersTest : public QObject {
    Q_OBJECT
private slots:
    void requestNoteForATalkElsewhere();
    void letterToTheInvitedSpeaker();
    void cancelLeavesTheConsole();
    void mailDraftGoesToTheSpeaker();
};

void ReportsLettersTest::requestNoteForATalkElsewhere() {
    Program p;
    p.giveMap(2, "koeln.jpg");
    p.frame->show();
    // Row 1: 11 January 2027, Jürgen Müller to Köln-Süd with talk 25.
    p.choose(shell::cmd::kReportRequestNote, 1);
    QVERIFY(p.view->reportMode());
    QCOMPARE(p.view->model().report(), 5);
    QCOMPARE(p.view->model().parameters().selection, 0);
    testing::saveScreenshot(p.frame.get(), QStringLiteral("report-5-request-note"));
    const QString text = p.pdfText("note.pdf");
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY2(text.contains(QStringLiteral("Einladung als Redner für einen öffentlichen Vortrag")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Jürgen Müller")));
    QVERIFY(text.contains(QStringLiteral("in Köln-Süd")));
    QVERIFY(text.contains(QStringLiteral("Vortragskoordinator ( Bonn-Beuel )")));
    QVERIFY(text.contains(QStringLiteral("Klaus Öztürk")));
    QVERIFY(text.contains(QStringLiteral("Königreichssaal")));
    QVERIFY(text.contains(QStringLiteral("Bonner Straße 200")));
}

void ReportsLettersTest::letterToTheInvitedSpeaker() {
    Program p;
    p.giveMap(1, "beuel.jpg");
    p.frame->show();
    // Row 0: 14 December 2026, Heinz Bäcker from Siegburg with talk 10.
    p.choose(shell::cmd::kReportInvitationLetter, 0);
    QCOMPARE(p.view->model().report(), 6);
    testing::saveScreenshot(p.frame.get(), QStringLiteral("report-6-invitation-letter"));
    const QString text = p.pdfText("letter.pdf");
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY2(text.contains(QStringLiteral("Lieber Bruder Bäcker,")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Heinz Bäcker")));
    QVERIFY(text.contains(QStringLiteral("Marktplatz 2")));
    QVERIFY(text.contains(QStringLiteral("Dein Bruder,")));
    QVERIFY(text.contains(QStringLiteral("Jürgen Müller, Vortragskoordinator, Bonn-Beuel")));
    QVERIFY(text.simplified().contains(QStringLiteral("Königsweg 12, 53225 Bonn")));
}

void ReportsLettersTest::cancelLeavesTheConsole() {
    Program p;
    bool closed = false;
    QTimer::singleShot(20, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        modal->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        closed = true;
    });
    QVERIFY(p.commands->run(shell::cmd::kReportInvitationLetter));
    QVERIFY(closed);
    QVERIFY(!p.view->reportMode());
    // Without a letter on the screen there is no draft to open.
    p.commands->updateActions();
    QVERIFY(!p.commands->action(shell::cmd::kMailDraft)->isEnabled());
}

void ReportsLettersTest::mailDraftGoesToTheSpeaker() {
    Program p;
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    p.choose(shell::cmd::kReportRequestNote, 1);
    p.commands->updateActions();
    QVERIFY(p.commands->action(shell::cmd::kMailDraft)->isEnabled());
    QVERIFY(p.commands->run(shell::cmd::kMailDraft));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.front();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("mller@example.org"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Einladung als Redner für einen öffentlichen Vortrag"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    QVERIFY2(body.startsWith(QStringLiteral("Jürgen Müller\r\n")), qPrintable(body));
    QVERIFY(body.contains(QStringLiteral("in Köln-Süd")));
}

QTEST_MAIN(ReportsLettersTest)
#include "reports_letters_test.moc"
