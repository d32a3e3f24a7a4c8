// The CSV import from the main window's "Import CSV" on a copy of the fixture data folder: the
// file chooser, the column mapping, the congregation choice and the packet import dialog, by
// keyboard; refused files with their message; cancelling at each step; the mapping remembered
// in "zvmap.dat"; and a list far longer than a thousand rows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "exchange/csv_import.hpp"
#include "shell/command_table.hpp"
#include "shell/help_topics.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/label_fit.hpp"
#include "support/screenshot.hpp"
#include "text/cp1252.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;
using testing::child;
using testing::whenDialog;

namespace {

const QString kMapping = QStringLiteral("csvMappingDialog");
const QString kChoice = QStringLiteral("csvChoiceDialog");
const QString kImport = QStringLiteral("packetImportDialog");

// A list of Köln-Süd and Siegburg: the talk number's column is called "Nr", so it is not
// matched by its header; "Bemerkung" holds no talk numbers. Hans-Jörg is named both ways.
const char* const kKoelnList =
    "Redner;Bemerkung;Nr;Versammlung;Telefon;Vortragskoordinator;Email\r\n"
    "Klaus Öztürk;;17;Köln-Süd;0221 4711;Klaus Öztürk;klaus@example.org\r\n"
    "\"Weißbäcker, Hans-Jörg\";\"ruft \"\"abends\"\" an\";3;Köln-Süd;0221 1234;;\r\n"
    "Hans-Jörg Weißbäcker;;44;Köln-Süd;;;\r\n"
    "Ümit Çelik;neu;12;Siegburg;02241 5;Rüdiger Hoß;r@example.org\r\n";

// Every header matches its target, so "Weiter" can be pressed at once.
const char* const kPlainList = "Redner,Vortragsnummer,Versammlung,Telefon\n"
                               "Hans Neumann,12,Euskirchen,02251 77\n"
                               "Jonas Keller,101,Euskirchen,\n";

// Every file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
    }
    return files;
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

} // namespace

class CsvImportTest : public QObject {
    Q_OBJECT

private:
    testing::MainWindowOnFixture w_;

    std::filesystem::path dir() const { return w_.data->dir().path(); }

    // Writes `utf8` as a spreadsheet on Windows writes it, in code page 1252.
    std::filesystem::path writeList(const std::string& name, const std::string& utf8) const {
        const auto path = dir() / name;
        std::ofstream out(path, std::ios::binary);
        out << text::utf8ToCp1252Lossy(utf8);
        return path;
    }

    // "Import CSV" from the "&Datei" menu; `chooser` acts on the file chooser once it is open.
    void runFromMenu(const std::function<void(QFileDialog*)>& chooser) {
        bool opened = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            opened = true;
            chooser(dialog);
        });
        QAction* command = w_.frame->action(shell::cmd::kImportCsv);
        QVERIFY(command != nullptr && command->isEnabled());
        command->trigger();
        QVERIFY(opened);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Whatever happened, the data directory is the working directory again.
        QCOMPARE(QDir::currentPath(), QDir(QString::fromStdString(dir().string())).canonicalPath());
    }

    // Chooses `path` and, once the mapping dialog is open, acts on it.
    void chooseThenMap(const std::filesystem::path& path, std::function<void(QWidget*)> mapping) {
        runFromMenu([path, mapping = std::move(mapping)](QFileDialog* chooser) {
            if (mapping) {
                whenDialog(kMapping, mapping);
            }
            testing::chooseFile(chooser, QString::fromStdString(path.string()));
        });
    }

private slots:
    void init() { QVERIFY(w_.start()); }

    void cleanup() { w_.stop(); }

    void theWholeChainByKeyboardImportsTheChosenCongregation() {
        const auto path = writeList("Redner Köln.csv", kKoelnList);
        QString chooserTitle;
        QStringList filters;
        QStringList sources;
        QStringList targetsAtStart;
        QStringList notes;
        bool nextAtStart = true;
        QStringList congregations;
        QStringList speakersOfSiegburg;
        QStringList talksOfHansJoerg;
        QString importTitle;
        QStringList packetBrothers;
        runFromMenu([&](QFileDialog* chooser) {
            chooserTitle = chooser->windowTitle();
            filters = chooser->nameFilters();
            whenDialog(kMapping, [&](QWidget* d) {
                QCOMPARE(d->windowTitle(), QString::fromStdString(path.string()));
                QCOMPARE(ui::toQString(shell::helpTopicOfWindow(d->objectName().toStdString())),
                         QStringLiteral("csv-import"));
                auto* targets = child<QListWidget>(d, "targetList");
                auto* source = child<QListWidget>(d, "sourceList");
                auto* next = child<QPushButton>(d, "nextButton");
                auto* note = child<QLabel>(d, "noteLabel");
                auto* targetPrompt = child<QLabel>(d, "targetPromptLabel");
                auto* sourcePrompt = child<QLabel>(d, "sourcePromptLabel");
                sources = itemTexts(source);
                targetsAtStart = itemTexts(targets);
                nextAtStart = next->isEnabled();
                // Nothing is selected: the target prompt shows, the source list does not.
                QVERIFY(targetPrompt->isVisible());
                QVERIFY(!sourcePrompt->isVisible());
                QVERIFY(!source->isVisible());
                QVERIFY(testing::labelsFit(d));
                testing::saveScreenshot(d, QStringLiteral("exchange_csv_mapping"));

                // "Vortragsnummer" has no column yet: the source prompt shows instead.
                // Focus alone selects nothing; Space takes the first line, Down the next.
                targets->setFocus();
                QCOMPARE(targets->currentRow(), 0);
                QVERIFY(targets->selectedItems().isEmpty());
                QTest::keyClick(targets, Qt::Key_Space);
                QCOMPARE(targets->selectedItems().size(), 1);
                QVERIFY(source->isVisible());
                QCOMPARE(source->currentItem()->text(), QStringLiteral("Redner"));
                QTest::keyClick(targets, Qt::Key_Down);
                QCOMPARE(targets->currentItem()->text(), QStringLiteral("Vortragsnummer"));
                QVERIFY(source->isVisible());
                QVERIFY(sourcePrompt->isVisible());
                QVERIFY(!targetPrompt->isVisible());
                QVERIFY(source->selectedItems().isEmpty());
                QVERIFY(testing::labelsFit(d));
                testing::saveScreenshot(d, QStringLiteral("exchange_csv_mapping_source"));

                // Walking down the columns gives each in turn to the talk number; the first
                // two hold none, and the speaker's column is taken from "Redner".
                source->setFocus();
                QCOMPARE(source->currentRow(), 0);
                QTest::keyClick(source, Qt::Key_Space);
                notes << note->text();
                QTest::keyClick(source, Qt::Key_Down);
                notes << note->text();
                testing::saveScreenshot(d, QStringLiteral("exchange_csv_mapping_note"));
                QTest::keyClick(source, Qt::Key_Down);
                notes << note->text();
                QCOMPARE(targets->item(0)->text(), QStringLiteral("Redner"));
                QCOMPARE(targets->item(1)->text(), QStringLiteral("Nr -> Vortragsnummer"));
                QVERIFY(!next->isEnabled());

                // Back to the targets, "Redner" again, and its column.
                targets->setFocus();
                QTest::keyClick(targets, Qt::Key_Up);
                QVERIFY(sourcePrompt->isVisible());
                source->setFocus();
                QTest::keyClick(source, Qt::Key_Space);
                QCOMPARE(targets->item(0)->text(), QStringLiteral("Redner -> Redner"));
                QVERIFY(next->isEnabled());
                QVERIFY(!sourcePrompt->isVisible());
                QVERIFY(testing::labelsFit(d));
                testing::saveScreenshot(d, QStringLiteral("exchange_csv_mapping_done"));

                whenDialog(kChoice, [&](QWidget* c) {
                    QCOMPARE(c->windowTitle(), QString::fromStdString(path.string()));
                    auto* congregationList = child<QListWidget>(c, "congregationList");
                    auto* speakers = child<QListWidget>(c, "speakerList");
                    auto* talks = child<QListWidget>(c, "talkList");
                    congregations = itemTexts(congregationList);
                    QCOMPARE(congregationList->currentRow(), 0);
                    QCOMPARE(itemTexts(speakers),
                             (QStringList{QStringLiteral("Klaus Öztürk"),
                                          QStringLiteral("Weißbäcker, Hans-Jörg"),
                                          QStringLiteral("Hans-Jörg Weißbäcker")}));
                    QCOMPARE(itemTexts(talks), QStringList{QStringLiteral("17")});
                    QVERIFY(testing::labelsFit(c));
                    testing::saveScreenshot(c, QStringLiteral("exchange_csv_choice"));
                    // Alt+V reaches the congregations; Siegburg lists its own speaker.
                    QVERIFY(QTest::qWaitForWindowActive(c));
                    talks->setFocus();
                    QTest::keyClick(c, Qt::Key_V, Qt::AltModifier);
                    QCOMPARE(QApplication::focusWidget(), congregationList);
                    QTest::keyClick(congregationList, Qt::Key_Down);
                    speakersOfSiegburg = itemTexts(speakers);
                    QTest::keyClick(congregationList, Qt::Key_Up);
                    // Alt+R to the speakers, and the second speaker's talks.
                    QTest::keyClick(c, Qt::Key_R, Qt::AltModifier);
                    QCOMPARE(QApplication::focusWidget(), speakers);
                    QTest::keyClick(speakers, Qt::Key_Down);
                    talksOfHansJoerg = itemTexts(talks);
                    QVERIFY(child<QPushButton>(c, "okButton")->isEnabled());
                    whenDialog(kImport, [&](QWidget* i) {
                        importTitle = i->windowTitle();
                        packetBrothers = itemTexts(child<QListWidget>(i, "brotherList"));
                        testing::saveScreenshot(i, QStringLiteral("exchange_csv_packet_import"));
                        QTest::keyClick(i, Qt::Key_Return);
                    });
                    QTest::keyClick(c, Qt::Key_Return);
                });
                QTest::keyClick(d, Qt::Key_Return);
            });
            testing::chooseFile(chooser, QString::fromStdString(path.string()));
        });

        QCOMPARE(chooserTitle, QStringLiteral("Select a CSV file"));
        QCOMPARE(filters, QStringList{QStringLiteral("CSV (.csv) (*.csv)")});
        QCOMPARE(sources,
                 (QStringList{QStringLiteral("Redner"), QStringLiteral("Bemerkung"),
                              QStringLiteral("Nr"), QStringLiteral("Versammlung"),
                              QStringLiteral("Telefon"), QStringLiteral("Vortragskoordinator"),
                              QStringLiteral("Email")}));
        // Both "Telefon" targets take the one column of that name.
        QCOMPARE(targetsAtStart,
                 (QStringList{QStringLiteral("Redner -> Redner"), QStringLiteral("Vortragsnummer"),
                              QStringLiteral("Telefon -> Telefon"), QStringLiteral("Telefon 2"),
                              QStringLiteral("Versammlung -> Versammlung"),
                              QStringLiteral("Vortragskoordinator -> Vortragskoordinator"),
                              QStringLiteral("Telefon -> Telefon"), QStringLiteral("Telefon 2"),
                              QStringLiteral("Email -> Email")}));
        QVERIFY(!nextAtStart);
        const QString noTalks = QStringLiteral(
            " enthält keine Vortragsnummern. Wählen Sie ein anderes Feld für die Vortragsnummer "
            "aus.");
        QCOMPARE(notes, (QStringList{QStringLiteral("Redner") + noTalks,
                                     QStringLiteral("Bemerkung") + noTalks, QString()}));
        QCOMPARE(congregations,
                 (QStringList{QStringLiteral("Köln-Süd"), QStringLiteral("Siegburg")}));
        QCOMPARE(speakersOfSiegburg, QStringList{QStringLiteral("Ümit Çelik")});
        // "Weißbäcker, Hans-Jörg" lists the talks of his rows under that spelling.
        QCOMPARE(talksOfHansJoerg, QStringList{QStringLiteral("3")});
        QCOMPARE(importTitle, QStringLiteral("Import - ") + QString::fromStdString(path.string()));
        QCOMPARE(packetBrothers, (QStringList{QStringLiteral("* Klaus Öztürk"),
                                              QStringLiteral("Hans-Jörg Weißbäcker")}));

        // What the files say now: the two spellings are one new brother with both talks;
        // Klaus is the talk coordinator with the list's phone; the other two brothers of
        // Köln-Süd are struck.
        const auto speakers = w_.data->records<data::SpeakerRecord>("speakers.dat");
        const data::SpeakerRecord* hansJoerg = nullptr;
        const data::SpeakerRecord* klaus = nullptr;
        const data::SpeakerRecord* peter = nullptr;
        for (const auto& r : speakers) {
            if (r.firstName == "Hans-Jörg" && r.lastName == "Weißbäcker") {
                hansJoerg = &r;
            }
            if (r.key == 6) {
                klaus = &r;
            }
            if (r.key == 7) {
                peter = &r;
            }
        }
        QVERIFY(hansJoerg != nullptr && klaus != nullptr && peter != nullptr);
        QCOMPARE(hansJoerg->congregationKey, std::uint16_t{2});
        QVERIFY(hansJoerg->talks.test(3) && hansJoerg->talks.test(44));
        QCOMPARE(hansJoerg->talks.count(), 2);
        QCOMPARE(hansJoerg->phone, std::string("0221 1234"));
        QCOMPARE(klaus->phone, std::string("0221 4711"));
        QVERIFY(klaus->talks.test(17));
        QCOMPARE(peter->congregationKey, std::uint16_t{0});
        const auto congregations2 = w_.data->records<data::CongregationRecord>("cong.dat");
        QCOMPARE(congregations2.at(2).talkCoordinatorKey, std::uint16_t{6});
        // The mapping is remembered, with "Nr" for the talk number.
        const auto saved = exchange::readZvmapFile(dir() / "zvmap.dat");
        QVERIFY(saved.has_value());
        QCOMPARE(std::filesystem::file_size(dir() / "zvmap.dat"), std::uintmax_t{840});
        QCOMPARE(saved->columns[1], 2);
        QCOMPARE(saved->texts[1], std::string("Nr"));
    }

    void refusedFilesShowTheirMessageAndChangeNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        const QString invalid = ui::toQString(exchange::kCsvInvalidMessage);
        QTest::newRow("three headers") << "drei.csv"
                                       << "Redner,Nr,Versammlung\nHans,1,Bonn\n"
                                       << invalid;
        QTest::newRow("a row two fields short")
            << "kurz.csv"
            << "Redner,Vortragsnummer,Versammlung,Telefon\nHans,1\n"
            << invalid;
        QTest::newRow("no data row") << "leer.csv"
                                     << "Redner,Vortragsnummer,Versammlung,Telefon\n"
                                     << invalid;
        QTest::newRow("not a .csv name")
            << "liste.txt"
            << "Redner,Vortragsnummer,Versammlung,Telefon\nHans,1,Bonn,\n"
            << QString();
    }

    void refusedFilesShowTheirMessageAndChangeNothing() {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(QString, message);
        const auto path = writeList(name.toStdString(), content.toStdString());
        const auto before = folderContents(dir());
        const std::size_t shown = w_.data->prompt().shown.size();
        // A mapping dialog would open at once; the watch ends before the next case begins.
        auto mappingOpened = std::make_shared<bool>(false);
        runFromMenu([&](QFileDialog* chooser) {
            whenDialog(
                kMapping,
                [mappingOpened](QWidget* d) {
                    *mappingOpened = true;
                    QTest::keyClick(d, Qt::Key_Escape);
                },
                50);
            testing::chooseFile(chooser, QString::fromStdString(path.string()));
        });
        QTest::qWait(700);
        QVERIFY(!*mappingOpened);
        if (message.isEmpty()) {
            QCOMPARE(w_.data->prompt().shown.size(), shown);
        } else {
            QCOMPARE(w_.data->prompt().shown.size(), shown + 1);
            QCOMPARE(ui::toQString(w_.data->prompt().lastText()), message);
        }
        QVERIFY(folderContents(dir()) == before);
    }

    void aListTooLargeToBeOneIsRefusedWithItsSize() {
        const auto path = writeList("riesig.csv", "Redner,Vortragsnummer,Versammlung,Telefon\n");
        std::filesystem::resize_file(path, exchange::kMaxCsvBytes + 1);
        runFromMenu([&](QFileDialog* chooser) {
            testing::chooseFile(chooser, QString::fromStdString(path.string()));
        });
        QVERIFY(w_.data->prompt().lastText().find("zu gro\xc3\x9f") != std::string::npos);
        QVERIFY(!std::filesystem::exists(dir() / "zvmap.dat"));
    }

    void cancellingAtAnyStepWritesNoData_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("file chooser") << 0 << false;
        QTest::newRow("mapping, Esc") << 1 << false;
        QTest::newRow("mapping, Abbrechen") << 1 << true;
        QTest::newRow("congregation choice, Esc") << 2 << false;
        QTest::newRow("congregation choice, Abbrechen") << 2 << true;
        QTest::newRow("import dialog, Esc") << 3 << false;
    }

    void cancellingAtAnyStepWritesNoData() {
        QFETCH(int, step);
        QFETCH(bool, byButton);
        const auto path = writeList("euskirchen.csv", kPlainList);
        const auto before = folderContents(dir());
        int reached = -1;
        const auto cancel = [byButton](QWidget* d) {
            if (byButton) {
                auto* button = child<QPushButton>(d, "cancelButton");
                QVERIFY(button != nullptr);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                QTest::keyClick(d, Qt::Key_Escape);
            }
        };
        runFromMenu([&](QFileDialog* chooser) {
            reached = 0;
            if (step == 0) {
                QTest::keyClick(chooser, Qt::Key_Escape);
                return;
            }
            whenDialog(kMapping, [&](QWidget* d) {
                reached = 1;
                if (step == 1) {
                    cancel(d);
                    return;
                }
                whenDialog(kChoice, [&](QWidget* c) {
                    reached = 2;
                    if (step == 2) {
                        cancel(c);
                        return;
                    }
                    whenDialog(kImport, [&](QWidget* i) {
                        reached = 3;
                        QTest::keyClick(i, Qt::Key_Escape);
                    });
                    QTest::keyClick(c, Qt::Key_Return);
                });
                QVERIFY(child<QPushButton>(d, "nextButton")->isEnabled());
                QTest::keyClick(d, Qt::Key_Return);
            });
            testing::chooseFile(chooser, QString::fromStdString(path.string()));
        });
        QCOMPARE(reached, step);
        auto after = folderContents(dir());
        // "Weiter" remembers the mapping; nothing else is written.
        QCOMPARE(after.erase("zvmap.dat") == 1, step >= 2);
        QVERIFY(after == before);
        QCOMPARE(w_.data->doc().brothers().size(), std::size_t{14});
    }

    void theSavedMappingIsOfferedAgainAndResetForgetsIt() {
        const auto path = writeList("Redner Köln.csv", kKoelnList);
        // The talk number at "Nr" and the speaker at a column whose header has changed since.
        exchange::CsvMapping saved;
        saved.columns[static_cast<std::size_t>(exchange::CsvTarget::TalkNumber)] = 2;
        saved.columns[static_cast<std::size_t>(exchange::CsvTarget::Speaker)] = 1;
        QVERIFY(exchange::writeZvmapFile(
            dir() / "zvmap.dat", saved,
            {"Redner", "Name", "Nr", "Versammlung", "Telefon", "Vortragskoordinator", "Email"}));
        bool ran = false;
        chooseThenMap(path, [&](QWidget* d) {
            ran = true;
            auto* targets = child<QListWidget>(d, "targetList");
            auto* next = child<QPushButton>(d, "nextButton");
            QCOMPARE(targets->item(0)->text(), QStringLiteral("Redner -> Redner"));
            QCOMPARE(targets->item(1)->text(), QStringLiteral("Nr -> Vortragsnummer"));
            QVERIFY(targets->selectedItems().isEmpty());
            QVERIFY(!child<QListWidget>(d, "sourceList")->isVisible());
            QVERIFY(next->isEnabled());
            // Alt+R: "Zurücksetzen" forgets the saved column.
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
            // A button's Alt key clicks it after showing it pressed.
            QTRY_COMPARE(targets->item(1)->text(), QStringLiteral("Vortragsnummer"));
            QVERIFY(!next->isEnabled());
            QTest::keyClick(d, Qt::Key_Return); // "Weiter" is disabled: nothing happens
            QVERIFY(d->isVisible());
            QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);
        });
        QVERIFY(ran);
        // Abbrechen leaves the saved mapping as it was.
        const auto kept = exchange::readZvmapFile(dir() / "zvmap.dat");
        QVERIFY(kept.has_value());
        QCOMPARE(kept->texts[1], std::string("Nr"));
    }

    void withoutACongregationNameOkStaysDisabled() {
        // Congregation names of one character are not listed, so there is nothing to choose.
        const auto path = writeList("kurznamen.csv", "Redner,Vortragsnummer,Versammlung,Telefon\n"
                                                     "Hans Neumann,12,A,\n"
                                                     "Jonas Keller,101,B,\n");
        const auto before = folderContents(dir());
        bool ran = false;
        chooseThenMap(path, [&](QWidget* d) {
            whenDialog(kChoice, [&](QWidget* c) {
                ran = true;
                QCOMPARE(child<QListWidget>(c, "congregationList")->count(), 0);
                QCOMPARE(child<QListWidget>(c, "speakerList")->count(), 0);
                QVERIFY(!child<QPushButton>(c, "okButton")->isEnabled());
                QTest::keyClick(c, Qt::Key_Return);
                QVERIFY(c->isVisible());
                QTest::keyClick(c, Qt::Key_Escape);
            });
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(ran);
        auto after = folderContents(dir());
        after.erase("zvmap.dat");
        QVERIFY(after == before);
    }

    void aLongListIsReadToItsLastRow() {
        // 3,000 speakers of one congregation, one row each, and one more congregation at the
        // very end.
        std::string list = "Redner;Vortragsnummer;Versammlung;Telefon;Vortragskoordinator;Email\n";
        for (int i = 1; i <= 3000; ++i) {
            list += "Bruder" + std::to_string(i) + " Neumann;" + std::to_string(1 + i % 190) +
                    ";Neustadt;;;\n";
        }
        list += "Jonas Keller;5;Letzte Versammlung;;;\n";
        const auto path = writeList("lang.csv", list);
        int congregations = 0;
        int speakers = 0;
        int brothers = 0;
        chooseThenMap(path, [&](QWidget* d) {
            whenDialog(kChoice, [&](QWidget* c) {
                congregations = child<QListWidget>(c, "congregationList")->count();
                speakers = child<QListWidget>(c, "speakerList")->count();
                whenDialog(kImport, [&](QWidget* i) {
                    brothers = child<QListWidget>(i, "brotherList")->count();
                    QTest::keyClick(i, Qt::Key_Escape);
                });
                QTest::keyClick(c, Qt::Key_Return);
            });
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(congregations, 2);
        QCOMPARE(speakers, 3000);
        QCOMPARE(brothers, 3000);
    }
};

QTEST_MAIN(CsvImportTest)
#include "exchange_csv_test.moc"
