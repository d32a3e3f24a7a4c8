/*
 * Shows a prompt request as a modal QMessageBox and turns the button pressed back into a
 * PromptAnswer. ask() creates the buttons that buttonsOf() lists for the requested set and
 * remembers each one beside its answer, so the result is found by comparing button pointers.
 * escapeAnswer() decides which of them Esc presses, and also supplies the answer when no
 * remembered button matches.
 */
#include "ui/platform/qt_prompt.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

QMessageBox::Icon iconOf(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    PromptAnswer answer;
    QMessageBox::ButtonRole role;
    const char* objectName;
};

// The list must never be empty, and its first entry matters: ask() falls back to made.front() as
// the default button. Where a button stands in the box is settled by Qt from its role and the
// platform's style, not by this order.
std::vector<ButtonSpec> buttonsOf(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return {{PromptAnswer::Ok, QMessageBox::AcceptRole, "okButton"}};
    case PromptButtons::OkCancel:
        return {{PromptAnswer::Ok, QMessageBox::AcceptRole, "okButton"},
                {PromptAnswer::Cancel, QMessageBox::RejectRole, "cancelButton"}};
    case PromptButtons::YesNo:
        return {{PromptAnswer::Yes, QMessageBox::YesRole, "yesButton"},
                {PromptAnswer::No, QMessageBox::NoRole, "noButton"}};
    case PromptButtons::YesNoCancel:
        return {{PromptAnswer::Yes, QMessageBox::YesRole, "yesButton"},
                {PromptAnswer::No, QMessageBox::NoRole, "noButton"},
                {PromptAnswer::Cancel, QMessageBox::RejectRole, "cancelButton"}};
    }
    // Reached only by a value outside the enumerators; it keeps the list from being empty.
    return {{PromptAnswer::Ok, QMessageBox::AcceptRole, "okButton"}};
}

// What Esc (or closing the box) means: Cancel where there is one, else No, else OK.
PromptAnswer escapeAnswer(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::Cancel;
    }
    return PromptAnswer::Cancel;
}

} // namespace

platform::PromptAnswer QtPrompt::ask(const platform::PromptRequest& request) {
    // parent_ is a QPointer and becomes null when its widget is destroyed, so a box asked for
    // later opens over the active window instead of using a dangling pointer.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("promptBox"));
    box.setWindowTitle(request.caption.empty() ? toQString(platform::kPromptTitle)
                                               : QString::fromStdString(request.caption));
    // Without this Qt guesses the format, and a message containing something like "<b>" could be
    // shown as markup instead of as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text));
    box.setIcon(iconOf(request.icon));

    std::vector<std::pair<QPushButton*, PromptAnswer>> made;
    QPushButton* defaultButton = nullptr;
    QPushButton* escapeButton = nullptr;
    const PromptAnswer onEscape = escapeAnswer(request.buttons);
    for (const ButtonSpec& spec : buttonsOf(request.buttons)) {
        QPushButton* b = box.addButton(toQString(platform::answerCaption(spec.answer)), spec.role);
        b->setObjectName(QString::fromLatin1(spec.objectName));
        made.emplace_back(b, spec.answer);
        if (spec.answer == request.defaultAnswer) {
            defaultButton = b;
        }
        if (spec.answer == onEscape) {
            escapeButton = b;
        }
    }
    // A default answer that is not among the buttons leaves defaultButton null: Yes asked for with
    // OkCancel makes OK the default.
    box.setDefaultButton(defaultButton != nullptr ? defaultButton : made.front().first);
    // Each enumerator's escape answer is among its buttons, so the pointer is set here. A new
    // button set needs matching cases in buttonsOf() and escapeAnswer().
    box.setEscapeButton(escapeButton);
    box.exec();

    const auto* clicked = box.clickedButton();
    for (const auto& [button, answer] : made) {
        if (button == clicked) {
            return answer;
        }
    }
    return onEscape;
}

} // namespace zelvo::ui
