#pragma once
// The name list of the circuits ("Kreise") and of the hospitality hosts ("Bewirtung"), to
// edit them or to choose one.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "editors/name_list_model.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class NameListDialog : public QDialog {
    Q_OBJECT
public:
    NameListDialog(editors::NameListModel& model, QWidget* parent);

private:
    void refresh(bool rebuild);
    void pressOk();

    editors::NameListModel& model_;
    QListWidget* list_;
    QLineEdit* name_;
    QPushButton* add_;
    QPushButton* ok_;
    QPushButton* close_;
    bool refreshing_ = false;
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
