#pragma once
// The main window's commands that belong to the report view: print, preview, printer set-up,
// PDF, back to the console, the schedule, the settings dialog, the "&Schriften" menu, and the
// report-mode part of closing the window. The window puts the actions into its menus and
// toolbar (or hands its own commands to run()) and shows or hides its console bar on
// modeChanged.
#include "shell/command_ids.hpp"
#include "ui/reports/czv_view.hpp"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class ReportCommands : public QObject {
    Q_OBJECT
public:
    // The view and the frame must outlive this object (make the frame its parent).
    ReportCommands(data::CZvDoc& doc, platform::Prompt& prompt, CZvView* view, QMainWindow* frame);
    ~ReportCommands() override;

    // The action of a command this class handles; nullptr for any other. Ids: print 57607,
    // preview 57609, printer set-up 57606, PDF 33090, back to the console 32787,
    // schedule 32866, the letters 32883 and 32885 and their e-mail draft 33091, settings 32864, the
    // seven fonts and the reset 32813, and the lists of speakers and talks (32877, 32878, 32890,
    // 32895, 32896).
    QAction* action(int commandId) const;
    // "&Schriften": the seven roles, then "&Fehler".
    QMenu* fontsMenu() const { return fontsMenu_; }

    bool handles(int commandId) const { return action(commandId) != nullptr; }
    // Runs the command when this class handles it and it is enabled; false when it is not
    // one of these commands.
    bool run(int commandId);

    // Enables the actions by the view's mode (print, preview, PDF and back: report mode only).
    void updateActions();

    // The report-mode part of the close rules. True when the window must stay open: while a
    // print or preview runs ("Use Close Button"), or when a report was shown and the view went
    // back to the console instead. False in console mode: the window may close.
    bool closeRequested();

    // Tests choose the PDF file here instead of the file chooser; nothing cancels.
    using PdfPathChooser = std::function<std::optional<QString>(QWidget* parent)>;
    void setPdfPathChooser(PdfPathChooser chooser) { pdfPathChooser_ = std::move(chooser); }

public slots:
    void print();
    void preview();
    void printSetup();
    void savePdf(QWidget* parent = nullptr);
    void backToConsole();
    // "Laufende Planung" and "&Ansicht" > "&Planung": the week chooser, then report 1.
    void showSchedule();
    // The speaker and talk lists: report 2 after "Wähle Versammlung", report 9 after "Wähle
    // Wochen", reports 3, 13 and 14 at once.
    void showSpeakerList();
    void showPhoneList();
    void showListReport(int reportId);
    // "Info an Redner": the talk review chooses the talk elsewhere (report 5) or the visiting
    // talk (report 6) the letter is for; Cancel leaves the view as it is.
    void showRequestNote();
    void showInvitationLetter();
    // "Als E-Mail öffnen": the letter shown as a draft in the mail program (mailto:).
    void openMailDraft();
    void openSettings();
    void chooseFont(int commandId);
    void resetFonts();

signals:
    // 1 console mode, 2 report mode.
    void modeChanged(int mode);
    void printingChanged(bool printing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeAction(int commandId);
    void onModeChanged(int mode);
    void placeFrame(int mode);

    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    QPointer<CZvView> view_;
    QPointer<QMainWindow> frame_;
    const QObject* frameObject_; // compared only: the window may be half destroyed
    // The window is following a change of mode; its moves and resizes are not remembered.
    bool followingMode_ = false;
    std::map<int, QAction*> actions_;
    QMenu* fontsMenu_ = nullptr;
    PdfPathChooser pdfPathChooser_;
    std::uint16_t speakerListCircuit_ = 0; // the picker's circuit filter, kept for the run
};

} // namespace zelvo::ui
