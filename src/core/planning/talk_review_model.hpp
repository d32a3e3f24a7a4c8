#pragma once
// The talk review "Rückblick": held or planned talks week by week, either the visiting talks
// at home or the own speakers' talks elsewhere, with a talk filter and (for the talks
// elsewhere) a speaker filter. In its choosing modes it picks the week (and slot) a letter or
// a request note is printed for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/review_texts.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class PlanningDialogs;

enum class TalkReviewMode {
    Review,           // the visiting talks at home, newest first
    OutgoingReview,   // the own speakers' talks elsewhere, newest first
    LocalChoosing,    // a visiting talk for the letter to the invited speaker
    OutgoingChoosing, // an outgoing talk for the request note
};

struct TalkReviewRow {
    std::string text;       // columns separated by tabs
    std::uint32_t data = 0; // the week index; for outgoing rows (slot << 16) | week index
    unsigned weekIndex = 0;
    int slot = -1; // outgoing slot 0-5; -1 for a visiting row
    std::uint16_t speaker = 0;
    int talk = 0;
};

class TalkReviewModel {
public:
    // Tab stops of the rows, in dialog units.
    static constexpr int kTabStops[] = {60, 170};
    // How far the review reaches past the first shown week, and how many weeks a choice spans.
    static constexpr unsigned kWeeksAhead = 20;
    static constexpr unsigned kChoosingWeeks = 21;
    // The labels of the two filter lists.
    static constexpr std::string_view kTalkFilterLabel = "Vortrag";
    static constexpr std::string_view kSpeakerFilterLabel = "Redner";

    TalkReviewModel(const data::CZvDoc& doc, PlanningDialogs& dialogs, TalkReviewMode mode,
                    int talkFilter = 0);

    TalkReviewMode mode() const { return mode_; }
    bool outgoing() const;
    bool local() const;
    bool choosing() const;

    std::string title() const;
    // Choosing shows OK, and hides the speaker list and the speaker-review button.
    bool okVisible() const { return choosing(); }
    bool speakerFilterVisible() const { return outgoing() && !choosing(); }
    std::string closeCaption() const; // "Schließen"; "Abbrechen" while choosing

    // "Alle" and the talks 1-220 with a real title, by their number text.
    const std::vector<FilterEntry>& talkFilters() const { return talkFilters_; }
    int talkFilter() const { return talkFilter_; }
    // The position of the filter in talkFilters() (0 when it is not offered).
    int talkFilterRow() const;
    void setTalkFilter(int talk);

    // "Alle Redner" and the home brothers who give talks elsewhere.
    const std::vector<FilterEntry>& speakerFilters() const { return speakerFilters_; }
    std::uint16_t speakerFilter() const { return speakerFilter_; }
    int speakerFilterRow() const;
    void setSpeakerFilter(std::uint16_t speakerKey);

    const std::vector<TalkReviewRow>& rows() const { return rows_; }
    // -1 when there are no rows.
    int selectedRow() const { return selected_; }
    void select(int row);

    // The selected row's talk, "Vortrag - title ( number ) "; with a talk filter that talk.
    std::string talkLine() const;
    // "Zeige Rückblick - %1" for the remembered speaker when he has held two or more talks
    // here; empty (no button) otherwise and always outside the plain review.
    std::string speakerButtonText() const;
    bool speakerButtonVisible() const { return !speakerButtonText().empty(); }
    std::uint16_t rememberedSpeaker() const { return rememberedSpeaker_; }
    // The button or a double click on a row: the speaker review of the remembered speaker.
    // Does nothing while the button is not shown.
    void openSpeakerReview();

    // OK: the selected row's data; nullopt with no rows (the dialog then ends as cancelled).
    std::optional<std::uint32_t> accept() const;

    // The week range in the order the rows are built.
    std::vector<unsigned> weekRange() const;

private:
    void rebuild();
    void addVisitingRow(unsigned weekIndex);
    void addOutgoingRows(unsigned weekIndex);
    std::string rowText(unsigned weekIndex, std::uint16_t speaker, int talk,
                        std::uint16_t congregation) const;
    int weeksAsVisitingSpeaker(std::uint16_t speaker) const;

    const data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    TalkReviewMode mode_;
    int talkFilter_ = 0;
    std::uint16_t speakerFilter_ = 0;
    std::vector<FilterEntry> talkFilters_;
    std::vector<FilterEntry> speakerFilters_;
    std::vector<TalkReviewRow> rows_;
    int selected_ = -1;
    std::uint16_t rememberedSpeaker_ = 0;
    int rememberedSpeakerWeeks_ = 0;
};

} // namespace zelvo::planning
