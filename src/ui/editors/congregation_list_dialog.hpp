#pragma once
// The congregation list "Versammlung auswählen ": opens, adds and chooses congregations.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "editors/congregation_list_model.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class CongregationListDialog : public QDialog {
    Q_OBJECT
public:
    CongregationListDialog(editors::CongregationListModel& model, data::CZvDoc& doc,
                           CongregationHooks hooks, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void fitWidth(int widestName);
    void showSelection();
    void pressEdit();
    void openEditor(std::optional<std::size_t> index);

    editors::CongregationListModel& model_;
    data::CZvDoc& doc_;
    CongregationHooks hooks_;
    QLineEdit* search_;
    QListWidget* list_;
    QPushButton* edit_;
    QPushButton* add_;
    QPushButton* close_;
    bool filling_ = false;
    int baseWidth_ = 0;
};

// The menu's "&Versammlungen": the list in edit mode.
void runCongregationList(QWidget* parent, data::CZvDoc& doc, CongregationHooks hooks = {});

// The list in choice mode with the congregation of `currentKey` preselected; the chosen key,
// nullopt when cancelled.
std::optional<std::uint16_t> chooseCongregation(QWidget* parent, data::CZvDoc& doc,
                                                std::uint16_t currentKey);

} // namespace zelvo::ui
