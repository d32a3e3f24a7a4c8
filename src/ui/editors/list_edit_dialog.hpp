#pragma once
// The frame the name lists share: a list, the name field under it and the buttons to add, to
// confirm and to close. A subclass ties it to its model.
#include <QDialog>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

class ListEditDialog : public QDialog {
    Q_OBJECT
protected:
    struct Setup {
        QString dialogName; // objectName of the dialog
        QString listName;   // objectName of the list
        std::string_view caption;
        std::size_t nameLimit; // bytes the name field takes
        std::string_view addText;
        std::string_view nameLabel; // what the name field holds, told to screen readers
        std::string_view okText;
        std::string_view closeText;
        QChar closeKey;    // accelerator letter of the close button
        int widthChars;    // the list's minimum size in average characters ...
        int heightLines;   // ... and in lines
        bool hideIdleName; // the name field is hidden, not disabled, while nothing is edited
    };

    // Builds the controls; the subclass calls refresh(true) once its model can answer.
    ListEditDialog(const Setup& setup, QWidget* parent);

    // The model's state.
    virtual std::vector<std::string> entries() const = 0;
    virtual int selectedEntry() const = 0; // -1 for none
    virtual std::string_view nameText() const = 0;
    virtual bool editing() const = 0;
    virtual bool okVisible() const = 0;
    virtual bool takeNameFocus() = 0;

    // The user's actions, passed on to the model.
    virtual void selectEntry(int row) = 0;
    virtual void editName(std::string text) = 0;
    virtual void pressAdd() = 0;
    virtual void pressOk() = 0;
    virtual void pressEntry() {} // a double click on an entry

    // Shows the model's state; `rebuild` fills the list anew.
    void refresh(bool rebuild);
    // What the name field holds now.
    std::string typedName() const;

private:
    QListWidget* list_;
    QLineEdit* name_;
    QPushButton* add_;
    QPushButton* ok_;
    QPushButton* close_;
    bool hideIdleName_;
    bool refreshing_ = false;
};

} // namespace zelvo::ui
