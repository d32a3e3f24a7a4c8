#include "ui/platform/file_dialogs.hpp"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTreeView>

#include <algorithm>

#include <system_error>
#include <utility>

#include "exchange/folder_choice.hpp"
#include "text/captions.hpp"
#include "ui/platform/qt_prompt.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

QString pathText(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

std::filesystem::path toPath(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

// The detail view with every column as wide as its heading and a long entry (a packet named
// after a congregation and a date, a file type, a date and time), and the dialog wide enough
// for all of them beside the places on its left, so that nothing is cut at Qt's default size.
void showWholeColumns(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (tree == nullptr) {
        return;
    }
    const QFontMetrics metrics = tree->fontMetrics();
    const int character = metrics.averageCharWidth();
    // Size ("135 Bytes", "1,2 MiB"), type and date modified in average characters; the name as
    // long as a packet named after a congregation of a long name (48 characters at the most,
    // and ".c1d").
    constexpr int kColumnCharacters[] = {0, 13, 24, 25};
    constexpr int kNameCharacters = 44;
    const int nameWidth = character * kNameCharacters + tree->iconSize().width() + character * 3;
    QHeaderView* header = tree->header();
    int columns = 0;
    for (int i = 0; i < header->count(); ++i) {
        const int width =
            std::max(header->sectionSizeHint(i),
                     i == 0 ? nameWidth : character * (i < 4 ? kColumnCharacters[i] : 12));
        header->resizeSection(i, width);
        if (!header->isSectionHidden(i)) {
            columns += width;
        }
    }
    // The listing comes in the background and sets the name column to what it has read so
    // far; take it back to the full width, or wider when a name needs it.
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree, nameWidth] {
            tree->resizeColumnToContents(0);
            QHeaderView* h = tree->header();
            h->resizeSection(0, std::max(h->sectionSize(0), nameWidth));
        });
    }
    int besides = character * 24; // the places on the left, frames and the scroll bar
    if (const auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"))) {
        besides = std::max(besides, places->sizeHint().width() + character * 8);
    }
    QSize size(columns + besides, metrics.height() * 28);
    if (const QScreen* screen = dialog.screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size.expandedTo(dialog.sizeHint()));
}

// Qt's own dialog, so that it has German labels whatever the desktop's native chooser speaks.
void prepare(QFileDialog& dialog, const QString& acceptLabel) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::LookIn, toQString(text::caption::kLookIn));
    dialog.setLabelText(QFileDialog::FileName, toQString(text::caption::kFileName));
    dialog.setLabelText(QFileDialog::FileType, toQString(text::caption::kFileType));
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    dialog.setLabelText(QFileDialog::Reject, toQString(text::caption::kCancel));
    showWholeColumns(dialog);
}

// Runs the chooser; the path chosen, nothing after "Abbrechen" or an empty choice.
std::optional<std::filesystem::path> runForPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) {
        return std::nullopt;
    }
    return toPath(chosen.front());
}

// The folder chooser's "Select": the typed path is checked, and a missing folder offered to be
// created, before the chooser closes (Qt's own dialog would refuse a missing folder).
class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget* parent, const QString& title, const QString& start)
        : QFileDialog(parent, title, start) {}

    const std::optional<std::filesystem::path>& chosen() const { return chosen_; }

    // Qt's dialog greys out its accept button while the typed folder does not exist; here
    // "Select" stays available, since a missing folder is offered to be created.
    void keepSelectAvailable() {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (edit == nullptr || box == nullptr) {
            return;
        }
        const auto enable = [box] {
            for (QAbstractButton* b : box->buttons()) {
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) {
                    b->setEnabled(true);
                }
            }
        };
        // Queued, so that it comes after Qt's own update of the button.
        connect(edit, &QLineEdit::textChanged, this, enable, Qt::QueuedConnection);
        connect(this, &QFileDialog::currentChanged, this, enable, Qt::QueuedConnection);
        connect(this, &QFileDialog::directoryEntered, this, enable, Qt::QueuedConnection);
    }

    void accept() override {
        QString typed;
        if (const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            typed = edit->text().trimmed();
        }
        QtPrompt prompt(this);
        const auto folder =
            exchange::selectFolder(typed.toStdString(), toPath(directory().absolutePath()), prompt);
        if (folder) {
            chosen_ = std::filesystem::path(*folder);
            QDialog::accept();
        }
    }

private:
    std::optional<std::filesystem::path> chosen_;
};

// Restores the working directory however the chooser is left.
class WorkingDirectoryGuard {
public:
    explicit WorkingDirectoryGuard(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~WorkingDirectoryGuard() { restoreWorkingDirectory(dir_); }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

private:
    std::filesystem::path dir_;
};

} // namespace

void restoreWorkingDirectory(const std::filesystem::path& dataDirectory) {
    if (dataDirectory.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::current_path(dataDirectory, ec);
}

CFileDlg::CFileDlg(Mode mode, QString title, QString filter, std::filesystem::path dataDirectory,
                   QWidget* parent)
    : mode_(mode), title_(std::move(title)), filter_(std::move(filter)),
      dataDirectory_(std::move(dataDirectory)), parent_(parent) {}

std::optional<std::filesystem::path> CFileDlg::run() {
    WorkingDirectoryGuard guard(dataDirectory_);
    const std::filesystem::path start = startFolder_.empty() ? dataDirectory_ : startFolder_;
    QFileDialog dialog(parent_, title_, pathText(start), filter_);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    if (mode_ == Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        prepare(dialog, toQString(text::caption::kOpen));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        prepare(dialog, toQString(text::caption::kSave));
        if (!defaultSuffix_.isEmpty()) {
            dialog.setDefaultSuffix(defaultSuffix_);
        }
        if (!fileName_.isEmpty()) {
            dialog.selectFile(fileName_);
        }
    }
    return runForPath(dialog);
}

CSelectFolderDialog::CSelectFolderDialog(QString title, std::filesystem::path dataDirectory,
                                         QWidget* parent)
    : title_(std::move(title)), dataDirectory_(std::move(dataDirectory)), parent_(parent) {}

std::optional<std::filesystem::path> CSelectFolderDialog::run() {
    WorkingDirectoryGuard guard(dataDirectory_);
    const std::filesystem::path start = startFolder_.empty() ? dataDirectory_ : startFolder_;
    FolderDialog dialog(parent_, title_, pathText(start));
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    prepare(dialog, toQString(exchange::folder_text::kSelect));
    dialog.keepSelectAvailable();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}

} // namespace zelvo::ui
