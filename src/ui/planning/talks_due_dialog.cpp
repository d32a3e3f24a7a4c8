#include "ui/planning/talks_due_dialog.hpp"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "platform/prompt.hpp"
#include "reports/report_view_model.hpp"
#include "reports/talks_due_print.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/talk_chooser_dialog.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/report_printer.hpp"

namespace zelvo::ui {

using planning::TalkPriority;
using planning::TalksDueModel;

namespace {

constexpr int kRowsShown = 12;

// The report state a print of the list needs: the fonts as the settings file has them and the
// screen they are measured on.
struct PrintState {
    explicit PrintState(data::CZvDoc& doc) : view(doc.languageTag()) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const int dpi = static_cast<int>(s->logicalDotsPerInchX() + 0.5);
            const int dpiY = static_cast<int>(s->logicalDotsPerInchY() + 0.5);
            view.setScreenResolution({dpi, dpiY});
        }
        view.fonts().load(data::IniFile(doc.settingsFile()));
    }
    ReportPrinter::Drawer drawer(data::CZvDoc& doc, const TalksDueModel& model) {
        return [this, &doc, lines = model.printLines()](reports::Canvas& canvas,
                                                        reports::PageSelection pages) {
            return reports::drawTalksDue(canvas, TalksDueModel::title(), lines, doc.settings(),
                                         view.fonts(), view.screenContext(), pages);
        };
    }
    reports::ReportViewModel view;
};

} // namespace

TalksDueDialog::TalksDueDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                               planning::PlanningDialogs& dialogs, QWidget* parent)
    : QDialog(parent), doc_(doc), prompt_(prompt), dialogs_(dialogs), model_(doc),
      list_(new QListWidget(this)), titleLine_(new QLabel(this)),
      high_(new QRadioButton(
          withAccelerator(TalksDueModel::priorityText(TalkPriority::High), QLatin1Char('H')),
          this)),
      medium_(new QRadioButton(
          withAccelerator(TalksDueModel::priorityText(TalkPriority::Medium), QLatin1Char('M')),
          this)),
      low_(new QRadioButton(
          withAccelerator(TalksDueModel::priorityText(TalkPriority::Low), QLatin1Char('N')), this)),
      delete_(new QPushButton(QStringLiteral("&Löschen"), this)),
      edit_(new QPushButton(QStringLiteral("&Bearbeiten"), this)),
      print_(new QPushButton(QStringLiteral("&Drucken"), this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("talksDueDialog"));
    setWindowTitle(toQString(TalksDueModel::title()));

    list_->setObjectName(QStringLiteral("talkList"));
    list_->setAccessibleName(toQString(TalksDueModel::title()));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics listMetrics(list_->font());

    // The column headings stand over the tab stops of the list. A heading wider than its
    // column in this font pushes the later stops right, so no two headings run together.
    auto* headings = new QWidget(this);
    headings->setObjectName(QStringLiteral("headingRow"));
    const auto& names = TalksDueModel::columnHeadings();
    std::vector<int> stops{0, TalksDueModel::kPriorityTabStop, TalksDueModel::kLastHeardTabStop};
    const int gap = fontMetrics().averageCharWidth();
    std::vector<QLabel*> labels;
    for (std::size_t i = 0; i < names.size(); ++i) {
        labels.push_back(new QLabel(toQString(names[i]), headings));
        labels.back()->setObjectName(QStringLiteral("heading%1Label").arg(i));
        labels.back()->adjustSize();
        if (i > 0) {
            const int needed = TabStopDelegate::dialogUnitsToPixels(listMetrics, stops[i - 1]) +
                               labels[i - 1]->width() + gap;
            while (TabStopDelegate::dialogUnitsToPixels(listMetrics, stops[i]) < needed) {
                ++stops[i];
            }
        }
    }
    const int inset = list_->frameWidth() + 4;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->move(inset + TabStopDelegate::dialogUnitsToPixels(listMetrics, stops[i]), 0);
    }
    list_->setItemDelegate(new TabStopDelegate({stops[1], stops[2]}, list_));
    const int lastX = TabStopDelegate::dialogUnitsToPixels(listMetrics, stops[2]);
    list_->setMinimumWidth(lastX +
                           std::max(labels[2]->width(), listMetrics.horizontalAdvance(
                                                            QStringLiteral("0000 00. 0000"))) +
                           48);
    list_->setMinimumHeight(listMetrics.height() * kRowsShown);
    headings->setMinimumHeight(fontMetrics().height() + 2);

    titleLine_->setObjectName(QStringLiteral("titleLabel"));
    titleLine_->setTextFormat(Qt::PlainText);
    titleLine_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    auto* priority = new QGroupBox(QStringLiteral("Priorität"), this);
    priority->setObjectName(QStringLiteral("priorityGroup"));
    auto* group = new QButtonGroup(this);
    auto* priorityLayout = new QVBoxLayout(priority);
    const std::pair<QRadioButton*, TalkPriority> radios[] = {
        {high_, TalkPriority::High}, {medium_, TalkPriority::Medium}, {low_, TalkPriority::Low}};
    const char* radioNames[] = {"highRadio", "mediumRadio", "lowRadio"};
    int r = 0;
    for (const auto& [button, value] : radios) {
        button->setObjectName(QString::fromLatin1(radioNames[r++]));
        group->addButton(button, static_cast<int>(value));
        priorityLayout->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        model_.setPriority(static_cast<TalkPriority>(id));
        fillList();
        list_->setFocus();
    });

    delete_->setObjectName(QStringLiteral("deleteButton"));
    edit_->setObjectName(QStringLiteral("editButton"));
    print_->setObjectName(QStringLiteral("printButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* b : {delete_, edit_, print_, cancel_}) {
        b->setAutoDefault(false);
    }
    ok_->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(priority);
    side->addStretch(1);
    side->addWidget(delete_);
    side->addWidget(edit_);
    side->addWidget(print_);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(headings);
    left->addWidget(list_, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addSpacing(8);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(titleLine_);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            model_.selectRow(row);
            showSelection();
        }
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        model_.deleteSelected();
        fillList();
        list_->setFocus();
    });
    connect(edit_, &QPushButton::clicked, this, &TalksDueDialog::edit);
    connect(print_, &QPushButton::clicked, this, &TalksDueDialog::print);
    connect(ok_, &QPushButton::clicked, this, &TalksDueDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(list_, high_);
    setTabOrder(high_, medium_);
    setTabOrder(medium_, low_);
    setTabOrder(low_, delete_);
    setTabOrder(delete_, edit_);
    setTabOrder(edit_, print_);
    setTabOrder(print_, ok_);
    setTabOrder(ok_, cancel_);

    fillList();
    list_->setFocus();
}

void TalksDueDialog::fillList() {
    filling_ = true;
    list_->clear();
    for (const auto& row : model_.rows()) {
        auto* item = new QListWidgetItem(toQString(row.text), list_);
        // Read aloud as words, not as a row of tabs and letters.
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("Vortrag %1, %2, %3")
                          .arg(row.talk)
                          .arg(toQString(TalksDueModel::priorityText(row.priority)),
                               toQString(row.lastHeard).trimmed()));
    }
    if (model_.selectedRow() >= 0) {
        list_->setCurrentRow(model_.selectedRow());
    }
    filling_ = false;
    delete_->setVisible(model_.deleteVisible());
    showSelection();
}

void TalksDueDialog::showSelection() {
    titleLine_->setText(toQString(model_.titleLine()));
    const bool any = model_.selectedRow() >= 0;
    for (QRadioButton* b : {high_, medium_, low_}) {
        b->setEnabled(any);
    }
    QRadioButton* marked = medium_;
    switch (model_.markedPriority()) {
    case TalkPriority::High:
        marked = high_;
        break;
    case TalkPriority::Medium:
        break;
    case TalkPriority::Low:
        marked = low_;
        break;
    }
    marked->setChecked(true);
    // Tab enters the priorities at the marked one (the arrow keys move among them), so that
    // Space there keeps the priority instead of changing it; Qt does the same once one of
    // them has had the focus.
    for (QRadioButton* b : {high_, medium_, low_}) {
        b->setFocusPolicy(b == marked ? Qt::StrongFocus
                                      : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    }
}

void TalksDueDialog::edit() {
    model_.applyEdit(runWishListChooser(this, doc_, dialogs_, model_.requestEdit()));
    fillList();
    list_->setFocus();
}

void TalksDueDialog::print() {
    printTalksDue(doc_, model_, prompt_);
}

void TalksDueDialog::accept() {
    model_.ok();
    QDialog::accept();
}

bool printTalksDue(data::CZvDoc& doc, const TalksDueModel& model, platform::Prompt& prompt,
                   QPrinter* printer) {
    if (printer == nullptr && !ReportPrinter::printerAvailable()) {
        prompt.message(std::string(reports::kNoPrinterMessage), platform::PromptIcon::Warning);
        return false;
    }
    PrintState state(doc);
    ReportPrinter report(state.view, state.drawer(doc, model));
    QPrinter& target = printer != nullptr ? *printer : report.printer();
    target.setDocName(toQString(TalksDueModel::title()));
    target.setCopyCount(1);
    const int pages = report.pageCountAt({target.resolution(), target.resolution()});
    return report.printJob(target, 1, {1, pages}, target.supportsMultipleCopies());
}

bool writeTalksDuePdf(data::CZvDoc& doc, const TalksDueModel& model, const QString& path) {
    PrintState state(doc);
    ReportPrinter report(state.view, state.drawer(doc, model));
    return report.writePdf(path);
}

void runTalksDue(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt,
                 planning::PlanningDialogs& dialogs) {
    TalksDueDialog dialog(doc, prompt, dialogs, parent);
    dialog.exec();
}

} // namespace zelvo::ui
