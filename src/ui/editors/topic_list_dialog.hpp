#pragma once
// The topic list "Themenbereiche".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/topic_list_model.hpp"
#include "ui/editors/list_edit_dialog.hpp"

namespace zelvo::ui {

class TopicListDialog : public ListEditDialog {
    Q_OBJECT
public:
    TopicListDialog(editors::TopicListModel& model, QWidget* parent);

private:
    std::vector<std::string> entries() const override { return model_.entries(); }
    int selectedEntry() const override { return model_.selected(); }
    std::string_view nameText() const override { return model_.name(); }
    bool editing() const override { return model_.editing(); }
    // The name field and "OK" are shown only while editing.
    bool okVisible() const override { return model_.editing(); }
    bool takeNameFocus() override { return model_.takeNameFocus(); }
    void selectEntry(int row) override { model_.select(row); }
    void editName(std::string text) override { model_.setName(std::move(text)); }
    void pressAdd() override { model_.add(); }
    void pressOk() override;

    editors::TopicListModel& model_;
};

// Runs the topic list over the tables of `request`; what it deleted comes back.
editors::TopicListResult runTopicList(const editors::TopicListRequest& request, QWidget* parent);

} // namespace zelvo::ui
