#include "ui/shell/calendar_file.hpp"

#include "data/czv_doc.hpp"
#include "exchange/ical_export.hpp"
#include "ui/platform/file_dialogs.hpp"

#include <QString>

namespace zelvo::ui {

void saveCalendarFile(QWidget* parent, const data::CZvDoc& doc, platform::Prompt& prompt) {
    CFileDlg chooser(CFileDlg::Mode::Save, QStringLiteral("Termine als Kalender speichern"),
                     QStringLiteral("Kalender (*.ics);;Alle Dateien (*)"), doc.files().directory(),
                     parent);
    chooser.setFileName(QStringLiteral("vortraege.ics"));
    chooser.setDefaultSuffix(QStringLiteral("ics"));
    const auto file = chooser.run();
    if (file)
        exchange::saveCalendar(doc, *file, prompt);
}

} // namespace zelvo::ui
