#include "exchange/csv_mapping_model.hpp"

namespace zelvo::exchange {

CsvMappingModel::CsvMappingModel(const CsvFile& file, std::optional<SavedCsvMapping> saved)
    : file_(file) {
    reset();
    if (!saved) {
        return;
    }
    for (std::size_t t = 0; t < kCsvTargetCount; ++t) {
        // Chosen again as a click would choose it, so a talk-number column that holds none
        // says so.
        if (savedColumnApplies(file_.header, *saved, t)) {
            selectTarget(static_cast<int>(t));
            selectSource(saved->columns[t]);
        }
    }
    selectTarget(-1);
}

void CsvMappingModel::reset() {
    mapping_ = automaticCsvMapping(file_.header);
    selectedTarget_ = -1;
    note_.clear();
}

std::vector<std::string> CsvMappingModel::targetTexts() const {
    std::vector<std::string> lines;
    for (std::size_t t = 0; t < kCsvTargetCount; ++t) {
        const auto target = static_cast<CsvTarget>(t);
        std::string line;
        if (mapping_.isMapped(target)) {
            line = std::string(csvField(file_.header, mapping_.column(target))) + " -> ";
        }
        line += csvTargetLabel(target);
        lines.push_back(std::move(line));
    }
    return lines;
}

void CsvMappingModel::selectTarget(int target) {
    selectedTarget_ =
        target >= 0 && static_cast<std::size_t>(target) < kCsvTargetCount ? target : -1;
}

void CsvMappingModel::selectSource(int column) {
    if (selectedTarget_ < 0 || column < 0 ||
        static_cast<std::size_t>(column) >= file_.header.size()) {
        return;
    }
    const auto target = static_cast<CsvTarget>(selectedTarget_);
    mapping_.assign(target, column);
    if (target == CsvTarget::TalkNumber) {
        note_ = columnHoldsTalkNumbers(file_, column)
                    ? std::string()
                    : std::string(csvField(file_.header, column)) +
                          " enthält keine Vortragsnummern. Wählen Sie ein anderes Feld für die "
                          "Vortragsnummer aus.";
    }
}

int CsvMappingModel::selectedSource() const {
    return selectedTarget_ < 0 ? -1 : mapping_.columns[static_cast<std::size_t>(selectedTarget_)];
}

bool CsvMappingModel::sourcePromptVisible() const {
    return selectedTarget_ >= 0 && selectedSource() == -1;
}

} // namespace zelvo::exchange
