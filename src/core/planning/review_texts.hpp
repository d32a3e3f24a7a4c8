#pragma once
// What the talk review and the speaker review show alike: the entries of their filter lists
// and the texts of a talk and a speaker.
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

// One entry of a filter list.
struct FilterEntry {
    std::string text;
    int value = 0; // talk number or key; 0 = no filter
};

// The position of the entry with the value; -1 when none has it.
int rowOfValue(const std::vector<FilterEntry>& entries, int value);

namespace review {
// The talk's number text; empty for a number the catalogue does not hold.
std::string numberText(const data::CZvDoc& doc, int talk);
// "Vortrag - title ( number ) "; empty for 0 or a number the catalogue does not hold.
std::string talkDisplay(const data::CZvDoc& doc, int talk);
// "First Last"; empty for an unknown key.
std::string speakerName(const data::CZvDoc& doc, std::uint16_t key);
} // namespace review

} // namespace zelvo::planning
