// The congregation and brother editors reach each other through the links the main window and
// the planning console use.
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "ui/editors/brother_editor_dialog.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"
#include "ui/editors/editor_links.hpp"

using namespace zelvo;
using testing::child;
using testing::whenDialog;

// The tests work from inside the dialogs: whenDialog takes a dialog's object name and a handler,
// and it has to be called before the click or call that opens that dialog. Handlers are nested the
// way the dialogs open from one another, and each one ends with Escape on its own dialog so that
// the call that opened it can return and the test can check the outcome.
class EditorLinksTest : public QObject {
    Q_OBJECT

private slots:
    // "Brüder" opens the brother list of the congregation, an officer button the brother list in
    // choice mode; cancelling it keeps the officer.
    void theCongregationEditorOpensTheBrotherLists() {
        testing::FixtureDoc f;
        QVERIFY(f.created());
        const std::uint16_t before = f.doc().congregations().at(0).eldersCoordinatorKey;
        const std::uint16_t key = f.doc().congregations().at(0).key;
        QStringList opened;
        whenDialog(QStringLiteral("congregationEditorDialog"), [&](QWidget* e) {
            auto* brothers = child<QPushButton>(e, "brothersButton");
            auto* elders = child<QPushButton>(e, "eldersCoordinatorButton");
            QVERIFY(brothers->isVisible());
            QVERIFY(elders->isVisible());
            // The handler is registered anew in each pass because both buttons open a dialog with
            // the same object name; the button's name in the list tells the passes apart.
            for (QPushButton* button : {brothers, elders}) {
                whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* list) {
                    opened << button->objectName();
                    QTest::keyClick(list, Qt::Key_Escape);
                });
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::keyClick(e, Qt::Key_Escape);
        });
        ui::editCongregation(nullptr, f.doc(), key, ui::congregationHooks(nullptr, f.doc()));
        // The names are collected in click order, so a button that opened no list shows up here as
        // a missing entry.
        QCOMPARE(opened, (QStringList{QStringLiteral("brothersButton"),
                                      QStringLiteral("eldersCoordinatorButton")}));
        QCOMPARE(f.doc().congregations().at(0).eldersCoordinatorKey, before);
    }

    // The brother editor's congregation button opens the congregation list in choice mode.
    void theBrotherEditorOpensTheCongregationList() {
        testing::FixtureDoc f;
        QVERIFY(f.created());
        // Stays false if the innermost handler is not reached. Without this flag the checks inside
        // the handlers could be skipped unnoticed.
        bool chooserOpened = false;
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* list) {
            whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* editor) {
                auto* congregation = child<QPushButton>(editor, "congregationButton");
                QVERIFY(congregation->isVisible());
                whenDialog(QStringLiteral("congregationListDialog"), [&](QWidget* chooser) {
                    chooserOpened = true;
                    QTest::keyClick(chooser, Qt::Key_Escape);
                });
                QTest::mouseClick(congregation, Qt::LeftButton);
                QTest::keyClick(editor, Qt::Key_Escape);
            });
            // The editor's handler runs during this click and closes the editor, which is why the
            // list gets its Escape afterwards.
            QTest::mouseClick(child<QPushButton>(list, "editButton"), Qt::LeftButton);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::openBrotherList(nullptr, f.doc(), 0);
        QVERIFY(chooserOpened);
    }
};

QTEST_MAIN(EditorLinksTest)
#include "editors_links_test.moc"
