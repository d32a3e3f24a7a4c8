#include "ui/editors/our_congregation_dialog.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "ui/editors/congregation_list_dialog.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/exchange/packet_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using editors::Duty;
using editors::OurCongregationModel;

OurCongregationDialog::OurCongregationDialog(OurCongregationModel& model, data::CZvDoc& doc,
                                             OurCongregationHooks hooks, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ourCongregationDialog"));
    const auto make = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    choose_ = make("chooseButton");
    outgoing_ = make("outgoingButton");
    chairman_ = make("chairmanButton");
    reader_ = make("readerButton");
    hosts_ = make("hostsButton");
    edit_ = make("editButton");
    export_ = make("exportButton");
    ok_ = make("okButton");
    cancel_ = make("cancelButton");
    ok_->setDefault(true);
    edit_->setText(withAccelerator(OurCongregationModel::kEditText, QLatin1Char('n')));
    export_->setText(withAccelerator(OurCongregationModel::kExportText, QLatin1Char('x')));
    ok_->setText(withAccelerator(text::caption::kOk, QLatin1Char('o')));
    cancel_->setText(withAccelerator(text::caption::kCancel, QLatin1Char('a')));
    const QFontMetrics fm = fontMetrics();
    setMinimumWidth(fm.averageCharWidth() * 44);

    auto* layout = new QVBoxLayout(this);
    for (auto* b : {choose_, outgoing_, chairman_, reader_, hosts_, edit_, export_}) {
        layout->addWidget(b);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(choose_, &QPushButton::clicked, this, [this] {
        const auto chosen = chooseCongregation(this, doc_, model_.requestChoice());
        model_.applyChoice(chosen.value_or(0));
        refresh();
    });
    connect(outgoing_, &QPushButton::clicked, this, [this] { pressDuty(Duty::Outgoing); });
    connect(chairman_, &QPushButton::clicked, this, [this] { pressDuty(Duty::Chairman); });
    connect(reader_, &QPushButton::clicked, this, [this] { pressDuty(Duty::Reader); });
    connect(hosts_, &QPushButton::clicked, this, [this] {
        runHostList(doc_, doc_.prompt(), this);
        refresh();
    });
    connect(edit_, &QPushButton::clicked, this, [this] {
        model_.applyEditor(editCongregation(this, doc_, model_.requestEditor(), hooks_.editor));
        refresh();
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        exportCongregationPacket(doc_, model_.requestExport());
        refresh();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    choose_->setFocus();
}

void OurCongregationDialog::pressDuty(Duty duty) {
    // Calling an empty std::function throws, hence the test even though refresh() hides the duty
    // buttons without a hook.
    if (hooks_.openDutyList) {
        hooks_.openDutyList(duty);
    }
    refresh();
}

void OurCongregationDialog::refresh() {
    setWindowTitle(toQString(model_.windowTitle()));
    choose_->setText(withAccelerator(model_.chooseText(), QLatin1Char('w')));
    const bool enabled = model_.othersEnabled();
    const bool duties = static_cast<bool>(hooks_.openDutyList);
    outgoing_->setText(withAccelerator(model_.dutyText(Duty::Outgoing), QLatin1Char('r')));
    chairman_->setText(withAccelerator(model_.dutyText(Duty::Chairman), QLatin1Char('v')));
    reader_->setText(withAccelerator(model_.dutyText(Duty::Reader), QLatin1Char('l')));
    hosts_->setText(withAccelerator(model_.hostsText(), QLatin1Char('b')));
    outgoing_->setVisible(duties);
    chairman_->setVisible(duties);
    // The reader button needs both the hook and the model's consent; the other two duties need
    // only the hook.
    reader_->setVisible(duties && model_.dutyVisible(Duty::Reader));
    hosts_->setVisible(model_.hostsVisible());
    // choose_ is left out on purpose of the rule: it stays usable while the others are disabled,
    // so a congregation can still be chosen.
    for (auto* b : {outgoing_, chairman_, reader_, hosts_, edit_}) {
        b->setEnabled(enabled);
    }
    export_->setEnabled(enabled && model_.exportEnabled());
}

void runOurCongregation(QWidget* parent, data::CZvDoc& doc, OurCongregationHooks hooks) {
    OurCongregationModel model(doc);
    OurCongregationDialog dialog(model, doc, std::move(hooks), parent);
    // The result is not used; choices and edits were handed to the model as they were made.
    dialog.exec();
}

} // namespace zelvo::ui
