#include "ui/editors/map_dialog.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using editors::MapDialogModel;

PictureFrame::PictureFrame(const CPicture& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PictureFrame::sizeHint() const {
    // The map is printed 7 inches wide and 5 high; the frame shows it in those proportions.
    return {560, 400};
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    picture_.draw(painter, contentsRect());
}

MapDialog::MapDialog(MapDialogModel& model, data::CZvDoc& doc, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), frame_(new PictureFrame(picture_, this)),
      choose_(new QPushButton(this)), explain_(new QPushButton(this)), ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("mapDialog"));
    setWindowTitle(toQString(MapDialogModel::kTitle));
    frame_->setObjectName(QStringLiteral("pictureFrame"));
    frame_->setAccessibleName(toQString(MapDialogModel::kTitle));
    choose_->setObjectName(QStringLiteral("chooseButton"));
    explain_->setObjectName(QStringLiteral("explainButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    choose_->setText(withAccelerator(MapDialogModel::kChooseText, QLatin1Char('w')));
    explain_->setText(withAccelerator(MapDialogModel::kExplainText, QLatin1Char('e')));
    ok_->setText(withAccelerator(text::caption::kOk, QLatin1Char('o')));
    cancel_->setText(withAccelerator(text::caption::kCancel, QLatin1Char('a')));
    for (auto* b : {choose_, explain_, cancel_}) {
        b->setAutoDefault(false);
    }
    ok_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose_);
    buttons->addWidget(explain_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons);

    connect(choose_, &QPushButton::clicked, this, &MapDialog::choose);
    connect(explain_, &QPushButton::clicked, this, [this] { model_.explain(doc_.prompt()); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    load();
    choose_->setFocus();
}

void MapDialog::load() {
    picture_.clear();
    if (model_.hasName()) {
        picture_.loadFromDataFolder(doc_.files(), model_.fileName(), doc_.prompt());
    }
    model_.setPictureLoaded(!picture_.isNull());
    showState();
}

void MapDialog::choose() {
    CFileDlg chooser(CFileDlg::Mode::Open, toQString(MapDialogModel::kChooserTitle),
                     toQString(MapDialogModel::kFilterName) + QStringLiteral(" (") +
                         toQString(MapDialogModel::kFilterPatterns) + QLatin1Char(')'),
                     doc_.files().directory(), this);
    // The chooser sets the working directory back to the data folder however it is left.
    const auto chosen = chooser.run();
    if (chosen && model_.choose(chosen->string(), doc_.prompt())) {
        load();
    }
    showState();
}

void MapDialog::showState() {
    const bool explain = model_.explanationVisible();
    if (!explain && explain_->hasFocus()) {
        choose_->setFocus();
    }
    explain_->setVisible(explain);
    frame_->setAccessibleDescription(toQString(model_.frameDescription()));
    frame_->update();
}

std::optional<std::string> runMapDialog(QWidget* parent, data::CZvDoc& doc,
                                        const std::string& mapFile) {
    MapDialogModel model(mapFile);
    MapDialog dialog(model, doc, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return model.result();
}

} // namespace zelvo::ui
