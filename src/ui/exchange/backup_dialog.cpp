#include "ui/exchange/backup_dialog.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace bt = exchange::backup_text;

BackupDialog::BackupDialog(exchange::BackupDialogModel& model, std::filesystem::path dataDirectory,
                           QWidget* parent, FolderChooser chooser)
    : QDialog(parent), model_(model), dataDirectory_(std::move(dataDirectory)),
      chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("backupDialog"));
    setWindowTitle(toQString(model_.title()));

    sizeGroup_ = new QGroupBox(toQString(bt::kSizeGroup), this);
    sizeGroup_->setObjectName(QStringLiteral("sizeGroup"));
    sizeLabel_ = new QLabel(sizeGroup_);
    sizeLabel_->setObjectName(QStringLiteral("sizeLabel"));
    maps_ = new QCheckBox(QStringLiteral("Mit &Kartenpfaden"), sizeGroup_);
    maps_->setObjectName(QStringLiteral("mapsCheckBox"));
    auto* sizeLayout = new QVBoxLayout(sizeGroup_);
    sizeLayout->addWidget(sizeLabel_);
    sizeLayout->addWidget(maps_);

    folderGroup_ = new QGroupBox(toQString(model_.folderGroupCaption()), this);
    folderGroup_->setObjectName(QStringLiteral("folderGroup"));
    folderLabel_ = new QLabel(folderGroup_);
    folderLabel_->setObjectName(QStringLiteral("folderLabel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLabel_->setWordWrap(true);
    browse_ = new QPushButton(QStringLiteral("&") + toQString(bt::kBrowse), folderGroup_);
    browse_->setObjectName(QStringLiteral("browseButton"));
    browse_->setAutoDefault(false);
    auto* folderLayout = new QHBoxLayout(folderGroup_);
    folderLayout->addWidget(folderLabel_, 1);
    folderLayout->addWidget(browse_, 0, Qt::AlignTop);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    status_->setWordWrap(true);

    setGroup_ = new QGroupBox(toQString(bt::kSetGroup), this);
    setGroup_->setObjectName(QStringLiteral("setGroup"));
    setList_ = new QListWidget(setGroup_);
    setList_->setObjectName(QStringLiteral("setList"));
    setList_->setAccessibleName(toQString(bt::kSetGroup).trimmed());
    setList_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* setLayout = new QVBoxLayout(setGroup_);
    setLayout->addWidget(setList_);

    ok_ = new QPushButton(toQString(text::caption::kOk), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeGroup_);
    layout->addWidget(folderGroup_);
    layout->addWidget(status_);
    layout->addWidget(setGroup_, 1);
    layout->addLayout(buttons);

    // Room for a long path and status line without the dialog jumping as they change.
    const QFontMetrics metrics(font());
    const int width = metrics.averageCharWidth() * 64;
    folderLabel_->setMinimumWidth(width);
    folderLabel_->setMinimumHeight(metrics.lineSpacing() * 2);
    status_->setMinimumHeight(metrics.lineSpacing() * 2);
    setList_->setMinimumHeight(metrics.lineSpacing() * 6);

    setTabOrder(maps_, browse_);
    setTabOrder(browse_, setList_);
    setTabOrder(setList_, ok_);
    setTabOrder(ok_, cancel_);

    connect(maps_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setWithMaps(on);
        refresh(false);
    });
    connect(browse_, &QPushButton::clicked, this, &BackupDialog::browse);
    // A set is chosen by selecting it: the focus alone makes a row current without choosing it.
    connect(setList_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto rows = setList_->selectionModel()->selectedRows();
        if (!rows.isEmpty()) {
            chooseSet(rows.front().row());
        }
    });
    connect(ok_, &QPushButton::clicked, this, &BackupDialog::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    model_.setStatusListener([this] {
        status_->setText(toQString(model_.status()));
        status_->repaint();
    });

    refresh(true);
    if (model_.mode() == exchange::BackupMode::Restore && setList_->isVisibleTo(this)) {
        setList_->setFocus();
    } else {
        ok_->setFocus();
    }
}

void BackupDialog::refresh(bool relist) {
    const bool backup = model_.mode() == exchange::BackupMode::Backup;
    sizeGroup_->setVisible(model_.sizeGroupVisible());
    sizeLabel_->setText(backup ? toQString(model_.sizeLine()) : QString());
    folderLabel_->setText(toQString(model_.folder()));
    status_->setText(toQString(model_.status()));
    if (relist) {
        const QSignalBlocker block(setList_);
        setList_->clear();
        for (const std::string& name : model_.sets()) {
            setList_->addItem(toQString(name));
        }
        setList_->setCurrentRow(model_.selectedSet());
        if (model_.selectedSet() < 0) {
            setList_->clearSelection();
        }
    }
    setGroup_->setVisible(!backup && model_.setListVisible());
    ok_->setVisible(model_.okVisible());
    cancel_->setText(toQString(model_.cancelCaption()));
    // A longer path or a list that appears needs more room; the dialog never shrinks under
    // the user's hands.
    if (isVisible()) {
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
}

void BackupDialog::browse() {
    std::optional<std::filesystem::path> chosen;
    if (chooser_) {
        chosen = chooser_(model_.browseStart());
    } else {
        CSelectFolderDialog dialog(toQString(bt::kChooserTitle), dataDirectory_, this);
        dialog.setStartFolder(model_.browseStart());
        chosen = dialog.run();
    }
    if (chosen) {
        model_.applyBrowse(*chosen);
        refresh(true);
    }
    restoreWorkingDirectory(dataDirectory_);
}

void BackupDialog::chooseSet(int row) {
    model_.selectSet(row);
    refresh(false);
}

void BackupDialog::pressOk() {
    if (!ok_->isVisible()) {
        return;
    }
    const bool close = model_.ok();
    restoreWorkingDirectory(dataDirectory_);
    if (close) {
        accept();
        return;
    }
    refresh(false);
    if (model_.done()) {
        maps_->setEnabled(false);
        browse_->setEnabled(false);
    }
}

bool runBackupDialog(data::CZvDoc& doc, platform::Prompt& prompt, exchange::BackupMode mode,
                     QWidget* parent) {
    exchange::BackupDialogModel model(doc, prompt, mode);
    BackupDialog dialog(model, doc.files().directory(), parent);
    dialog.exec();
    return model.done();
}

} // namespace zelvo::ui
