#include "ui/shell/calendar_file.hpp"

#include "data/czv_doc.hpp"
#include "exchange/ical_export.hpp"
#include "planning/planning_dialogs.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/platform/file_dialogs.hpp"

#include <QString>

#include <cstdint>

namespace zelvo::ui {

namespace {

void chooseFileAndSave(QWidget* parent, const data::CZvDoc& doc, platform::Prompt& prompt,
                       std::uint16_t brotherKey) {
    CFileDlg chooser(CFileDlg::Mode::Save, QStringLiteral("Termine als Kalender speichern"),
                     QStringLiteral("Kalender (*.ics);;Alle Dateien (*)"), doc.files().directory(),
                     parent);
    chooser.setFileName(QString::fromStdString(exchange::calendarFileName(doc, brotherKey)));
    chooser.setDefaultSuffix(QStringLiteral("ics"));
    const auto file = chooser.run();
    if (file)
        exchange::saveCalendar(doc, *file, prompt, brotherKey);
}

} // namespace

void saveCalendarFile(QWidget* parent, const data::CZvDoc& doc, platform::Prompt& prompt) {
    chooseFileAndSave(parent, doc, prompt, 0);
}

void saveBrotherCalendarFile(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt) {
    // The chooser of "Zuteilung für Brüder unserer Versammlung", whose list this file carries.
    QtPlanningDialogs dialogs(doc, prompt, parent);
    planning::DutyListRequest request;
    request.brotherChoiceMode = true;
    const auto brother = dialogs.chooseFromDutyList(request);
    if (brother && *brother != 0)
        chooseFileAndSave(parent, doc, prompt, *brother);
}

} // namespace zelvo::ui
