#pragma once
// A prompt for tests: records every box it was shown and answers from a script (or with the
// box's default answer when the script is empty).
#include <deque>
#include <string>
#include <vector>

#include "platform/prompt.hpp"

namespace zelvo::testing {

class ScriptedPrompt : public platform::Prompt {
public:
    platform::PromptAnswer ask(const platform::PromptRequest& request) override {
        shown.push_back(request);
        if (answers.empty()) {
            return request.defaultAnswer;
        }
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }

    void answer(platform::PromptAnswer a) { answers.push_back(a); }
    const std::string& lastText() const {
        static const std::string none;
        return shown.empty() ? none : shown.back().text;
    }

    std::deque<platform::PromptAnswer> answers;
    std::vector<platform::PromptRequest> shown;
};

} // namespace zelvo::testing
