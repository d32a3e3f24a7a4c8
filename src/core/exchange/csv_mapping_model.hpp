#pragma once
// The column mapping dialog's state: which target and source are selected, what each target
// and the note line show, when the source list is visible and when "Weiter" can be pressed.
// The dialog only shows it; the mapping file is written on "Weiter".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_import.hpp"

namespace zelvo::exchange {

class CsvMappingModel {
public:
    // Opens as the dialog does: the automatic match, then the saved mapping where its columns
    // are unchanged, nothing selected.
    CsvMappingModel(const CsvFile& file, std::optional<SavedCsvMapping> saved);

    static constexpr std::string_view kSourcePrompt = "Wählen Sie eine Quellspalte (.csv) aus";
    static constexpr std::string_view kTargetPrompt = "Wählen Sie ein Ziel aus";
    static constexpr std::string_view kReset = "Zurücksetzen";
    static constexpr std::string_view kNext = "Weiter";

    // The target list's lines: the label, or "header -> label" for a mapped target.
    std::vector<std::string> targetTexts() const;
    // The source list's lines: the header row's fields.
    const std::vector<std::string>& sourceTexts() const { return file_.header; }

    // -1 selects no target.
    void selectTarget(int target);
    int selectedTarget() const { return selectedTarget_; }
    // The user picks a column for the selected target (nothing happens without one).
    void selectSource(int column);
    // The source row shown selected: the selected target's column, -1 for none.
    int selectedSource() const;
    bool sourceListVisible() const { return selectedTarget_ >= 0; }

    // Which of the two prompts is shown: the target prompt while no target is selected, the
    // source prompt while the selected target has no column.
    bool targetPromptVisible() const { return selectedTarget_ < 0; }
    bool sourcePromptVisible() const;
    const std::string& noteText() const { return note_; }
    bool nextEnabled() const { return mapping_.isComplete(); }

    // "Zurücksetzen": the automatic match again, without the saved mapping.
    void reset();
    const CsvMapping& mapping() const { return mapping_; }

private:
    const CsvFile& file_;
    CsvMapping mapping_;
    int selectedTarget_ = -1;
    std::string note_;
};

} // namespace zelvo::exchange
