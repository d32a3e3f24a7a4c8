#pragma once
// The congregation and brother editors open each other: the congregation editor the brother
// list of its congregation and the brother list in choice mode for its officers, the brother
// editor the congregation list in choice mode. The links are made here, once, for every place
// that opens either.
#include <cstdint>

#include "ui/editors/brother_editor_dialog.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"
#include "ui/editors/our_congregation_dialog.hpp"

class QWidget;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

// The congregation list in choice mode, for the brother editor.
ChooseCongregation congregationChooser(data::CZvDoc& doc);
// The brother list and the officer choice, for the congregation editor.
CongregationHooks congregationHooks(QWidget* parent, data::CZvDoc& doc);
OurCongregationHooks ourCongregationHooks(QWidget* parent, data::CZvDoc& doc);

// The lists as the main window and the planning console open them.
void openBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey);
void openCongregationList(QWidget* parent, data::CZvDoc& doc);
void openOurCongregation(QWidget* parent, data::CZvDoc& doc);

} // namespace zelvo::ui
