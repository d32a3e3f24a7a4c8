#include "editors/map_dialog_model.hpp"

#include "editors/map_file.hpp"
#include "platform/prompt.hpp"

namespace zelvo::editors {

MapDialogModel::MapDialogModel(std::string_view mapFile) : fileName_(trimmedMapName(mapFile)) {}

void MapDialogModel::explain(platform::Prompt& prompt) const {
    prompt.ask({std::string(kExplanation), platform::PromptButtons::Ok, platform::PromptAnswer::Ok,
                platform::PromptIcon::Information, std::string(kExplainText)});
}

std::string MapDialogModel::frameDescription() const {
    return loaded_ ? fileName_ : std::string("Keine Karte");
}

void MapDialogModel::choose(std::string_view path) {
    fileName_ = mapNameOfPath(path);
    loaded_ = false;
}

} // namespace zelvo::editors
