#pragma once
// The brother list "Brüder": all brothers or those of one congregation, with a search field;
// also the chooser of a brother for a role and the take-over chooser.
#include <QAbstractItemView>
#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "editors/brother_list_model.hpp"
#include "ui/editors/brother_editor_dialog.hpp"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class BrotherRows;

class BrotherListDialog : public QDialog {
    Q_OBJECT
public:
    BrotherListDialog(editors::BrotherListModel& model, data::CZvDoc& doc,
                      ChooseCongregation chooseCongregation, QWidget* parent);

    // The brother chosen (a chooser's result), by table index.
    std::optional<std::size_t> chosen() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showSelection(QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
    void pressEdit();
    void pressAdd();
    editors::BrotherEditorResult runEditor(const editors::BrotherEditorRequest& request);

    editors::BrotherListModel& model_;
    data::CZvDoc& doc_;
    ChooseCongregation chooseCongregation_;
    BrotherRows* rows_;
    QLineEdit* search_;
    QListView* list_;
    QLabel* footer1_;
    QLabel* footer2_;
    QPushButton* edit_;
    QPushButton* close_;
    QPushButton* add_;
    std::optional<std::size_t> chosen_;
    bool offsetDone_ = false;
};

// The brother list opened for the congregation (all brothers for 0).
void runBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey);
// The same with the congregation chooser the brother editor offers.
void runBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey,
                    ChooseCongregation chooseCongregation);
// One brother for a role (an officer, a speaker): his table index, nullopt when cancelled.
std::optional<std::size_t> chooseBrother(QWidget* parent, data::CZvDoc& doc,
                                         editors::BrotherListParams params);

// "Ver&fügbarkeit": the list of speakers; each brother chosen opens his availability dialog,
// and the list comes back until it is closed.
void runAvailabilityList(QWidget* parent, data::CZvDoc& doc);

} // namespace zelvo::ui
