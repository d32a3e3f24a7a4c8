#include "ui/planning/rotation_page.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

using planning::RotationPage;
using planning::RotationPageModel;

// The week list: Enter acts on the week as a double click does, and goes no further, so that
// it does not close the console through its default button.
class WeekList : public QListWidget {
public:
    WeekList(std::function<void()> activate, QWidget* parent)
        : QListWidget(parent), activate_(std::move(activate)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            activate_();
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

private:
    std::function<void()> activate_;
};

const char* pageName(RotationPage page) {
    switch (page) {
    case RotationPage::Chairman:
        return "chairmanPage";
    case RotationPage::Reader:
        return "readerPage";
    case RotationPage::Hospitality:
        return "hospitalityPage";
    }
    return "rotationPage";
}

// What a screen reader says for a row: its columns without the tab.
QString spokenRow(const QString& row) {
    QString s = row;
    s.replace(QLatin1Char('\t'), QStringLiteral(", "));
    return s.simplified();
}

} // namespace

RotationPageWidget::RotationPageWidget(data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                                       RotationPage page, QWidget* parent)
    : QWidget(parent), model_(doc, dialogs, page) {
    setObjectName(QString::fromLatin1(pageName(page)));
    setAccessibleName(toQString(model_.title()));

    const auto headings = model_.headings();
    // Alt+W leads to the week list; the buttons take M, A or Z, and E.
    weekHeading_ = new QLabel(withAccelerator(headings[0], QLatin1Char('W')), this);
    weekHeading_->setObjectName(QStringLiteral("weekHeadingLabel"));
    dutyHeading_ = new QLabel(toQString(headings[1]), this);
    dutyHeading_->setObjectName(QStringLiteral("dutyHeadingLabel"));

    list_ = new WeekList([this] { model_.pressManual(); }, this);
    list_->setObjectName(QStringLiteral("weekList"));
    list_->setAccessibleName(toQString(headings[0] + " - " + headings[1]));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const std::vector<int> stops(RotationPageModel::kTabStops.begin(),
                                 RotationPageModel::kTabStops.end());
    list_->setItemDelegate(new TabStopDelegate(stops, list_));
    for (int r = 0; r < RotationPageModel::kRows; ++r) {
        list_->addItem(QString());
    }
    weekHeading_->setBuddy(list_);
    // Room for the dates and a long name, up to the last tab stop, and the scroll bar.
    list_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(list_->fontMetrics(),
                                                                RotationPageModel::kTabStops[2]) +
                           list_->verticalScrollBar()->sizeHint().width() + 8);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    manual_ = button("manualButton");
    manual_->setText(withAccelerator(RotationPageModel::manualCaption(), QLatin1Char('M')));
    auto_ = button("autoButton");
    exchange_ = button("exchangeButton");
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("exchangePromptLabel"));
    prompt_->setWordWrap(true);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("legendLabel"));
    legend_->setWordWrap(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problemLabel"));
    problem_->setWordWrap(true);
    for (QLabel* l : {legend_, problem_}) {
        l->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    }

    // The headings stand over their columns.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(list_->frameWidth(), 0, 0, 0);
    weekHeading_->setFixedWidth(TabStopDelegate::dialogUnitsToPixels(
        list_->fontMetrics(), RotationPageModel::kTabStops[0]));
    header->addWidget(weekHeading_);
    header->addWidget(dutyHeading_, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(list_, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(prompt_);
    side->addWidget(manual_);
    side->addWidget(auto_);
    side->addSpacing(8);
    side->addWidget(exchange_);
    side->addStretch(1);
    side->addWidget(legend_);
    side->addWidget(problem_);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(side, 2);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_ && row >= 0) {
            model_.selectRow(row);
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { model_.activateRow(list_->row(item)); });
    connect(manual_, &QPushButton::clicked, this, [this] { model_.pressManual(); });
    connect(auto_, &QPushButton::clicked, this, [this] { model_.pressAutoOrReset(); });
    connect(exchange_, &QPushButton::clicked, this, [this] { model_.pressExchange(); });
    model_.setChangedHandler([this] { updateFromModel(); });
    updateFromModel();
}

void RotationPageWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateFromModel();
}

void RotationPageWidget::updateFromModel() {
    updating_ = true;
    for (int r = 0; r < model_.rowCount() && r < list_->count(); ++r) {
        QListWidgetItem* item = list_->item(r);
        const QString text = toQString(model_.rowText(r));
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, spokenRow(text));
    }
    list_->setCurrentRow(model_.selectedRow());
    updating_ = false;

    manual_->setVisible(model_.manualVisible());
    const std::string autoCaption = model_.autoCaption();
    auto_->setText(withAccelerator(autoCaption, QLatin1Char(autoCaption[0])));
    auto_->setAccessibleName(toQString(autoCaption));
    auto_->setVisible(model_.autoVisible());
    exchange_->setText(withAccelerator(model_.exchangeCaption(), QLatin1Char('E')));
    exchange_->setAccessibleName(toQString(model_.exchangeCaption()));
    exchange_->setVisible(model_.exchangeVisible());
    prompt_->setText(toQString(model_.exchangePrompt()));
    prompt_->setVisible(model_.exchangePending());
    legend_->setText(toQString(model_.legendText()));
    legend_->setVisible(model_.legendVisible());
    problem_->setText(toQString(model_.problemText()));
    problem_->setVisible(model_.problemVisible());
}

RotationPageWidget* makeChairmanPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs) {
    return new RotationPageWidget(doc, dialogs, RotationPage::Chairman);
}

RotationPageWidget* makeReaderPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs) {
    return new RotationPageWidget(doc, dialogs, RotationPage::Reader);
}

RotationPageWidget* makeHospitalityPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs) {
    return new RotationPageWidget(doc, dialogs, RotationPage::Hospitality);
}

} // namespace zelvo::ui
