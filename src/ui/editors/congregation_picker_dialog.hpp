#pragma once
// The congregation picker "Wähle Versammlung" of the reports and the export.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "editors/congregation_picker_model.hpp"

class QComboBox;
class QListWidget;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class CongregationPickerDialog : public QDialog {
    Q_OBJECT
public:
    CongregationPickerDialog(editors::CongregationPickerModel& model, QWidget* parent);

private:
    void fill();

    editors::CongregationPickerModel& model_;
    QComboBox* circuits_;
    QListWidget* list_;
    bool filling_ = false;
};

// The chosen congregation's key (0 for all congregations in mode 0), nullopt after
// "Abbrechen". `circuitKey` is the caller's circuit filter, and takes the one chosen.
std::optional<std::uint16_t> pickCongregation(QWidget* parent, const data::CZvDoc& doc,
                                              editors::PickerMode mode, std::uint16_t& circuitKey);

} // namespace zelvo::ui
