#include "ui/editors/name_list_dialog.hpp"

#include "data/czv_doc.hpp"

namespace zelvo::ui {

NameListDialog::NameListDialog(editors::NameListModel& model, QWidget* parent)
    : ListEditDialog({.dialogName = QStringLiteral("nameListDialog"),
                      .listName = QStringLiteral("nameList"),
                      .caption = model.caption(),
                      .nameLimit = editors::NameListModel::kNameLimit,
                      .addText = model.addText(),
                      .nameLabel = model.nameLabel(),
                      .okText = editors::NameListModel::okText(),
                      .closeText = model.closeText(),
                      .closeKey = model.chooserMode() ? QLatin1Char('a') : QLatin1Char('s'),
                      .widthChars = 34,
                      .heightLines = 12,
                      .hideIdleName = false},
                     parent),
      model_(model) {
    refresh(true);
}

void NameListDialog::pressEntry() {
    // In edit mode a double click does nothing beyond the selection its first click has made.
    if (model_.chooserMode()) {
        pressOk();
    }
}

void NameListDialog::pressOk() {
    if (model_.editing()) {
        model_.setName(typedName());
    }
    if (model_.ok()) {
        accept();
        return;
    }
    // The dialog stays open when ok() returns false. The list is filled anew, since ok() may have
    // changed the entries.
    refresh(true);
}

namespace {

editors::NameListContext circuitContext(data::CZvDoc& doc, platform::Prompt& prompt) {
    return {editors::NameListKind::Circuits,
            doc.circuits(),
            doc.files(),
            doc.collation(),
            prompt,
            [&doc](std::size_t index) { doc.deleteCircuit(index); }};
}

editors::NameListContext hostContext(data::CZvDoc& doc, platform::Prompt& prompt) {
    // The empty last member stands where the circuits pass their delete callback.
    return {editors::NameListKind::Hosts, doc.hosts(), doc.files(), doc.collation(), prompt, {}};
}

void runEditing(data::CZvDoc& doc, editors::NameListContext context, QWidget* parent) {
    // The dialog keeps a reference to the model, so the model is declared first and destroyed
    // last.
    editors::NameListModel model(std::move(context));
    NameListDialog dialog(model, parent);
    dialog.exec();
    doc.setViewRefresh(true);
}

std::optional<std::uint16_t> runChooser(data::CZvDoc& doc, editors::NameListContext context,
                                        QWidget* parent, std::uint16_t presentKey) {
    auto model = editors::NameListModel::chooser(std::move(context), presentKey);
    NameListDialog dialog(model, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Set before the result is looked at, so it also happens after a cancelled choice.
    doc.setViewRefresh(true);
    if (!accepted) {
        return std::nullopt;
    }
    return model.chosenKey();
}

} // namespace

void runCircuitList(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent) {
    runEditing(doc, circuitContext(doc, prompt), parent);
}

void runHostList(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent) {
    runEditing(doc, hostContext(doc, prompt), parent);
}

std::optional<std::uint16_t> chooseCircuit(data::CZvDoc& doc, platform::Prompt& prompt,
                                           QWidget* parent, std::uint16_t presentKey) {
    return runChooser(doc, circuitContext(doc, prompt), parent, presentKey);
}

std::optional<std::uint16_t> chooseHost(data::CZvDoc& doc, platform::Prompt& prompt,
                                        QWidget* parent, std::uint16_t presentKey) {
    return runChooser(doc, hostContext(doc, prompt), parent, presentKey);
}

} // namespace zelvo::ui
