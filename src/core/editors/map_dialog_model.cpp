#include "editors/map_dialog_model.hpp"

#include <utility>

#include "editors/map_file.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {

MapDialogModel::MapDialogModel(std::string_view mapFile) : fileName_(trimmedMapName(mapFile)) {}

void MapDialogModel::explain(platform::Prompt& prompt) const {
    prompt.ask({std::string(kExplanation), platform::PromptButtons::Ok, platform::PromptAnswer::Ok,
                platform::PromptIcon::Information, std::string(kExplainText)});
}

std::string MapDialogModel::frameDescription() const {
    return loaded_ ? fileName_ : std::string("Keine Karte");
}

std::string MapDialogModel::nameTooLongText(std::string_view name) {
    return text::format("Der Dateiname \"%1\" ist zu lang. Der Name einer Karten-Datei darf "
                        "höchstens %2 Zeichen haben, \".jpg\" mitgezählt. Bitte benenne die "
                        "Datei im Zelvo-Datenordner kürzer um und wähle sie dann noch einmal.",
                        name, std::to_string(kMapNameLimit));
}

bool MapDialogModel::choose(std::string_view path, platform::Prompt& prompt) {
    std::string name = mapNameOfPath(path);
    if (text::utf8Length(name) > kMapNameLimit) {
        prompt.message(nameTooLongText(name), platform::PromptIcon::Warning);
        return false;
    }
    fileName_ = std::move(name);
    loaded_ = false;
    return true;
}

} // namespace zelvo::editors
