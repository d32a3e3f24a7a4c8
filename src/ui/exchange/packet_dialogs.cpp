#include "ui/exchange/packet_dialogs.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "data/czv_doc.hpp"
#include "editors/congregation_picker_model.hpp"
#include "exchange/packet_export.hpp"
#include "platform/prompt.hpp"
#include "text/captions.hpp"
#include "ui/editors/congregation_picker_dialog.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using exchange::PacketImportModel;

namespace {

QLabel* wrappingLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

} // namespace

PacketImportDialog::PacketImportDialog(PacketImportModel& model, data::CZvDoc& doc, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc) {
    setObjectName(QStringLiteral("packetImportDialog"));
    setWindowTitle(toQString(model_.title()));
    const QFontMetrics fm = fontMetrics();
    setMinimumWidth(fm.averageCharWidth() * 76);

    auto* nameLabel = new QLabel(withAccelerator("Versammlung:", QLatin1Char('v')), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("congregationNameEdit"));
    name_->setMaxLength(49);
    nameLabel->setBuddy(name_);
    circuitNotFound_ = wrappingLabel(this, "circuitNotFoundLabel");
    circuit_ = new QPushButton(this);
    circuit_->setObjectName(QStringLiteral("circuitButton"));
    circuit_->setAutoDefault(false);
    circuit_->setAccessibleDescription(QStringLiteral("Kreis der Versammlung"));
    congregation_ = wrappingLabel(this, "congregationLabel");

    auto* listLabel = new QLabel(withAccelerator("Brüder im Paket:", QLatin1Char('b')), this);
    brothers_ = new QListWidget(this);
    brothers_->setObjectName(QStringLiteral("brotherList"));
    brothers_->setSelectionMode(QAbstractItemView::MultiSelection);
    brothers_->setAccessibleName(QStringLiteral("Brüder im Paket"));
    listLabel->setBuddy(brothers_);
    selection_ = wrappingLabel(this, "selectionLabel");
    existing_ = wrappingLabel(this, "existingLabel");
    new_ = wrappingLabel(this, "newLabel");
    auto* clickOk = wrappingLabel(this, "clickOkLabel");
    clickOk->setText(toQString(PacketImportModel::kClickOk));
    strike_ = wrappingLabel(this, "strikeLabel");
    strikeList_ = new QComboBox(this);
    strikeList_->setObjectName(QStringLiteral("strikeCombo"));
    strikeList_->setAccessibleName(QStringLiteral("Brüder, die gestrichen werden"));
    strike_->setBuddy(strikeList_);

    auto* previewLabel =
        new QLabel(withAccelerator("Änderungen an bestehenden Brüdern:", QLatin1Char('n')), this);
    preview_ = new QTreeWidget(this);
    preview_->setObjectName(QStringLiteral("previewTree"));
    preview_->setAccessibleName(QStringLiteral("Änderungen an bestehenden Brüdern"));
    preview_->setColumnCount(3);
    preview_->setHeaderLabels(
        {QStringLiteral("Bruder / Feld"), QStringLiteral("Bisher"), QStringLiteral("Neu")});
    preview_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    preview_->setRootIsDecorated(true);
    previewLabel->setBuddy(preview_);

    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(withAccelerator(text::caption::kCancel, QLatin1Char('a')), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(circuit_);
    layout->addLayout(nameRow);
    layout->addWidget(circuitNotFound_);
    layout->addWidget(congregation_);
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(brothers_, 1);
    middle->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(selection_);
    right->addWidget(existing_);
    right->addWidget(new_);
    right->addWidget(clickOk);
    right->addWidget(strike_);
    right->addWidget(strikeList_);
    right->addStretch();
    middle->addLayout(right, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(previewLabel);
    layout->addWidget(preview_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    filling_ = true;
    name_->setText(toQString(model_.congregationName()));
    for (const auto& e : model_.entries()) {
        auto* item = new QListWidgetItem(toQString(e.text), brothers_);
        item->setSelected(e.selected);
    }
    filling_ = false;
    // Long names from other people's lists are read whole, without scrolling sideways.
    int widest = 0;
    for (int i = 0; i < brothers_->count(); ++i) {
        widest = std::max(widest, fm.horizontalAdvance(brothers_->item(i)->text()));
    }
    brothers_->setMinimumWidth(std::min(widest, fm.averageCharWidth() * 60) +
                               2 * brothers_->frameWidth() + fm.averageCharWidth() * 2);

    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.editName(toUtf8(text));
        refresh();
    });
    connect(brothers_, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_) {
            return;
        }
        for (int i = 0; i < brothers_->count(); ++i) {
            model_.setSelected(static_cast<std::size_t>(i), brothers_->item(i)->isSelected());
        }
        refresh();
    });
    connect(circuit_, &QPushButton::clicked, this, &PacketImportDialog::pressCircuit);
    connect(ok_, &QPushButton::clicked, this, &PacketImportDialog::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    if (brothers_->count() > 0) {
        brothers_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    name_->setFocus();
}

void PacketImportDialog::refresh() {
    circuitNotFound_->setText(toQString(model_.circuitNotFoundText()));
    circuitNotFound_->setVisible(!model_.circuitNotFoundText().empty());
    // The circuit's name and the OK text change with the data; their letter must not be one of
    // the fixed labels' (Versammlung, Brüder, Änderungen, Abbrechen) or each other's.
    circuit_->setText(withAccelerator(model_.circuitButtonText(), QLatin1Char('k'), u"vbnao"));
    congregation_->setText(toQString(model_.congregationText()));
    selection_->setText(toQString(model_.selectionText()));
    existing_->setText(toQString(model_.existingText()));
    new_->setText(toQString(model_.newText()));
    strike_->setText(toQString(model_.strikeText()));
    strike_->setVisible(model_.strikeVisible());
    strikeList_->clear();
    for (const auto& s : model_.strikeList()) {
        strikeList_->addItem(toQString(s.name));
    }
    strikeList_->setVisible(model_.strikeVisible());
    ok_->setText(withAccelerator(model_.okText(), QLatin1Char('o'), u"vbnak"));
    ok_->setEnabled(model_.okEnabled());
    fillPreview();
}

void PacketImportDialog::fillPreview() {
    preview_->clear();
    for (const auto& p : model_.preview()) {
        auto* top = new QTreeWidgetItem(preview_, {toQString(p.name)});
        for (const auto& c : p.changes) {
            new QTreeWidgetItem(top, {toQString(c.field), toQString(c.before), toQString(c.after)});
        }
        top->setExpanded(true);
    }
}

void PacketImportDialog::pressCircuit() {
    model_.applyCircuit(chooseCircuit(doc_, doc_.prompt(), this, model_.requestCircuit()));
    refresh();
}

void PacketImportDialog::pressOk() {
    auto outcome = model_.pressOk();
    if (!outcome) {
        refresh();
        return;
    }
    outcome_ = *outcome;
    if (!outcome_.problems.empty()) {
        std::string text;
        for (const auto& p : outcome_.problems) {
            text += (text.empty() ? "" : "\n") + p;
        }
        doc_.prompt().message(text, platform::PromptIcon::Warning);
    }
    accept();
}

void exportCongregationPacket(data::CZvDoc& doc, std::uint16_t key) {
    exchange::exportPacket(doc, key, doc.prompt());
}

void runPacketExport(QWidget* parent, data::CZvDoc& doc) {
    std::uint16_t circuit = 0;
    const auto chosen = pickCongregation(parent, doc, editors::PickerMode::Export, circuit);
    if (chosen && *chosen != 0) {
        exportCongregationPacket(doc, *chosen);
    }
}

bool runPacketImportDialog(QWidget* parent, data::CZvDoc& doc, exchange::CongregationPacket packet,
                           const std::string& title) {
    PacketImportModel model(doc, std::move(packet), title);
    PacketImportDialog dialog(model, doc, parent);
    return dialog.exec() == QDialog::Accepted && dialog.outcome().applied;
}

void runPacketImport(QWidget* parent, data::CZvDoc& doc) {
    const std::filesystem::path dataDirectory = doc.files().directory();
    CFileDlg chooser(CFileDlg::Mode::Open,
                     QStringLiteral("Wähle die Versammungs-Datei ( .C1D ) zum Importieren"),
                     QStringLiteral("Versammlungsdaten-Datei (.C1D) (*.c1d)"), dataDirectory,
                     parent);
    const auto file = chooser.run();
    if (file) {
        auto read = exchange::readPacketFile(*file);
        if (!read.refusal.empty()) {
            doc.prompt().message(read.refusal, platform::PromptIcon::Warning);
        } else {
            runPacketImportDialog(parent, doc, std::move(read.packet), file->string());
        }
    }
    restoreWorkingDirectory(dataDirectory);
}

} // namespace zelvo::ui
