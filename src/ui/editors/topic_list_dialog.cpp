#include "ui/editors/topic_list_dialog.hpp"

namespace zelvo::ui {

TopicListDialog::TopicListDialog(editors::TopicListModel& model, QWidget* parent)
    : ListEditDialog({.dialogName = QStringLiteral("topicListDialog"),
                      .listName = QStringLiteral("topicList"),
                      .caption = model.caption(),
                      .nameLimit = editors::TopicListModel::kNameLimit,
                      .addText = model.addText(),
                      .nameLabel = model.nameLabel(),
                      .okText = model.okText(),
                      .closeText = model.closeText(),
                      .closeKey = QLatin1Char('s'),
                      .widthChars = 46,
                      .heightLines = 14,
                      .hideIdleName = true},
                     parent),
      model_(model) {
    refresh(true);
}

void TopicListDialog::pressOk() {
    if (!model_.editing()) {
        return;
    }
    model_.setName(typedName());
    model_.ok();
    refresh(true);
}

editors::TopicListResult runTopicList(const editors::TopicListRequest& request, QWidget* parent) {
    editors::TopicListModel model(request.context);
    TopicListDialog dialog(model, parent);
    dialog.exec();
    return model.result();
}

} // namespace zelvo::ui
