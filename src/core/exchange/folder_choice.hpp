#pragma once
// What "Select" of the folder chooser does with the path the user typed or is viewing: a path
// with two separators in a row is refused, a missing folder is offered to be created (with
// all its missing parents), and the result ends with a separator.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::exchange {

namespace folder_text {
inline constexpr std::string_view kSelect = "Select";
inline constexpr std::string_view kInvalid = "Invalid Folder";
inline constexpr std::string_view kCreateQuestion =
    "%1\n\nThis path does not exist. Do you want to create it?";
inline constexpr std::string_view kCreateFailed = "Could not create folder:\n%1";
} // namespace folder_text

// `typed` is the text of the chooser's name field (a name is taken inside `viewed`); empty
// takes `viewed`. Nullopt when the chooser stays open. On No to the question the path is taken
// although it does not exist, as the user said.
std::optional<std::string> selectFolder(std::string_view typed, const std::filesystem::path& viewed,
                                        platform::Prompt& prompt);

} // namespace zelvo::exchange
