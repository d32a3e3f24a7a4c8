/*
 * Builds the whole about window in its constructor, from top to bottom: icon and names, the
 * folder, the maker lines, the OK button. The wording comes from one set of texts fetched at the
 * start, while the folder is read from the running process. Nothing is updated afterwards, so a
 * new dialog is needed to show a changed folder. The object names let a widget be found without
 * its caption.
 */
#include "ui/shell/about_dialog.hpp"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/about_texts.hpp"
#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/shell_icons.hpp"

namespace zelvo::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    const shell::AboutTexts texts = shell::aboutTexts();
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(toQString(texts.title));
    setWindowIcon(programIcon());
    setProperty("helpTopic", QStringLiteral("ueber"));

    auto* layout = new QVBoxLayout(this);
    // The layout holds the dialog at its size hint, so it cannot be resized by hand and grows with
    // a long folder path.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    head->addWidget(icon);
    auto* names = new QVBoxLayout;
    auto* program = new QLabel(toQString(texts.programLine), this);
    program->setObjectName(QStringLiteral("programLabel"));
    // The bold font starts from the label's own, so family and size stay those of the style.
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);
    names->addWidget(program);
    auto* version = new QLabel(toQString(texts.versionLine), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    names->addWidget(version);
    names->addStretch(1);
    head->addLayout(names, 1);
    layout->addLayout(head);

    auto* folderBox = new QGroupBox(toQString(texts.folderGroup), this);
    folderBox->setObjectName(QStringLiteral("folderGroup"));
    auto* folderLayout = new QVBoxLayout(folderBox);
    // This is the working directory at the moment the dialog is built. It is the data folder only
    // because CZvApp::start requires the two to be the same.
    auto* folder = new QLabel(QDir::toNativeSeparators(QDir::currentPath()), folderBox);
    folder->setObjectName(QStringLiteral("folderLabel"));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLayout->addWidget(folder);
    layout->addWidget(folderBox);

    for (const std::string& line : texts.makerLines) {
        auto* label = new QLabel(toQString(line), this);
        // All maker labels share this name, so a search for a single child finds just one of them.
        label->setObjectName(QStringLiteral("makerLabel"));
        layout->addWidget(label);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(toQString(text::caption::kOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace zelvo::ui
