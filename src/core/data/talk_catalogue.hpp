#pragma once
// The catalogue of numbered talks ("talk.dat"): talks 1-230 labelled with their number, the
// special talks 231-256 labelled S-31 to S-56, each with a title and up to 26 topic keys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;

inline constexpr unsigned kTalkTextLabel = 0x01;  // " ( label ) " after the title
inline constexpr unsigned kTalkTextPrefix = 0x02; // "Vortrag" before the title

class TalkCatalogue {
public:
    static constexpr std::size_t kCapacity = 258; // records of the table
    static constexpr std::size_t kTalks = 256;    // records 1-256 are the catalogue
    static constexpr std::uint16_t kNotFound = 0xFFFF;

    TalkCatalogue();

    static const std::string& fileName(); // "talk.dat"

    // Reads "talk.dat" (at most kCapacity records) and repairs talks 161-230; builds the
    // default catalogue when the file is missing. Nothing is written.
    void load(DataFiles& files, LoadReport* report = nullptr);
    // The default catalogue in records 1-256.
    void buildDefaults();
    // Replaces "talk.dat" with the first 256 records; the write-failure message on failure.
    bool write(DataFiles& files);

    // Index 0-255 of the record whose number is `number`, or kNotFound.
    std::uint16_t find(int number) const;

    TalkRecord& at(std::size_t index) { return records_.at(index); }
    const TalkRecord& at(std::size_t index) const { return records_.at(index); }
    // The number of catalogue talks (256); at() reaches all kCapacity records.
    std::size_t size() const { return kTalks; }
    std::size_t capacity() const { return kCapacity; }

    // Flags kTalkTextPrefix: "Vortrag" first; for talks 1-255 the title follows (after " - "
    // with the prefix), with kTalkTextLabel also " ( ", the label and " ) ".
    std::string talkText(int number, unsigned flags) const;

    // True when `topicKey` (nonzero) is one of the talk's topic keys.
    bool hasTopic(std::size_t talkIndex, std::uint16_t topicKey) const;
    // Sets every topic position holding `key` to 0, in every talk.
    void removeTopicKey(std::uint16_t key);

    // The built-in record of talk `number` (1-256): default title, label and default topic.
    static TalkRecord defaultRecord(int number);
    // The default topic key of a talk (0 for none).
    static std::uint16_t defaultTopicOf(int number);
    // "%d" of the number for talks 1-230, "S-%d" of number - 200 above.
    static std::string labelOf(int number);

private:
    const TalkRecord* recordOf(int number) const;

    std::vector<TalkRecord> records_;
};

} // namespace zelvo::data
