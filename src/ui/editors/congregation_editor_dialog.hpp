#pragma once
// The congregation editor: one congregation's record, opened from the congregation list, for
// one given congregation, or to add a new one.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

#include "editors/congregation_editor_model.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

// What the congregation dialogs open of the brother list, which is built elsewhere. An empty
// function hides the button that would open it.
// The brother list in choice mode for an officer; nullopt after "Abbrechen".
using OfficerChooser = std::function<std::optional<std::uint16_t>(const editors::OfficerRequest&)>;

struct CongregationHooks {
    // The brother list limited to the congregation of the key.
    std::function<void(std::uint16_t congregationKey)> openBrothers;
    OfficerChooser chooseOfficer;
};

class CongregationEditorDialog : public QDialog {
    Q_OBJECT
public:
    CongregationEditorDialog(editors::CongregationEditorModel& model, data::CZvDoc& doc,
                             std::function<void(std::uint16_t congregationKey)> openBrothers,
                             OfficerChooser chooseOfficer, QWidget* parent);

private:
    void readFields();
    void showFields();
    void refresh();
    void pressOk();
    void pressCreate();
    void pressDelete();
    void step(int direction);
    void pressBrothers();
    void pressOfficer(editors::Officer role);
    void pressCircuit();
    void pressMap();

    editors::CongregationEditorModel& model_;
    data::CZvDoc& doc_;
    std::function<void(std::uint16_t)> openBrothers_;
    OfficerChooser chooseOfficer_;
    QLineEdit* name_;
    QLineEdit* address1_;
    QLineEdit* address2_;
    QLineEdit* phone1_;
    QLineEdit* phone2_;
    QPushButton* weekdayEven_;
    QLineEdit* timeEven_;
    QPushButton* weekdayOdd_;
    QLineEdit* timeOdd_;
    QLabel* evenLabel_;
    QLabel* oddLabel_;
    QPushButton* brothers_;
    QPushButton* talkCoordinator_;
    QPushButton* eldersCoordinator_;
    QPushButton* secretary_;
    QPushButton* circuit_;
    QPushButton* map_;
    QPushButton* delete_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* create_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// "Edit one congregation": the editor for the congregation of the key only. True when it
// stored something.
bool editCongregation(QWidget* parent, data::CZvDoc& doc, std::uint16_t key,
                      CongregationHooks hooks = {});

} // namespace zelvo::ui
