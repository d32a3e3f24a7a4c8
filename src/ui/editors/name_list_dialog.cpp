#include "ui/editors/name_list_dialog.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "ui/editors/button_text.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

NameListDialog::NameListDialog(editors::NameListModel& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)), name_(new QLineEdit(this)),
      add_(new QPushButton(this)), ok_(new QPushButton(this)), close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("nameListDialog"));
    setWindowTitle(toQString(model.caption()));
    list_->setObjectName(QStringLiteral("nameList"));
    name_->setObjectName(QStringLiteral("nameEdit"));
    add_->setObjectName(QStringLiteral("addButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    close_->setObjectName(QStringLiteral("closeButton"));

    name_->setMaxLength(static_cast<int>(editors::NameListModel::kNameLimit));
    add_->setText(withAccelerator(model.addText(), QLatin1Char('h')));
    ok_->setText(withAccelerator(editors::NameListModel::okText(), QLatin1Char('o')));
    close_->setText(withAccelerator(model.closeText(),
                                    model.chooserMode() ? QLatin1Char('a') : QLatin1Char('s')));
    ok_->setDefault(true);
    add_->setAutoDefault(false);
    close_->setAutoDefault(false);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 34, fontMetrics().height() * 12);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(name_);
    layout->addLayout(buttons);

    // Selection, not the current row: a list that takes the focus makes its first row
    // current without anyone having chosen it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = list_->selectedItems();
        if (!refreshing_ && !selected.isEmpty()) {
            model_.select(list_->row(selected.front()));
            refresh(false);
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (model_.chooserMode()) {
            pressOk();
        }
    });
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setName(toUtf8(text)); });
    connect(add_, &QPushButton::clicked, this, [this] {
        model_.add();
        refresh(false);
    });
    connect(ok_, &QPushButton::clicked, this, &NameListDialog::pressOk);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(list_, name_);
    setTabOrder(name_, ok_);
    setTabOrder(ok_, add_);
    setTabOrder(add_, close_);
    refresh(true);
}

void NameListDialog::pressOk() {
    if (model_.editing()) {
        model_.setName(toUtf8(name_->text()));
    }
    if (model_.ok()) {
        accept();
        return;
    }
    refresh(true);
}

void NameListDialog::refresh(bool rebuild) {
    refreshing_ = true;
    if (rebuild) {
        list_->clear();
        for (const auto& e : model_.entries()) {
            list_->addItem(toQString(e));
        }
    }
    if (model_.selected() >= 0) {
        list_->setCurrentRow(model_.selected());
    } else {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
    name_->setText(toQString(model_.name()));
    name_->setEnabled(model_.editing());
    ok_->setVisible(model_.okVisible());
    refreshing_ = false;
    if (model_.takeNameFocus()) {
        name_->setFocus();
    } else if (!model_.editing()) {
        list_->setFocus();
    }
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
    return {editors::NameListKind::Hosts, doc.hosts(), doc.files(), doc.collation(), prompt, {}};
}

void runEditing(data::CZvDoc& doc, editors::NameListContext context, QWidget* parent) {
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
