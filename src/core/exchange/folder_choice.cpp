#include "exchange/folder_choice.hpp"

#include <system_error>

#include "exchange/backup_dialog_model.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {

namespace fs = std::filesystem;
namespace ft = folder_text;

std::optional<std::string> selectFolder(std::string_view typed, const fs::path& viewed,
                                        platform::Prompt& prompt) {
    std::string path = typed.empty() ? viewed.string() : std::string(typed);
    if (!path.empty() && path.front() != '/') {
        path = (viewed / path).string();
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    if (path.empty() || path.find("//") != std::string::npos) {
        prompt.message(std::string(ft::kInvalid), platform::PromptIcon::Error);
        return std::nullopt;
    }
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (prompt.yesNo(text::format(ft::kCreateQuestion, path))) {
            fs::create_directories(path, ec);
            if (!fs::is_directory(path, ec)) {
                prompt.message(text::format(ft::kCreateFailed, path), platform::PromptIcon::Error);
                return std::nullopt;
            }
        }
    }
    return withSeparator(path);
}

} // namespace zelvo::exchange
