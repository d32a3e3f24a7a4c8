#pragma once
// The commands of the planning lists in the window: their chooser dialogs, then the report in
// the view.
#include <QWidget>

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class CZvView;

// False when the command opens no planning list. Otherwise runs the list's chooser and, unless
// it was cancelled, shows the report; true.
bool runPlanningListCommand(int commandId, data::CZvDoc& doc, platform::Prompt& prompt,
                            CZvView& view, QWidget* parent);

} // namespace zelvo::ui
