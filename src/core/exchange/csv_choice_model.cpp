#include "exchange/csv_choice_model.hpp"

namespace zelvo::exchange {

CsvChoiceModel::CsvChoiceModel(const CsvFile& file, const CsvMapping& mapping)
    : file_(file), mapping_(mapping), rows_(csvRows(file, mapping)),
      congregations_(csvCongregations(rows_)) {
    selectCongregation(0);
}

void CsvChoiceModel::selectCongregation(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= congregations_.size()) {
        return;
    }
    congregation_ = row;
    speakers_ = csvSpeakers(rows_, congregations_[static_cast<std::size_t>(row)]);
    speaker_ = speakers_.empty() ? -1 : 0;
}

void CsvChoiceModel::selectSpeaker(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < speakers_.size()) {
        speaker_ = row;
    }
}

std::vector<std::string> CsvChoiceModel::talkTexts() const {
    std::vector<std::string> texts;
    if (speaker_ < 0) {
        return texts;
    }
    for (int talk : csvTalksOf(rows_, speakers_[static_cast<std::size_t>(speaker_)])) {
        texts.push_back(std::to_string(talk));
    }
    return texts;
}

CongregationPacket CsvChoiceModel::packet() const {
    if (congregation_ < 0) {
        return {};
    }
    return buildCsvPacket(file_, mapping_, congregations_[static_cast<std::size_t>(congregation_)]);
}

} // namespace zelvo::exchange
