#include "ui/exchange/csv_dialogs.hpp"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "data/czv_doc.hpp"
#include "exchange/csv_import.hpp"
#include "platform/prompt.hpp"
#include "text/captions.hpp"
#include "ui/exchange/packet_dialogs.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using exchange::CsvChoiceModel;
using exchange::CsvMappingModel;

namespace {

// Two pairs of targets share their labels ("Telefon", "Telefon 2"); the tooltip and the screen
// reader say whose number each one is.
constexpr std::string_view kTargetDescriptions[exchange::kCsvTargetCount] = {
    "Name des Redners",
    "Vortragsnummer, die der Redner hält",
    "Telefon des Redners",
    "Zweites Telefon des Redners",
    "Name der Versammlung",
    "Name des Vortragskoordinators",
    "Telefon des Vortragskoordinators",
    "Zweites Telefon des Vortragskoordinators",
    "E-Mail des Vortragskoordinators",
};

// A list wide enough for its longest line, up to `most` average characters, and never narrower
// than `least`.
void fitWidth(QListWidget* list, const QStringList& lines, int least, int most) {
    const QFontMetrics fm = list->fontMetrics();
    int widest = fm.averageCharWidth() * least;
    for (const QString& line : lines) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    widest = std::min(widest, fm.averageCharWidth() * most);
    // Room for the frame, the item margins and a vertical scroll bar.
    list->setMinimumWidth(widest + 2 * list->frameWidth() + fm.averageCharWidth() * 4 + 20);
}

QStringList toQStrings(const std::vector<std::string>& texts) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& t : texts) {
        lines << toQString(t);
    }
    return lines;
}

int selectedRow(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.front());
}

} // namespace

CsvMappingDialog::CsvMappingDialog(CsvMappingModel& model, const std::filesystem::path& csvPath,
                                   std::filesystem::path mappingFile, QWidget* parent)
    : QDialog(parent), model_(model), mappingFile_(std::move(mappingFile)) {
    setObjectName(QStringLiteral("csvMappingDialog"));
    setWindowTitle(toQString(csvPath.string()));

    sourcePrompt_ =
        new QLabel(withAccelerator(CsvMappingModel::kSourcePrompt, QLatin1Char('q')), this);
    sourcePrompt_->setObjectName(QStringLiteral("sourcePromptLabel"));
    targetPrompt_ =
        new QLabel(withAccelerator(CsvMappingModel::kTargetPrompt, QLatin1Char('z')), this);
    targetPrompt_->setObjectName(QStringLiteral("targetPromptLabel"));
    sources_ = new QListWidget(this);
    sources_->setObjectName(QStringLiteral("sourceList"));
    sources_->setAccessibleName(QStringLiteral("Quellspalten (.csv)"));
    sources_->setSelectionMode(QAbstractItemView::SingleSelection);
    sourcePrompt_->setBuddy(sources_);
    targets_ = new QListWidget(this);
    targets_->setObjectName(QStringLiteral("targetList"));
    targets_->setAccessibleName(QStringLiteral("Ziele"));
    targets_->setSelectionMode(QAbstractItemView::SingleSelection);
    targetPrompt_->setBuddy(targets_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("noteLabel"));
    note_->setWordWrap(true);
    // Two lines are kept free, so that the dialog does not jump when a note appears.
    note_->setMinimumHeight(note_->fontMetrics().lineSpacing() * 2);

    reset_ = new QPushButton(withAccelerator(CsvMappingModel::kReset, QLatin1Char('r')), this);
    reset_->setObjectName(QStringLiteral("resetButton"));
    reset_->setAutoDefault(false);
    cancel_ = new QPushButton(withAccelerator(text::caption::kCancel, QLatin1Char('a')), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);
    next_ = new QPushButton(withAccelerator(CsvMappingModel::kNext, QLatin1Char('w')), this);
    next_->setObjectName(QStringLiteral("nextButton"));
    next_->setDefault(true);

    // The prompts and the source list come and go; their room stays, so nothing moves.
    for (QWidget* w : {static_cast<QWidget*>(sourcePrompt_), static_cast<QWidget*>(targetPrompt_),
                       static_cast<QWidget*>(sources_)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    const QStringList sourceLines = toQStrings(model_.sourceTexts());
    sources_->addItems(sourceLines);
    targets_->addItems(toQStrings(model_.targetTexts()));
    for (int i = 0; i < targets_->count(); ++i) {
        const QString description = toQString(kTargetDescriptions[i]);
        targets_->item(i)->setToolTip(description);
        targets_->item(i)->setData(Qt::AccessibleDescriptionRole, description);
    }
    // A mapped target shows its column's header text before its label.
    QStringList targetLines;
    for (const QString& source : sourceLines) {
        targetLines << source + QStringLiteral(" -> Vortragskoordinator");
    }
    fitWidth(sources_, sourceLines, 24, 48);
    fitWidth(targets_, targetLines, 32, 60);
    const int rows = std::max(targets_->count(), 12);
    const int rowHeight = std::max(targets_->sizeHintForRow(0), fontMetrics().height());
    targets_->setMinimumHeight(rowHeight * rows + 2 * targets_->frameWidth() + 4);
    sources_->setMinimumHeight(targets_->minimumHeight());

    auto* grid = new QGridLayout;
    grid->addWidget(sourcePrompt_, 0, 0);
    grid->addWidget(targetPrompt_, 0, 1);
    grid->addWidget(sources_, 1, 0);
    grid->addWidget(targets_, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    connect(targets_, &QListWidget::itemSelectionChanged, this, &CsvMappingDialog::pressTarget);
    connect(sources_, &QListWidget::itemSelectionChanged, this, &CsvMappingDialog::pressSource);
    connect(reset_, &QPushButton::clicked, this, &CsvMappingDialog::pressReset);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(next_, &QPushButton::clicked, this, &CsvMappingDialog::pressNext);
    // The user starts with a target, then picks its column.
    setTabOrder(targets_, sources_);
    setTabOrder(sources_, reset_);
    setTabOrder(reset_, cancel_);
    setTabOrder(cancel_, next_);
    refresh();
    targets_->setFocus();
}

void CsvMappingDialog::refresh() {
    filling_ = true;
    const auto texts = model_.targetTexts();
    for (int i = 0; i < targets_->count(); ++i) {
        targets_->item(i)->setText(toQString(texts[static_cast<std::size_t>(i)]));
    }
    const int target = model_.selectedTarget();
    if (target < 0) {
        targets_->clearSelection();
    } else if (selectedRow(targets_) != target) {
        targets_->setCurrentRow(target);
    }
    const int source = model_.selectedSource();
    if (source < 0) {
        // The keyboard starts at the first column; Space or an arrow key chooses.
        sources_->clearSelection();
        sources_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    } else {
        sources_->setCurrentRow(source);
        sources_->scrollToItem(sources_->item(source));
    }
    const bool hadFocus = sources_->hasFocus();
    sources_->setVisible(model_.sourceListVisible());
    if (hadFocus && !sources_->isVisible()) {
        targets_->setFocus();
    }
    sourcePrompt_->setVisible(model_.sourcePromptVisible());
    targetPrompt_->setVisible(model_.targetPromptVisible());
    note_->setText(toQString(model_.noteText()));
    next_->setEnabled(model_.nextEnabled());
    filling_ = false;
}

void CsvMappingDialog::pressTarget() {
    if (filling_) {
        return;
    }
    model_.selectTarget(selectedRow(targets_));
    refresh();
}

void CsvMappingDialog::pressSource() {
    if (filling_) {
        return;
    }
    const int row = selectedRow(sources_);
    if (row >= 0) {
        model_.selectSource(row);
    }
    refresh();
}

void CsvMappingDialog::pressReset() {
    model_.reset();
    refresh();
    targets_->setFocus();
}

void CsvMappingDialog::pressNext() {
    if (!model_.nextEnabled()) {
        return;
    }
    // Remembered for the next list of the same shape; a folder that cannot be written to only
    // loses that convenience.
    exchange::writeZvmapFile(mappingFile_, model_.mapping(), model_.sourceTexts());
    accept();
}

CsvChoiceDialog::CsvChoiceDialog(CsvChoiceModel& model, const std::filesystem::path& csvPath,
                                 QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("csvChoiceDialog"));
    setWindowTitle(toQString(csvPath.string()));

    auto* congregationLabel =
        new QLabel(withAccelerator(CsvChoiceModel::kCongregationLabel, QLatin1Char('v')), this);
    auto* speakerLabel =
        new QLabel(withAccelerator(CsvChoiceModel::kSpeakerLabel, QLatin1Char('r')), this);
    congregations_ = new QListWidget(this);
    congregations_->setObjectName(QStringLiteral("congregationList"));
    congregations_->setAccessibleName(toQString(CsvChoiceModel::kCongregationLabel));
    congregationLabel->setBuddy(congregations_);
    speakers_ = new QListWidget(this);
    speakers_->setObjectName(QStringLiteral("speakerList"));
    speakers_->setAccessibleName(toQString(CsvChoiceModel::kSpeakerLabel));
    speakerLabel->setBuddy(speakers_);
    // The talks only inform: nothing in them is chosen.
    talks_ = new QListWidget(this);
    talks_->setObjectName(QStringLiteral("talkList"));
    talks_->setAccessibleName(QStringLiteral("Vorträge des Redners"));
    talks_->setSelectionMode(QAbstractItemView::NoSelection);

    ok_ = new QPushButton(withAccelerator(text::caption::kOk, QLatin1Char('o')), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(withAccelerator(text::caption::kCancel, QLatin1Char('a')), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);

    const QStringList congregationLines = toQStrings(model_.congregations());
    congregations_->addItems(congregationLines);
    fitWidth(congregations_, congregationLines, 24, 44);
    // Sized by the first congregation's speakers, and wide enough for most names, so that the
    // list keeps its width while the choice changes.
    fitWidth(speakers_, toQStrings(model_.speakers()), 30, 40);
    fitWidth(talks_, {QStringLiteral("255")}, 4, 4);
    talks_->setMaximumWidth(talks_->minimumWidth());
    const QFontMetrics fm = fontMetrics();
    for (QListWidget* list : {congregations_, speakers_, talks_}) {
        list->setMinimumHeight(fm.height() * 16);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(congregationLabel, 0, 0);
    grid->addWidget(speakerLabel, 0, 1);
    grid->addWidget(congregations_, 1, 0);
    grid->addWidget(speakers_, 1, 1);
    grid->addWidget(talks_, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(congregations_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0) {
            return;
        }
        model_.selectCongregation(row);
        fillSpeakers();
    });
    connect(speakers_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0) {
            return;
        }
        model_.selectSpeaker(row);
        fillTalks();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (model_.okEnabled()) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(congregations_, speakers_);
    setTabOrder(speakers_, talks_);
    setTabOrder(talks_, ok_);
    setTabOrder(ok_, cancel);

    filling_ = true;
    congregations_->setCurrentRow(model_.selectedCongregation());
    filling_ = false;
    fillSpeakers();
    congregations_->setFocus();
}

void CsvChoiceDialog::fillSpeakers() {
    filling_ = true;
    speakers_->clear();
    speakers_->addItems(toQStrings(model_.speakers()));
    speakers_->setCurrentRow(model_.selectedSpeaker());
    filling_ = false;
    ok_->setEnabled(model_.okEnabled());
    fillTalks();
}

void CsvChoiceDialog::fillTalks() {
    talks_->clear();
    talks_->addItems(toQStrings(model_.talkTexts()));
}

namespace {

// The chain after the file chooser, on the file chosen.
void importCsvFile(QWidget* parent, data::CZvDoc& doc, const std::filesystem::path& path) {
    if (!exchange::hasCsvExtension(path)) {
        return;
    }
    exchange::CsvRead read = exchange::readCsvFile(path);
    if (!read.refusal.empty()) {
        doc.prompt().message(read.refusal, platform::PromptIcon::Warning);
        return;
    }
    if (!exchange::csvIsValid(read.file)) {
        doc.prompt().message(std::string(exchange::kCsvInvalidMessage),
                             platform::PromptIcon::Warning);
        return;
    }
    const std::filesystem::path mappingFile = doc.files().fullPath(exchange::kZvmapFileName);
    CsvMappingModel mapping(read.file, exchange::readZvmapFile(mappingFile));
    {
        CsvMappingDialog dialog(mapping, path, mappingFile, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    CsvChoiceModel choice(read.file, mapping.mapping());
    {
        CsvChoiceDialog dialog(choice, path, parent);
        if (dialog.exec() != QDialog::Accepted || !choice.okEnabled()) {
            return;
        }
    }
    std::optional<exchange::CongregationPacket> packet;
    try {
        packet = choice.packet();
    } catch (const std::bad_alloc&) {
        doc.prompt().message(std::string(exchange::kCsvMemoryMessage),
                             platform::PromptIcon::Warning);
        return;
    }
    runPacketImportDialog(parent, doc, std::move(*packet), path.string());
}

} // namespace

void runCsvImport(QWidget* parent, data::CZvDoc& doc) {
    const std::filesystem::path dataDirectory = doc.files().directory();
    CFileDlg chooser(CFileDlg::Mode::Open, QStringLiteral("Select a CSV file"),
                     QStringLiteral("CSV (.csv) (*.csv)"), dataDirectory, parent);
    if (const auto file = chooser.run()) {
        importCsvFile(parent, doc, *file);
    }
    restoreWorkingDirectory(dataDirectory);
}

} // namespace zelvo::ui
