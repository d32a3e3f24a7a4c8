/*
 * Builds the message for a name that is taken and shows it as a warning or as a Yes/No question.
 * The warning path returns false, so a true result needs `askOverwrite`.
 */
#include "data/name_taken.hpp"

#include "platform/prompt.hpp"

namespace zelvo::data {

std::string nameTakenText(std::string_view foundName, bool askOverwrite) {
    std::string text(foundName);
    text += " Bezeichnung existiert bereits\n\n";
    if (askOverwrite) {
        text += "Überschreiben??";
    }
    return text;
}

bool confirmNameTaken(platform::Prompt* prompt, std::string_view foundName, bool askOverwrite) {
    if (prompt == nullptr) {
        return false;
    }
    const std::string text = nameTakenText(foundName, askOverwrite);
    if (!askOverwrite) {
        prompt->message(text, platform::PromptIcon::Warning);
        return false;
    }
    // Compared with Yes rather than with No, so that whatever else the prompt returns counts as a
    // refusal.
    return prompt->ask({text,
                        platform::PromptButtons::YesNo,
                        platform::PromptAnswer::No,
                        platform::PromptIcon::Question,
                        {}}) == platform::PromptAnswer::Yes;
}

} // namespace zelvo::data
