#pragma once
// The congregation choice "Import CSV": the congregations of the file, the speakers of the one
// selected, the talks of the speaker selected, and the packet OK builds.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_import.hpp"

namespace zelvo::exchange {

class CsvChoiceModel {
public:
    // Opens with the first congregation and its first speaker selected.
    CsvChoiceModel(const CsvFile& file, const CsvMapping& mapping);

    static constexpr std::string_view kCongregationLabel = "Versammlung";
    static constexpr std::string_view kSpeakerLabel = "Redner";

    const std::vector<std::string>& congregations() const { return congregations_; }
    const std::vector<std::string>& speakers() const { return speakers_; }
    // The selected speaker's talk numbers, as the narrow list shows them.
    std::vector<std::string> talkTexts() const;

    void selectCongregation(int row);
    void selectSpeaker(int row);
    int selectedCongregation() const { return congregation_; }
    int selectedSpeaker() const { return speaker_; }

    bool okEnabled() const { return !speakers_.empty(); }
    // OK: the packet of the selected congregation.
    CongregationPacket packet() const;

private:
    const CsvFile& file_;
    CsvMapping mapping_;
    std::vector<CsvRow> rows_;
    std::vector<std::string> congregations_;
    std::vector<std::string> speakers_;
    int congregation_ = -1;
    int speaker_ = -1;
};

} // namespace zelvo::exchange
