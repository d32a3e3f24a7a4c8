#pragma once
// "Unsere Versammlung": names the own congregation and leads to its duty lists, its editor and
// the export of its packet.
#include <QDialog>

#include <functional>

#include "editors/our_congregation_model.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"

class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

struct OurCongregationHooks {
    CongregationHooks editor;
    // The duty list chooser of the home brothers for one duty; empty hides the duty buttons.
    std::function<void(editors::Duty)> openDutyList;
};

class OurCongregationDialog : public QDialog {
    Q_OBJECT
public:
    OurCongregationDialog(editors::OurCongregationModel& model, data::CZvDoc& doc,
                          OurCongregationHooks hooks, QWidget* parent);

private:
    void refresh();
    void pressDuty(editors::Duty duty);

    editors::OurCongregationModel& model_;
    data::CZvDoc& doc_;
    OurCongregationHooks hooks_;
    QPushButton* choose_;
    QPushButton* outgoing_;
    QPushButton* chairman_;
    QPushButton* reader_;
    QPushButton* hosts_;
    QPushButton* edit_;
    QPushButton* export_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// The menu's "&Unsere Versammlung".
void runOurCongregation(QWidget* parent, data::CZvDoc& doc, OurCongregationHooks hooks = {});

} // namespace zelvo::ui
