#include "ui/planning/contact_dialog.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::ContactModel;
using Group = ContactModel::Group;

ContactDialog::ContactDialog(ContactModel& model, QWidget* parent)
    : QDialog(parent), model_(model), action_(new QPushButton(this)),
      close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("contactDialog"));
    setWindowTitle(toQString(model_.title()));
    coordinator_ = makeGroup(Group::Coordinator, "coordinator");
    speaker_ = makeGroup(Group::Speaker, "speaker");
    action_->setObjectName(QStringLiteral("actionButton"));
    action_->setAutoDefault(false);
    action_->setVisible(false);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setText(withAccelerator(ContactModel::kCloseText, QLatin1Char('s')));
    close_->setDefault(true);
    auto* hint = new QLabel(toQString(ContactModel::kHint), this);
    hint->setObjectName(QStringLiteral("hintLabel"));

    auto* groups = new QHBoxLayout;
    groups->addWidget(coordinator_.box);
    groups->addWidget(speaker_.box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    layout->addWidget(hint);

    connect(action_, &QPushButton::clicked, this, &ContactDialog::pressAction);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    QWidget* previous = nullptr;
    for (const GroupWidgets* g : {&coordinator_, &speaker_}) {
        for (QWidget* w : {static_cast<QWidget*>(g->phones[0]), static_cast<QWidget*>(g->phones[1]),
                           static_cast<QWidget*>(g->phones[2]), static_cast<QWidget*>(g->email),
                           static_cast<QWidget*>(g->mail)}) {
            if (previous != nullptr) {
                setTabOrder(previous, w);
            }
            previous = w;
        }
    }
    setTabOrder(previous, action_);
    setTabOrder(action_, close_);
    close_->setFocus();
}

ContactDialog::GroupWidgets ContactDialog::makeGroup(Group group, const char* prefix) {
    const planning::ContactGroup& contact = model_.group(group);
    GroupWidgets g;
    g.box = new QGroupBox(toQString(contact.caption), this);
    g.box->setObjectName(QLatin1String(prefix) + QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(g.box);
    const QString role = toQString(ContactModel::role(group));
    const auto field = [&](int place, const std::string& text, const QString& name) {
        auto* e = new QLineEdit(toQString(text), g.box);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setAccessibleName(role + QLatin1Char(' ') + toQString(ContactModel::fieldName(place)));
        const QFontMetrics fm = e->fontMetrics();
        // A 14-digit number, and an address of 45 characters for the e-mail field.
        e->setMinimumWidth(fm.averageCharWidth() * (place < 3 ? 18 : 34));
        e->installEventFilter(this);
        grid->addWidget(e, place, 0, 1, 2);
        return e;
    };
    for (int i = 0; i < 3; ++i) {
        g.phones[static_cast<std::size_t>(i)] =
            field(i, contact.phones[static_cast<std::size_t>(i)],
                  QLatin1String(prefix) + QStringLiteral("Phone%1Edit").arg(i + 1));
    }
    g.email = field(3, contact.email, QLatin1String(prefix) + QStringLiteral("EmailEdit"));
    g.mail = new QPushButton(toQString(ContactModel::kMailText), g.box);
    g.mail->setObjectName(QLatin1String(prefix) + QStringLiteral("MailButton"));
    g.mail->setAutoDefault(false);
    g.mail->setAccessibleName(toQString(ContactModel::kMailText) + QStringLiteral(" an ") +
                              toQString(contact.email).trimmed());
    const std::string link = model_.mailLink(group);
    g.mail->setVisible(!link.empty());
    connect(g.mail, &QPushButton::clicked, this,
            [link] { QDesktopServices::openUrl(QUrl(toQString(link))); });
    grid->addWidget(g.mail, 4, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    return g;
}

bool ContactDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [g, widgets] :
             {std::pair{Group::Coordinator, &coordinator_}, std::pair{Group::Speaker, &speaker_}}) {
            if (watched == widgets->email) {
                model_.focusEmail(g);
                showAction();
            }
            for (QLineEdit* phone : widgets->phones) {
                if (watched == phone) {
                    model_.focusPhone(g);
                    showAction();
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ContactDialog::showAction() {
    action_->setText(withAccelerator(model_.actionText(), QLatin1Char('k')));
    action_->setVisible(model_.actionVisible());
}

void ContactDialog::pressAction() {
    const std::string address = model_.pressAction();
    if (!address.empty()) {
        QGuiApplication::clipboard()->setText(toQString(address));
    }
}

void ContactDialog::done(int result) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (model_.clearClipboardOnClose(toUtf8(clipboard->text()))) {
        clipboard->clear();
    }
    QDialog::done(result);
}

void showContact(QWidget* parent, const data::CZvDoc& doc, std::uint16_t brotherKey,
                 std::uint16_t congregationKey) {
    ContactModel model(doc, brotherKey, congregationKey);
    ContactDialog dialog(model, parent);
    dialog.exec();
}

} // namespace zelvo::ui
