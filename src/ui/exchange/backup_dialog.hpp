#pragma once
// The "Backup" dialog in both modes: it shows the state of BackupDialogModel and hands back
// the tick box, "Browse", the choice of a set and OK.
#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

#include "exchange/backup_dialog_model.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

// Runs the folder chooser from a start folder; nothing when the user cancelled.
using FolderChooser =
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)>;

class BackupDialog : public QDialog {
    Q_OBJECT
public:
    // Without a chooser, "Browse" runs the program's folder chooser.
    BackupDialog(exchange::BackupDialogModel& model, std::filesystem::path dataDirectory,
                 QWidget* parent, FolderChooser chooser = {});

private:
    void browse();
    void pressOk();
    void chooseSet(int row);
    void refresh(bool relist);

    exchange::BackupDialogModel& model_;
    std::filesystem::path dataDirectory_;
    FolderChooser chooser_;
    QGroupBox* sizeGroup_;
    QLabel* sizeLabel_;
    QCheckBox* maps_;
    QGroupBox* folderGroup_;
    QLabel* folderLabel_;
    QPushButton* browse_;
    QLabel* status_;
    QGroupBox* setGroup_;
    QListWidget* setList_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Opens the dialog on the document; true when a backup or restore was carried out.
bool runBackupDialog(data::CZvDoc& doc, platform::Prompt& prompt, exchange::BackupMode mode,
                     QWidget* parent);

} // namespace zelvo::ui
