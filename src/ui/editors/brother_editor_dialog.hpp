#pragma once
// The brother editor "Brüder bearbeiten": names, address, phones, contact texts, appointment,
// his talk set, availability and suspension, and his congregation.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "editors/brother_editor_model.hpp"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

// The congregation list in choice mode: the key chosen, nullopt when cancelled.
using ChooseCongregation =
    std::function<std::optional<std::uint16_t>(QWidget* parent, std::uint16_t currentKey)>;

class BrotherEditorDialog : public QDialog {
    Q_OBJECT
public:
    // Without `chooseCongregation` the congregation button is not shown.
    BrotherEditorDialog(editors::BrotherEditorModel& model, data::CZvDoc& doc,
                        ChooseCongregation chooseCongregation, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void pressOk();
    void step(int direction);
    QLineEdit* edit(editors::BrotherField f) const;

    editors::BrotherEditorModel& model_;
    data::CZvDoc& doc_;
    ChooseCongregation chooseCongregation_;
    std::array<QLineEdit*, 9> edits_{};
    QCheckBox* elder_;
    QCheckBox* servant_;
    QPushButton* talks_;
    QPushButton* availability_;
    QPushButton* congregation_;
    QPushButton* delete_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* cancel_;
    QPushButton* ok_;
    bool refreshing_ = false;
};

// Runs the editor for the request; the result tells the list what was stored.
editors::BrotherEditorResult runBrotherEditor(data::CZvDoc& doc,
                                              editors::BrotherEditorRequest request,
                                              editors::BrotherEditorModel::Navigator navigator,
                                              ChooseCongregation chooseCongregation,
                                              QWidget* parent);

} // namespace zelvo::ui
