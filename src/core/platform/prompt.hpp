#pragma once
// Message and question boxes, as the core asks for them. The desktop shows them as dialogs;
// tests answer them from a script.
#include <string>
#include <string_view>

#include "text/captions.hpp"

namespace zelvo::platform {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };
enum class PromptIcon { None, Information, Warning, Question, Error };

// The caption of the button that gives an answer.
constexpr std::string_view answerCaption(PromptAnswer answer) {
    switch (answer) {
    case PromptAnswer::Ok:
        return text::caption::kOk;
    case PromptAnswer::Cancel:
        return text::caption::kCancel;
    case PromptAnswer::Yes:
        return text::caption::kYes;
    case PromptAnswer::No:
        return text::caption::kNo;
    }
    return text::caption::kOk;
}

// The title of a box whose request names none.
inline constexpr std::string_view kPromptTitle = "Zelvo";

struct PromptRequest {
    std::string text;
    PromptButtons buttons = PromptButtons::Ok;
    PromptAnswer defaultAnswer = PromptAnswer::Ok;
    PromptIcon icon = PromptIcon::None;
    std::string caption; // empty: the program's name
};

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer ask(const PromptRequest& request) = 0;

    // A plain box with OK.
    void message(const std::string& text, PromptIcon icon = PromptIcon::None) {
        ask({text, PromptButtons::Ok, PromptAnswer::Ok, icon, {}});
    }
    // Yes/No; returns true for Yes.
    bool yesNo(const std::string& text, bool defaultYes = true) {
        return ask({text,
                    PromptButtons::YesNo,
                    defaultYes ? PromptAnswer::Yes : PromptAnswer::No,
                    PromptIcon::Question,
                    {}}) == PromptAnswer::Yes;
    }
};

// Answers every box with its default answer and remembers nothing; for tools without a desktop.
class DefaultAnswerPrompt : public Prompt {
public:
    PromptAnswer ask(const PromptRequest& request) override { return request.defaultAnswer; }
};

} // namespace zelvo::platform
