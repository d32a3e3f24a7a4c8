#pragma once
// The program icon and the toolbar images, drawn in code so that they scale and need no files.
#include <QIcon>

namespace zelvo::ui {

QIcon programIcon();
// The toolbar image of a command; a lettered tile for a command without its own picture.
QIcon commandIcon(int commandId);

} // namespace zelvo::ui
