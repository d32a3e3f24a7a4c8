#pragma once
// The speaker review "Rückblick Redner": for one speaker, chosen by circuit and congregation,
// every week in which he gave a talk here and, for a speaker of the own congregation, every
// talk he gave elsewhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planning/review_texts.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

struct SpeakerReviewRow {
    std::string text;       // date, tab, talk number
    std::uint32_t data = 0; // the week index; outgoing rows ((slot + 1) << 16) | week index
    unsigned weekIndex = 0;
    int slot = -1; // outgoing slot 0-5; -1 when he was the visiting speaker
    int talk = 0;
    std::uint16_t destination = 0; // outgoing rows: the congregation he spoke in
};

class SpeakerReviewModel {
public:
    static constexpr int kTabStops[] = {132, 302};
    // How far the rows reach past the first shown week.
    static constexpr unsigned kWeeksAhead = 52;
    // The labels of the lists.
    static constexpr std::string_view kCircuitLabel = "Kreis";
    static constexpr std::string_view kCongregationLabel = "Versammlung";
    static constexpr std::string_view kSpeakerLabel = "Redner";
    static constexpr std::string_view kWeeksLabel = "Vorträge";

    // `speakerKey` is selected when a brother has it (0: none).
    SpeakerReviewModel(const data::CZvDoc& doc, std::uint16_t speakerKey = 0);

    // "Rückblick Redner"; with a speaker "Rückblick - name - congregation".
    std::string title() const;

    // "Alle Kreise" and the circuits.
    const std::vector<FilterEntry>& circuits() const { return circuits_; }
    int circuitRow() const;
    void selectCircuit(int row);

    // "Alle Versammlungen" and every congregation; with a circuit, its congregations headed
    // by "<count> Versammlungen im Kreis <circuit>".
    const std::vector<FilterEntry>& congregations() const { return congregations_; }
    int congregationRow() const;
    void selectCongregation(int row);

    // The speakers of the filters, "Last, First" (" ( DAG ) " for ministerial servants).
    const std::vector<FilterEntry>& speakers() const { return speakers_; }
    // The selected speaker's position in speakers(); -1 when he is not listed.
    int speakerRow() const;
    void selectSpeaker(int row);
    std::uint16_t selectedSpeaker() const { return speaker_; }

    const std::vector<SpeakerReviewRow>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; }
    void selectRow(int row);
    // The selected row: "date - Vortrag - title ( number ) ", and for a talk elsewhere a
    // second line "in <congregation>". Empty without a selected row.
    std::vector<std::string> detailLines() const;

private:
    void buildCongregations();
    void buildSpeakers();
    void buildRows();
    bool listed(std::size_t brotherIndex) const;

    const data::CZvDoc* doc_;
    std::vector<FilterEntry> circuits_;
    std::vector<FilterEntry> congregations_;
    std::vector<FilterEntry> speakers_;
    std::vector<SpeakerReviewRow> rows_;
    std::uint16_t circuit_ = 0;
    std::uint16_t congregation_ = 0;
    std::uint16_t speaker_ = 0;
    int selectedRow_ = -1;
};

} // namespace zelvo::planning
