#pragma once
// The planning console "Planungskonsole": a tabbed window whose pages plan the schedule in
// memory. OK writes "history.dat" and "special.dat", "Abbrechen" (or Esc) reloads both; the
// close box is refused. "Bearbeiten" opens the congregation and brother editors.
#include <QDialog>

#include <memory>

#include "planning/planning_console_model.hpp"

class QMenu;
class QPushButton;
class QTabWidget;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class CTDlg;
class QtPlanningDialogs;

class CTabSchedule : public QDialog {
    Q_OBJECT
public:
    // Builds the console with every page that exists, the summary first.
    CTabSchedule(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent = nullptr);
    ~CTabSchedule() override;

    // Adds a page under its slot, in tab order; the console takes the widget. False (and the
    // widget deleted) when the settings leave the slot out or the slot is taken.
    bool addPage(planning::PageSlot slot, planning::PlanningPage& page, QWidget* widget);
    // Shows the page of that index (the summary when that page does not exist).
    void selectStartPage(int pageIndex);

    planning::PlanningConsoleModel& model() { return *model_; }
    QtPlanningDialogs& dialogs() { return *dialogs_; }
    CTDlg* summaryPage() const { return summary_; }
    QTabWidget* tabs() const { return tabs_; }
    // The "Bearbeiten" pop-up with its entries (disabled while their editors are missing).
    QMenu* buildEditMenu();

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeButtons();
    void focusPage();
    void showEditMenu();

    std::unique_ptr<planning::PlanningConsoleModel> model_;
    // The choosers and views the pages open.
    std::unique_ptr<QtPlanningDialogs> dialogs_;
    QTabWidget* tabs_;
    CTDlg* summary_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* edit_;
    bool finishing_ = false;
    bool started_ = false;
};

// Opens the console at the page of that index (0 summary, 1 "Unsere Vorträge", 2 "Vorsitz",
// ...; the indexes follow the planning settings) and runs it; QDialog::Accepted or Rejected.
int runPlanningConsole(data::CZvDoc& doc, platform::Prompt& prompt, int startPage, QWidget* parent);

} // namespace zelvo::ui
