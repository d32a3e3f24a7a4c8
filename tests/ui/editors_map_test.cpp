// The map dialog "Karte" and its picture, on the fixture data folder with pictures made in the
// test, and the congregation editor's "Karte" button that opens it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "editors/map_dialog_model.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"
#include "ui/editors/map_dialog.hpp"
#include "ui/platform/picture.hpp"
#include "ui/platform/qt_prompt.hpp"

using namespace zelvo;
using testing::child;
using testing::whenDialog;

namespace {

const QString kMap = QStringLiteral("mapDialog");
const QString kChooser = QStringLiteral("fileDialog");
const QColor kRed(200, 30, 30);
const QColor kBlue(30, 30, 200);

// A picture of two halves, red on the left and blue on the right, saved as a JPEG.
bool writeJpeg(const QString& path, int width = 140, int height = 100, int dpi = 0) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kRed);
    QPainter p(&image);
    p.fillRect(width / 2, 0, width - width / 2, height, kBlue);
    p.end();
    if (dpi > 0) {
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
    return image.save(path, "JPG", 95);
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

class MapDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

    QString inData(const char* name) const {
        return QString::fromStdString((f_->dir() / name).string());
    }

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
        QVERIFY(QDir::setCurrent(QString::fromStdString(f_->dir().path().string())));
    }
    void cleanup() { f_.reset(); }

    void aMapNameWithTrailingBlanksShowsThePictureOverTheWholeFrame() {
        QVERIFY(writeJpeg(inData("beuel.jpg")));
        bool ran = false;
        whenDialog(kMap, [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Karte"));
            auto* dialog = qobject_cast<ui::MapDialog*>(d);
            QVERIFY(dialog != nullptr);
            QVERIFY(!dialog->picture().isNull());
            QCOMPARE(dialog->picture().pixelWidth(), 140L);
            QVERIFY(!child<QPushButton>(d, "explainButton")->isVisible());
            QCOMPARE(child<QPushButton>(d, "chooseButton")->text(),
                     QStringLiteral("&Wähle eine Karte"));
            auto* frame = child<ui::PictureFrame>(d, "pictureFrame");
            QCOMPARE(frame->accessibleDescription(), QStringLiteral("beuel.jpg"));
            // Stretched over the whole inner area: red up to the middle, blue beyond it.
            const QImage shown = frame->grab().toImage();
            const QRect inner = frame->contentsRect();
            QVERIFY(near(shown.pixelColor(inner.left() + 3, inner.top() + 3), kRed));
            QVERIFY(near(shown.pixelColor(inner.center().x() - 8, inner.bottom() - 3), kRed));
            QVERIFY(near(shown.pixelColor(inner.center().x() + 8, inner.top() + 3), kBlue));
            QVERIFY(near(shown.pixelColor(inner.right() - 3, inner.bottom() - 3), kBlue));
            testing::saveScreenshot(d, QStringLiteral("editors_map_dialog"));
            QApplication::setActiveWindow(d);
            QCOMPARE(testing::tabWalk(3),
                     (QStringList{QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                                  QStringLiteral("chooseButton")}));
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(ui::runMapDialog(nullptr, f_->doc(), "beuel.jpg   "),
                 std::optional<std::string>("beuel.jpg"));
        QVERIFY(ran);
        QVERIFY(f_->prompt().shown.empty());
    }

    void aDamagedOrMissingFileIsReportedAndTheExplanationOffered_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("not a picture")
            << true << QByteArray("\xff\xd8\xff\xe0 kein Bild", 14) << QStringLiteral("kein Bild");
        QTest::newRow("empty") << true << QByteArray() << QStringLiteral("kein Bild");
        QTest::newRow("missing") << false << QByteArray() << QStringLiteral("nicht vorhanden");
    }
    void aDamagedOrMissingFileIsReportedAndTheExplanationOffered() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        if (exists) {
            QFile file(inData("kaputt.jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        bool ran = false;
        whenDialog(kMap, [&](QWidget* d) {
            ran = true;
            QVERIFY(qobject_cast<ui::MapDialog*>(d)->picture().isNull());
            auto* explain = child<QPushButton>(d, "explainButton");
            QVERIFY(explain->isVisible());
            QCOMPARE(child<ui::PictureFrame>(d, "pictureFrame")->accessibleDescription(),
                     QStringLiteral("Keine Karte"));
            testing::saveScreenshot(d, QStringLiteral("editors_map_dialog_empty"));
            QApplication::setActiveWindow(d);
            QCOMPARE(testing::tabWalk(4),
                     (QStringList{QStringLiteral("explainButton"), QStringLiteral("okButton"),
                                  QStringLiteral("cancelButton"), QStringLiteral("chooseButton")}));
            QTest::mouseClick(explain, Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(ui::runMapDialog(nullptr, f_->doc(), "kaputt.jpg"), std::nullopt);
        QVERIFY(ran);
        const auto& shown = f_->prompt().shown;
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(shown[0].caption), QStringLiteral("CPicture Error"));
        QCOMPARE(shown[0].icon, platform::PromptIcon::Error);
        const QString text = QString::fromStdString(shown[0].text);
        QVERIFY2(text.contains(QStringLiteral("\"kaputt.jpg\"")), qPrintable(text));
        QVERIFY2(text.contains(says), qPrintable(text));
        QCOMPARE(shown[1].text, std::string(editors::MapDialogModel::kExplanation));
    }

    void theMessageBoxSaysWhatIsWrong() {
        QVERIFY(writeJpeg(inData("kaputt.jpg")));
        QFile::resize(inData("kaputt.jpg"), 20);
        ui::QtPrompt prompt;
        QString title;
        QString text;
        testing::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            testing::saveScreenshot(box, QStringLiteral("editors_map_picture_error"));
            box->accept();
        });
        ui::CPicture picture;
        QVERIFY(!picture.loadFromDataFolder(f_->doc().files(), "kaputt.jpg", prompt));
        QCOMPARE(title, QStringLiteral("CPicture Error"));
        QVERIFY(text.contains(QStringLiteral("kaputt.jpg")));
    }

    void aFileChosenElsewhereIsKeptByItsNameOnly() {
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("siegburg.JPG"));
        QVERIFY(writeJpeg(outside));
        QVERIFY(writeJpeg(inData("koeln-sued.jpeg"), 200, 100, 300));
        const QString data =
            QDir(QString::fromStdString(f_->dir().path().string())).canonicalPath();
        QStringList titles;
        QStringList filters;
        QStringList folders;
        const auto pick = [&](const QString& path) {
            whenDialog(kChooser, [&, path](QWidget* modal) {
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser != nullptr);
                titles << chooser->windowTitle();
                filters << chooser->nameFilters();
                folders << QDir(chooser->directory()).canonicalPath();
                QDir::setCurrent(elsewhere.path()); // as a chooser may do
                testing::chooseFile(chooser, path);
            });
        };
        bool ran = false;
        whenDialog(kMap, [&](QWidget* d) {
            ran = true;
            auto* dialog = qobject_cast<ui::MapDialog*>(d);
            auto* choose = child<QPushButton>(d, "chooseButton");
            auto* explain = child<QPushButton>(d, "explainButton");
            QVERIFY2(explain->isVisible(), "no name, no picture");
            pick(outside);
            QTest::mouseClick(choose, Qt::LeftButton);
            // The name alone is kept, and the data folder does not have that file.
            QVERIFY(dialog->picture().isNull());
            QVERIFY(explain->isVisible());
            QCOMPARE(QDir::currentPath(), data);
            pick(inData("koeln-sued.jpeg"));
            QTest::mouseClick(choose, Qt::LeftButton);
            QVERIFY(!dialog->picture().isNull());
            QCOMPARE(dialog->picture().himetricWidth(), 1693L);
            QCOMPARE(dialog->picture().pixelWidth(), 64L);
            QVERIFY(!explain->isVisible());
            QCOMPARE(QDir::currentPath(), data);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(ui::runMapDialog(nullptr, f_->doc(), ""),
                 std::optional<std::string>("koeln-sued.jpeg"));
        QVERIFY(ran);
        QCOMPARE(titles, (QStringList{QStringLiteral("Wähle eine Karten-Datei (JPG)"),
                                      QStringLiteral("Wähle eine Karten-Datei (JPG)")}));
        QCOMPARE(filters.front(), QStringLiteral("Versammlungskarten-Datei (.JPG) (*.jpg *.JPG "
                                                 "*.jpeg *.JPEG)"));
        QCOMPARE(folders.front(), data);
        QCOMPARE(f_->prompt().shown.size(), std::size_t{1});
        QVERIFY(f_->prompt().shown[0].text.find("\"siegburg.JPG\"") != std::string::npos);
    }

    // The record holds 27 characters. A longer name is refused where it is chosen: cut short,
    // it would name a file that is not there, and the map would be gone at the next opening.
    void theEditorsKarteRefusesANameLongerThanTheRecordHolds() {
        const std::string before = f_->records<data::CongregationRecord>("cong.dat")[2].mapFile;
        const char* longName = "weg-zum-koenigreichssaal-1.jpg"; // 30 characters
        const char* longest = "weg-zum-koenigreichssaal1.jpg";   // 29: still too long
        const char* fits = "weg-zum-koenigreichssa1.jpg";        // 27
        QVERIFY(writeJpeg(inData(longName)));
        QVERIFY(writeJpeg(inData(longest)));
        QVERIFY(writeJpeg(inData(fits)));

        const auto pick = [&](const char* name, bool taken) {
            bool ran = false;
            whenDialog(QStringLiteral("congregationEditorDialog"), [&](QWidget* e) {
                auto* map = child<QPushButton>(e, "mapButton");
                QVERIFY(map->isVisible());
                QCOMPARE(map->text(), QStringLiteral("Ka&rte"));
                whenDialog(kMap, [&](QWidget* d) {
                    // Keyboard only: the chooser opens with Alt+W.
                    QTRY_VERIFY(d->isActiveWindow());
                    whenDialog(kChooser, [&](QWidget* modal) {
                        auto* chooser = qobject_cast<QFileDialog*>(modal);
                        QVERIFY(chooser != nullptr);
                        testing::chooseFile(chooser, QString::fromUtf8(name));
                    });
                    const std::size_t boxes = f_->prompt().shown.size();
                    QTest::keyClick(d, Qt::Key_W, Qt::AltModifier);
                    if (taken) {
                        QTRY_VERIFY(!qobject_cast<ui::MapDialog*>(d)->picture().isNull());
                        QCOMPARE(f_->prompt().shown.size(), boxes);
                    } else {
                        QTRY_COMPARE(f_->prompt().shown.size(), boxes + 1);
                        QCOMPARE(f_->prompt().shown.back().text,
                                 editors::MapDialogModel::nameTooLongText(name));
                        QVERIFY(qobject_cast<ui::MapDialog*>(d)->picture().isNull());
                    }
                    ran = true;
                    QTest::keyClick(d, Qt::Key_Return);
                });
                QTest::mouseClick(map, Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(e, "okButton"), Qt::LeftButton);
            });
            QVERIFY(ui::editCongregation(nullptr, f_->doc(), 2));
            QVERIFY(ran);
        };

        pick(longName, false);
        QCOMPARE(f_->records<data::CongregationRecord>("cong.dat")[2].mapFile, before);
        pick(longest, false);
        QCOMPARE(f_->records<data::CongregationRecord>("cong.dat")[2].mapFile, before);
        pick(fits, true);
        QCOMPARE(f_->records<data::CongregationRecord>("cong.dat")[2].mapFile, std::string(fits));

        // "Abbrechen" in the map dialog leaves the name as it was, and it shows its picture.
        whenDialog(QStringLiteral("congregationEditorDialog"), [&](QWidget* e) {
            whenDialog(kMap, [](QWidget* d) {
                QVERIFY(!qobject_cast<ui::MapDialog*>(d)->picture().isNull());
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(e, "mapButton"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(e, "okButton"), Qt::LeftButton);
        });
        QVERIFY(ui::editCongregation(nullptr, f_->doc(), 2));
        QCOMPARE(f_->records<data::CongregationRecord>("cong.dat")[2].mapFile, std::string(fits));
    }

    void aPictureIsDrawnStretchedOnAnyPaintDevice() {
        QVERIFY(writeJpeg(inData("beuel.jpg")));
        ui::CPicture picture;
        QVERIFY(picture.load(f_->dir() / "beuel.jpg", f_->prompt()));
        QImage page(400, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        QVERIFY(picture.draw(painter, QRect(100, 20, 200, 60)));
        painter.end();
        QCOMPARE(page.pixelColor(99, 50), QColor(Qt::white));
        QVERIFY(near(page.pixelColor(105, 25), kRed));
        QVERIFY(near(page.pixelColor(195, 75), kRed));
        QVERIFY(near(page.pixelColor(205, 25), kBlue));
        QVERIFY(near(page.pixelColor(295, 75), kBlue));
        QCOMPARE(page.pixelColor(301, 50), QColor(Qt::white));
        picture.clear();
        QPainter again(&page);
        QVERIFY(!picture.draw(again, QRect(0, 0, 10, 10)));
    }
};

QTEST_MAIN(MapDialogTest)
#include "editors_map_test.moc"
