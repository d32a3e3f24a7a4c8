/*
 * Keeps the talks in a table of fixed size and moves it between memory and the catalogue file.
 * load clears the table, fills it in file order, swaps records without a valid number for
 * defaults, fills up a short file and then tidies one range of talks, reporting what it drops or
 * replaces. defaultRecord supplies the built-in data both for a missing file and for single gaps.
 * Lookups expect talk n at index n - 1 but still find it elsewhere. Changes stay in memory until
 * write is called.
 */
#include "data/talk_catalogue.hpp"

#include <algorithm>
#include <array>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1187;
constexpr int kTitleBaseId = 400;
constexpr int kPrefixId = 1041;
constexpr int kLastNumberedTalk = 230;
// Talks 161-230 were special talks in older catalogues; their records are brought up to date.
constexpr std::size_t kRepairFirst = 160;
constexpr std::size_t kRepairLast = 229;

// The default topic of each of the talks 1-162, listed by topic key.
struct DefaultTopic {
    std::uint16_t key;
    // The list of key 8 fills all 27 places and so has no 0 at its end; a reader must stop at the
    // array's size as well.
    std::array<std::uint8_t, 27> talks; // 0 ends the list
};
constexpr std::array<DefaultTopic, 10> kDefaultTopics{{
    {1, {4, 26, 54, 80, 88, 99, 100, 101, 114, 124, 133, 137, 139, 145, 150}},
    {2, {7, 10, 12, 14, 15, 48, 68, 69, 72, 76, 77, 78, 103, 112, 144, 148, 157}},
    {3, {17, 63, 65, 66, 81}},
    {4, {1, 9, 16, 18, 22, 31, 39, 46, 67, 70, 71, 74, 87, 142, 147, 149, 151, 158, 159}},
    {5, {5, 13, 27, 28, 29, 30, 104, 110, 113, 118, 146}},
    {6, {19, 21, 23, 24, 35,  37,  42,  44,  47,  49,  60,  61,  62,
         75, 85, 90, 91, 109, 111, 120, 122, 130, 132, 140, 154, 162}},
    {7, {2, 6, 20, 34, 38, 40, 41, 84, 93, 102, 106, 108, 121, 152, 153, 156}},
    {8, {3,  8,  36, 43,  45,  52,  55,  56,  58,  82,  83,  86,  89, 92,
         94, 95, 96, 125, 126, 127, 128, 129, 134, 135, 136, 155, 161}},
    {9, {32, 50, 57, 73, 105, 117, 141, 143}},
    {10, {11, 25, 33, 51, 53, 59, 64, 79, 97, 98, 107, 115, 116, 119, 123, 131, 138, 160}},
}};

// Turns the lists round at compile time, so that finding a talk's topic is one array access: talk
// 9 stands in the list of key 4, so a[9] is 4. Place 0 is unused, and a talk in no list keeps 0,
// meaning no topic.
constexpr std::array<std::uint16_t, TalkCatalogue::kTalks + 1> makeTopicOfTalk() {
    std::array<std::uint16_t, TalkCatalogue::kTalks + 1> a{};
    for (const auto& topic : kDefaultTopics) {
        for (auto n : topic.talks) {
            if (n != 0) {
                a[n] = topic.key;
            }
        }
    }
    return a;
}
constexpr auto kTopicOfTalk = makeTopicOfTalk();

} // namespace

TalkCatalogue::TalkCatalogue() : records_(kCapacity) {}

const std::string& TalkCatalogue::fileName() {
    return text::str(kFileNameId);
}

std::string TalkCatalogue::labelOf(int number) {
    return number <= kLastNumberedTalk ? std::to_string(number)
                                       : "S-" + std::to_string(number - 200);
}

// Talks 163-256 lie inside the table but stand in no list, so they give 0 just as numbers outside
// 1-256 do. The range check must come before the array access.
std::uint16_t TalkCatalogue::defaultTopicOf(int number) {
    return number >= 1 && number <= static_cast<int>(kTalks)
               ? kTopicOfTalk[static_cast<std::size_t>(number)]
               : 0;
}

// Does not check the number: callers pass 1-256. Talk 1 takes string 401 as its title, and only
// the first topic position is set.
TalkRecord TalkCatalogue::defaultRecord(int number) {
    TalkRecord r;
    r.number = static_cast<std::uint16_t>(number);
    r.title = text::str(kTitleBaseId + number);
    r.label = labelOf(number);
    r.topics[0] = defaultTopicOf(number);
    return r;
}

void TalkCatalogue::buildDefaults() {
    for (std::size_t i = 0; i < kTalks; ++i) {
        records_[i] = defaultRecord(static_cast<int>(i) + 1);
    }
}

void TalkCatalogue::load(DataFiles& files, LoadReport* report) {
    LoadRecorder rec(report, fileName());
    for (auto& r : records_) {
        r = TalkRecord{};
    }
    // Records read whole with a talk number 1-256: only their old labels and empty titles are
    // put right as at every start.
    std::array<bool, kCapacity> sound{};
    // Counts the records filled from the file, so it is also the index of the first record without
    // file data.
    std::size_t taken = 0;
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        if (i >= kCapacity) {
            return false; // the rest is never read; it is counted below
        }
        records_[i] = TalkRecord::fromBytes(bytes);
        sound[i] = true;
        taken = i + 1;
        return true;
    };
    const auto read = forEachRecord(files, fileName(), TalkRecord::kSize, take);
    if (!read) {
        buildDefaults();
        rec.setMissing();
        rec.setNote("file missing; the default catalogue is used");
        return;
    }
    const std::size_t inFile = read->records();
    // The partial record is not marked in sound, so later repairs to it are not reported as usual
    // ones. It is skipped when whole records already fill the table.
    if (taken < kCapacity && !read->partial.empty()) {
        const std::size_t n = read->partial.size();
        records_[taken] = TalkRecord::fromBytes(read->partial);
        rec.repaired(taken, "partial record of " + std::to_string(n) +
                                " bytes; the missing bytes read as zero");
        ++taken;
    }
    // A record with a valid number at another position is kept, since find searches by number. The
    // spare records past 256 are not checked. The report comes before the replacement because its
    // text quotes the bad number.
    for (std::size_t i = 0; i < std::min(taken, kTalks); ++i) {
        if (records_[i].number < 1 || records_[i].number > kTalks) {
            const int talk = static_cast<int>(i) + 1;
            rec.repaired(i, [&] {
                return "talk number " + std::to_string(records_[i].number) +
                       " is not 1-256; the default record of talk " + std::to_string(talk) +
                       " is used";
            });
            records_[i] = defaultRecord(talk);
            sound[i] = false;
        }
    }
    if (inFile > kCapacity) {
        // With 300 records in the file, beyond is 42 and the message reads "this and 41 further
        // records".
        const std::size_t beyond = inFile - kCapacity;
        rec.dropped(kCapacity, "this and " + std::to_string(beyond - 1) +
                                   " further records beyond the table's " +
                                   std::to_string(kCapacity) + " records, not read");
    }
    // A short file leaves the rest of the catalogue to the defaults rather than to empty
    // records that no talk number finds; the next write stores those defaults in place of
    // whatever the cut took away.
    for (std::size_t i = taken; i < kTalks; ++i) {
        records_[i] = defaultRecord(static_cast<int>(i) + 1);
    }
    // After 200 records the message names talks 201-256; an empty file gives 0 and names 1-256.
    if (taken < kTalks) {
        rec.repaired(taken, "the file ends after " + std::to_string(taken) + " talks; talks " +
                                std::to_string(taken + 1) +
                                "-256 take their default titles and topics, which the next "
                                "write stores in the file");
    }

    for (std::size_t i = kRepairFirst; i <= kRepairLast; ++i) {
        TalkRecord& r = records_[i];
        const int talk = static_cast<int>(i) + 1;
        // Silent for records at or past taken, which the message about the short file already
        // covers.
        const auto repaired = [&](auto&& reason) {
            if (i >= taken) {
                return;
            }
            if (sound[i]) {
                rec.repairedAsUsual(i, reason);
            } else {
                rec.repaired(i, reason);
            }
        };
        if (!r.label.empty() && r.label[0] == 'S') {
            repaired([&] {
                return "label " + r.label + " of talk " + std::to_string(talk) + " set to " +
                       std::to_string(talk);
            });
            r.label = std::to_string(talk);
        }
        // A title of blanks only becomes empty here and so takes the default below; trimming alone
        // is not reported.
        r.title = std::string(text::trimmed(r.title, " \t"));
        if (r.title.empty()) {
            const std::string& fallback = text::str(kTitleBaseId + talk);
            if (!text::trimmed(fallback, " \t").empty()) {
                repaired([&] {
                    return "empty title of talk " + std::to_string(talk) +
                           " set to the default title";
                });
                r.title = fallback;
            }
        }
    }
    rec.setRead(inFile);
    rec.setKept(taken);
}

// The spare records 257 and 258 are not written, so a file that held them shrinks to 256 records.
bool TalkCatalogue::write(DataFiles& files) {
    Bytes out;
    out.reserve(kTalks * TalkRecord::kSize);
    for (std::size_t i = 0; i < kTalks; ++i) {
        const Bytes b = records_[i].toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return files.writeWholeOrReport(fileName(), out);
}

std::uint16_t TalkCatalogue::find(int number) const {
    for (std::size_t i = 0; i < kTalks; ++i) {
        if (records_[i].number == number) {
            return static_cast<std::uint16_t>(i);
        }
    }
    return kNotFound;
}

// Tries the talk's usual place first and searches only when another number stands there. With
// duplicates, the record at the usual place wins over an earlier one that find would return.
const TalkRecord* TalkCatalogue::recordOf(int number) const {
    if (number >= 1 && number <= static_cast<int>(kTalks) &&
        records_[static_cast<std::size_t>(number - 1)].number == number) {
        return &records_[static_cast<std::size_t>(number - 1)];
    }
    const auto i = find(number);
    return i == kNotFound ? nullptr : &records_[i];
}

std::string TalkCatalogue::talkText(int number, unsigned flags) const {
    std::string out;
    if ((flags & kTalkTextPrefix) != 0) {
        out += text::str(kPrefixId);
    }
    if (number < 1 || number > 255) {
        return out;
    }
    if ((flags & kTalkTextPrefix) != 0) {
        out += " - ";
    }
    const TalkRecord* r = recordOf(number);
    if (r != nullptr) {
        out += r->title;
    }
    if ((flags & kTalkTextLabel) != 0) {
        out += " ( ";
        // A talk without a record still gets a label, worked out from its number, though no title.
        out += r != nullptr ? r->label : labelOf(number);
        out += " ) ";
    }
    return out;
}

bool TalkCatalogue::hasTopic(std::size_t talkIndex, std::uint16_t topicKey) const {
    // Key 0 marks an empty topic position, so without this test it would match records with a free
    // position.
    if (topicKey == 0 || talkIndex >= kCapacity) {
        return false;
    }
    for (auto k : records_[talkIndex].topics) {
        if (k == topicKey) {
            return true;
        }
    }
    return false;
}

// Leaves a hole instead of moving later keys up, so hasTopic has to look at every position and not
// stop at the first 0. The change reaches the file only through write.
void TalkCatalogue::removeTopicKey(std::uint16_t key) {
    if (key == 0) {
        return;
    }
    for (auto& r : records_) {
        for (auto& k : r.topics) {
            if (k == key) {
                k = 0;
            }
        }
    }
}

} // namespace zelvo::data
