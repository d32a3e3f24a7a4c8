#include "editors/field_text.hpp"

#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

// The characters of the text that code page 1252 has no code for, each once.
std::string unstorableCharacters(std::string_view text) {
    std::string found;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view ch = text::utf8CharAt(text, pos);
        if (!text::fitsCp1252(ch) && found.find(ch) == std::string::npos) {
            if (!found.empty()) {
                found += ' ';
            }
            // A malformed byte (the one kind of single byte 1252 refuses) cannot be shown as it is.
            found += ch.size() > 1 ? std::string(ch) : std::string("?");
        }
        pos += ch.size();
    }
    return found;
}

} // namespace

std::string unstorableText(std::string_view text) {
    return text::format("Der Text \"%1\" enthält Zeichen, die nicht gespeichert werden können: "
                        "%2\n\nBitte diese Zeichen ersetzen oder entfernen.",
                        text, unstorableCharacters(text));
}

bool acceptStorable(std::string_view text, platform::Prompt& prompt) {
    if (text::fitsCp1252(text)) {
        return true;
    }
    prompt.message(unstorableText(text), platform::PromptIcon::Warning);
    return false;
}

} // namespace zelvo::editors
