#pragma once
// The file chooser and the folder chooser. The data directory is the process's working
// directory, and a chooser may wander elsewhere, so both set it back when they close, whatever
// the user did.
#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace zelvo::ui {

class CFileDlg {
public:
    enum class Mode { Open, Save };

    // `filter` is in Qt's form, several filters separated by ";;": "Pakete (*.c1d);;Alle
    // Dateien (*)". The chooser starts in `startFolder`, or in the data directory when that is
    // empty; `fileName` is proposed when saving.
    CFileDlg(Mode mode, QString title, QString filter, std::filesystem::path dataDirectory,
             QWidget* parent = nullptr);

    void setStartFolder(const std::filesystem::path& folder) { startFolder_ = folder; }
    void setFileName(const QString& name) { fileName_ = name; }
    // For Save: the suffix added when the user types a name without one ("c1d").
    void setDefaultSuffix(const QString& suffix) { defaultSuffix_ = suffix; }

    // The chosen file, or nothing when the user cancelled.
    std::optional<std::filesystem::path> run();

private:
    Mode mode_;
    QString title_;
    QString filter_;
    std::filesystem::path dataDirectory_;
    std::filesystem::path startFolder_;
    QString fileName_;
    QString defaultSuffix_;
    QWidget* parent_;
};

// The folder chooser: only folders are shown; "Select" takes the typed or viewed folder,
// offers to create a missing one, and returns it with a separator at its end.
class CSelectFolderDialog {
public:
    CSelectFolderDialog(QString title, std::filesystem::path dataDirectory,
                        QWidget* parent = nullptr);

    void setStartFolder(const std::filesystem::path& folder) { startFolder_ = folder; }
    // The chosen folder, or nothing when the user cancelled.
    std::optional<std::filesystem::path> run();

private:
    QString title_;
    std::filesystem::path dataDirectory_;
    std::filesystem::path startFolder_;
    QWidget* parent_;
};

// Makes the data directory the working directory again; quietly does nothing when it is gone.
void restoreWorkingDirectory(const std::filesystem::path& dataDirectory);

} // namespace zelvo::ui
