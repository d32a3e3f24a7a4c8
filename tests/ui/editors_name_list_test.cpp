// The circuit and host lists: editing writes the file at once, the chooser returns a key.
#include "ui/editors/name_list_dialog.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <functional>
#include <iterator>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/screenshot.hpp"
#include "support/scripted_prompt.hpp"

using namespace zelvo;

namespace {

// Acts on the modal dialog named `name` as soon as it is open.
void whenDialog(const QString& name, std::function<void(QWidget*)> act, int tries = 250) {
    QTimer::singleShot(10, qApp, [name, act = std::move(act), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal->objectName() == name) {
            act(modal);
            // A failed check returns early; the dialog must not stay open and hang the test.
            if (QTest::currentTestFailed()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->done(QDialog::Rejected);
                }
            }
        } else if (tries > 0) {
            whenDialog(name, std::move(act), tries - 1);
        }
    });
}

// Types the text as key presses; QTest::keyClicks takes only ASCII.
void typeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (c == nullptr) {
        qWarning("no child %s", name);
    }
    return c;
}

std::vector<std::uint8_t> readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<data::NameRecord> nameFile(const QString& path) {
    const auto bytes = readFile(path);
    std::vector<data::NameRecord> out;
    for (std::size_t at = 0; at + 32 <= bytes.size(); at += 32) {
        out.push_back(data::NameRecord::fromBytes(data::ByteSpan(bytes).subspan(at, 32)));
    }
    return out;
}

int rowOf(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

} // namespace

class NameListTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    testing::ScriptedPrompt prompt_;
    platform::FixedClock clock_{{2027, 3, 1}};
    std::unique_ptr<data::CZvDoc> doc_;

    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        for (const QString& n : QDir(dir_.path()).entryList(QDir::Files)) {
            QFile::remove(dir_.filePath(n));
        }
        const QDir source(QStringLiteral(ZELVO_TEST_DATA_DIR "/fixture"));
        for (const QString& n : source.entryList(QDir::Files)) {
            QVERIFY(QFile::copy(source.filePath(n), dir_.filePath(n)));
        }
        prompt_ = {};
        doc_ = std::make_unique<data::CZvDoc>(
            dir_.path().toStdString(), (dir_.path() + QStringLiteral("/zelvod.INI")).toStdString(),
            prompt_, clock_);
        QVERIFY(doc_->create());
    }
    void cleanup() { doc_.reset(); }

    void addingACircuitWritesTheFileAtOnce() {
        bool ran = false;
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Kreise"));
            auto* ok = child<QPushButton>(d, "okButton");
            QVERIFY(!ok->isVisible());
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            QVERIFY(ok->isVisible());
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(d->focusWidget(), name);
            typeText(name, QStringLiteral("NRW 20"));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_circuit_list"));
            QTest::keyClick(name, Qt::Key_Return);
            QCOMPARE(child<QListWidget>(d, "nameList")->count(), 4);
            QVERIFY(!ok->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCircuitList(*doc_, prompt_, nullptr);
        QVERIFY(ran);
        const auto records = nameFile(file("circuit.dat"));
        QCOMPARE(records.size(), std::size_t{4});
        QCOMPARE(QString::fromStdString(records[2].name), QStringLiteral("NRW 20"));
        QCOMPARE(records[2].key, std::uint16_t{30004});
    }

    void deletingACircuitFreesItsCongregations() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            auto* list = child<QListWidget>(d, "nameList");
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(rowOf(list, QStringLiteral("NRW 13")))).center());
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(name->text(), QStringLiteral("NRW 13"));
            name->clear();
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        ui::runCircuitList(*doc_, prompt_, nullptr);
        const auto records = nameFile(file("circuit.dat"));
        QCOMPARE(records.size(), std::size_t{2});
        const auto cong = readFile(file("cong.dat"));
        for (const std::size_t slot : {3, 5}) { // Siegburg, Euskirchen
            QCOMPARE(data::getU16(cong, 256 * slot + 178), std::uint16_t{0});
        }
        QCOMPARE(data::getU16(cong, 256 * 1 + 178), std::uint16_t{30001});
        QVERIFY(prompt_.shown.empty());
    }

    void typingAndCancellingWritesNothing() {
        const auto before = readFile(file("hospital.dat"));
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Bewirtung"));
            auto* list = child<QListWidget>(d, "nameList");
            QCOMPARE(list->item(2)->text(), QStringLiteral("~Müller"));
            list->setCurrentRow(1);
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(name->text(), QStringLiteral("Familie Weiß"));
            typeText(name, QStringLiteral(" und Söhne"));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_host_list"));
            QTest::mouseClick(child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        ui::runHostList(*doc_, prompt_, nullptr);
        QCOMPARE(readFile(file("hospital.dat")), before);
    }

    void hostChooserReturnsTheChosenKey() {
        const auto before = readFile(file("hospital.dat"));
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            auto* list = child<QListWidget>(d, "nameList");
            QCOMPARE(list->currentRow(), 1); // the present host
            QCOMPARE(child<QPushButton>(d, "closeButton")->text(), QStringLiteral("&Abbrechen"));
            QVERIFY(child<QPushButton>(d, "okButton")->isVisible());
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_host_chooser"));
            QTest::keyClick(list, Qt::Key_Down);
            QVERIFY(!child<QLineEdit>(d, "nameEdit")->isEnabled());
            QTest::keyClick(list, Qt::Key_Return);
        });
        const auto key = ui::chooseHost(*doc_, prompt_, nullptr, 30002);
        QVERIFY(key.has_value());
        QCOMPARE(*key, std::uint16_t{30003});
        QCOMPARE(readFile(file("hospital.dat")), before);
    }

    void circuitChooserWithoutSelectionGivesZeroAndEscapeCancels() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QVERIFY(child<QListWidget>(d, "nameList")->selectedItems().isEmpty());
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
        });
        auto key = ui::chooseCircuit(*doc_, prompt_, nullptr, 0);
        QVERIFY(key.has_value());
        QCOMPARE(*key, std::uint16_t{0});

        whenDialog(QStringLiteral("nameListDialog"),
                   [&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        key = ui::chooseCircuit(*doc_, prompt_, nullptr, 30001);
        QVERIFY(!key.has_value());
    }

    void aDuplicateNameShowsTheMessage() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            typeText(child<QLineEdit>(d, "nameEdit"), QStringLiteral("müller"));
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runHostList(*doc_, prompt_, nullptr);
        QCOMPARE(QString::fromStdString(prompt_.lastText()),
                 QStringLiteral("Müller Bezeichnung existiert bereits\n\n"));
        QCOMPARE(nameFile(file("hospital.dat")).size(), std::size_t{3});
    }
};

QTEST_MAIN(NameListTest)
#include "editors_name_list_test.moc"
