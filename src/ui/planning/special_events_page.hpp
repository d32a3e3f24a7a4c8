#pragma once
// The page "Kongresse, Dienstwochen, etc" of the planning console: the list of special events
// and the buttons that add, change and remove them. Everything it shows comes from
// planning::CCovisit; "Hinzufügen" and "Bearbeiten" run the editor "Außergewöhnliche Termine".
#include <QWidget>

#include "planning/special_events_page_model.hpp"

class QListWidget;
class QPushButton;

namespace zelvo::ui {

class SpecialEventsPage : public QWidget {
    Q_OBJECT
public:
    SpecialEventsPage(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent = nullptr);

    planning::CCovisit& model() { return model_; }
    QListWidget* eventList() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateFromModel();
    void add();
    void edit();
    void remove();
    // Runs the editor; its event is stored when it closes with OK.
    void runEditor(std::unique_ptr<planning::SpecialEventEditor> editor);

    planning::CCovisit model_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    bool updating_ = false;
};

} // namespace zelvo::ui
