#include "editors/field_text.hpp"

#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

namespace zelvo::editors {
namespace {

// Bytes of the character that begins with `lead` (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// The characters of the text that code page 1252 has no code for, each once.
std::string unstorableCharacters(std::string_view text) {
    std::string found;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(text[pos]));
        if (pos + n > text.size()) {
            n = text.size() - pos;
        }
        const std::string_view ch = text.substr(pos, n);
        if (!text::fitsCp1252(ch) && found.find(ch) == std::string::npos) {
            if (!found.empty()) {
                found += ' ';
            }
            // A malformed byte cannot be shown as it is.
            found += text::utf8Length(ch) == 1 && n > 1 ? std::string(ch) : std::string("?");
        }
        pos += n;
    }
    return found;
}

} // namespace

std::string cutToChars(std::string_view utf8, std::size_t maxChars) {
    std::size_t pos = 0;
    std::size_t chars = 0;
    while (pos < utf8.size() && chars < maxChars) {
        const std::size_t n = sequenceLength(static_cast<unsigned char>(utf8[pos]));
        pos = pos + n > utf8.size() ? utf8.size() : pos + n;
        ++chars;
    }
    return std::string(utf8.substr(0, pos));
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string trimLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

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
