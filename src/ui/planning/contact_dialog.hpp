#pragma once
// The contact dialog: phone numbers and e-mail addresses of the talk coordinator of a
// congregation and of a speaker, read-only; an address can be copied to the clipboard or
// opened in the mail program.
#include <QDialog>

#include <array>
#include <cstdint>

#include "planning/contact_model.hpp"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class ContactDialog : public QDialog {
    Q_OBJECT
public:
    ContactDialog(planning::ContactModel& model, QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GroupWidgets {
        QGroupBox* box = nullptr;
        std::array<QLineEdit*, 3> phones{};
        QLineEdit* email = nullptr;
        QPushButton* mail = nullptr;
    };
    GroupWidgets makeGroup(planning::ContactModel::Group group, const char* prefix);
    void showAction();
    void pressAction();

    planning::ContactModel& model_;
    GroupWidgets coordinator_;
    GroupWidgets speaker_;
    QPushButton* action_;
    QPushButton* close_;
};

// Shows the dialog for the brother (0 = none) and the congregation (0 = the brother's).
void showContact(QWidget* parent, const data::CZvDoc& doc, std::uint16_t brotherKey,
                 std::uint16_t congregationKey);

} // namespace zelvo::ui
