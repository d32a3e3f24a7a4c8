#pragma once
// "Termine als Kalender speichern": the file chooser, then the core writes the iCalendar file.
class QWidget;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

void saveCalendarFile(QWidget* parent, const data::CZvDoc& doc, platform::Prompt& prompt);
// The same for one brother's assignments: he is chosen first, from the local brothers.
void saveBrotherCalendarFile(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt);

} // namespace zelvo::ui
