#pragma once
// The core's message and question boxes as Qt message boxes with German buttons.
#include <QPointer>
#include <QWidget>

#include "platform/prompt.hpp"

namespace zelvo::ui {

class QtPrompt : public platform::Prompt {
public:
    // Boxes open over `parent` when it is set, otherwise over the active window.
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}

    platform::PromptAnswer ask(const platform::PromptRequest& request) override;
    void setParent(QWidget* parent) { parent_ = parent; }

private:
    QPointer<QWidget> parent_;
};

} // namespace zelvo::ui
