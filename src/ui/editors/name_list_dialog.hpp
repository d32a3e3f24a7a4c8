#pragma once
// The name list of the circuits ("Kreise") and of the hospitality hosts ("Bewirtung"), to
// edit them or to choose one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/name_list_model.hpp"
#include "ui/editors/list_edit_dialog.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class NameListDialog : public ListEditDialog {
    Q_OBJECT
public:
    NameListDialog(editors::NameListModel& model, QWidget* parent);

private:
    std::vector<std::string> entries() const override { return model_.entries(); }
    int selectedEntry() const override { return model_.selected(); }
    std::string_view nameText() const override { return model_.name(); }
    bool editing() const override { return model_.editing(); }
    bool okVisible() const override { return model_.okVisible(); }
    bool takeNameFocus() override { return model_.takeNameFocus(); }
    void selectEntry(int row) override { model_.select(row); }
    void editName(std::string text) override { model_.setName(std::move(text)); }
    void pressAdd() override { model_.add(); }
    void pressOk() override;
    void pressEntry() override;

    editors::NameListModel& model_;
};

// The menu's "&Kreise" and the button "Bewirtung": the lists in edit mode.
void runCircuitList(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent);
void runHostList(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent);

// The lists as choosers, with the record of `presentKey` preselected (none for 0). After OK
// the chosen key (0 when OK was pressed without a selection); nullopt after "Abbrechen".
std::optional<std::uint16_t> chooseCircuit(data::CZvDoc& doc, platform::Prompt& prompt,
                                           QWidget* parent, std::uint16_t presentKey);
std::optional<std::uint16_t> chooseHost(data::CZvDoc& doc, platform::Prompt& prompt,
                                        QWidget* parent, std::uint16_t presentKey);

} // namespace zelvo::ui
