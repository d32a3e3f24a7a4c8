#include "planning/review_texts.hpp"

#include "data/czv_doc.hpp"

namespace zelvo::planning {

int rowOfValue(const std::vector<FilterEntry>& entries, int value) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace review {

std::string numberText(const data::CZvDoc& doc, int talk) {
    const std::uint16_t index = doc.talks().find(talk);
    if (talk <= 0 || index == data::TalkCatalogue::kNotFound) {
        return {};
    }
    return doc.talks().at(index).label;
}

std::string talkDisplay(const data::CZvDoc& doc, int talk) {
    if (talk <= 0 || doc.talks().find(talk) == data::TalkCatalogue::kNotFound) {
        return {};
    }
    return doc.talks().talkText(talk, data::kTalkTextLabel | data::kTalkTextPrefix);
}

std::string speakerName(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

} // namespace review

} // namespace zelvo::planning
