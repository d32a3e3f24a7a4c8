#pragma once
// The windows a planning page, a chooser or a review opens on the way: choosers that return a
// choice and views that only show something. The pages and dialogs ask for them through this
// interface, so that their rules can be driven in tests without windows; the Qt layer gives one
// implementation that opens the real dialogs.
#include <cstdint>
#include <optional>
#include <string>

namespace zelvo::planning {

// The talk chooser in single-choice mode.
struct TalkChoiceRequest {
    std::string title;
    unsigned weekIndex = 0;
    int currentTalk = 0;               // preselected; 0 = none
    std::uint16_t speakerKey = 0;      // only his talks; 0 = any
    std::uint16_t congregationKey = 0; // only talks one of its speakers holds; 0 = any
    bool wishListFilter = false;       // start with "Wie viele Vorträge in der Wunschliste" on
};

// The speaker chooser "Redner".
struct SpeakerChoiceRequest {
    std::string title;
    unsigned weekIndex = 0;
    int talk = 0;                      // only holders of this talk; 0 = holders of any talk
    std::uint16_t currentSpeaker = 0;  // preselected; 0 = none
    std::uint16_t congregationKey = 0; // only its speakers, circuit lists hidden; 0 = all
};

struct SpeakerChoice {
    std::uint16_t speakerKey = 0;
    // Set when the talk was chosen on the way ("Nehme einen Vortrag von  "): the week takes
    // it even though the speaker chooser itself returns only the speaker.
    std::optional<int> talk;
};

// The congregation chooser "Versammlung ( Redner )".
struct CongregationChoiceRequest {
    std::string title;
    unsigned weekIndex = 0;
    int talk = 0;
};

struct CongregationChoice {
    std::uint16_t congregationKey = 0;
    // Set when a speaker was chosen on the way ("Suche einen Redner aus ").
    std::optional<SpeakerChoice> speaker;
};

// The duty list chooser of the home brothers.
struct DutyListRequest {
    int dutyBit = 0;                  // 1 outgoing speaker, 2 chairman, 4 reader
    std::uint16_t currentBrother = 0; // key; 0 = none
    unsigned weekIndex = 0;           // 0 = none
    bool brotherChoiceMode = false;
};

class PlanningDialogs {
public:
    virtual ~PlanningDialogs() = default;

    // Choosers: nullopt when cancelled (or closed without a choice where the chooser says so).
    virtual std::optional<int> chooseTalk(const TalkChoiceRequest& request) = 0;
    virtual std::optional<SpeakerChoice> chooseSpeaker(const SpeakerChoiceRequest& request) = 0;
    virtual std::optional<CongregationChoice>
    chooseVisitingCongregation(const CongregationChoiceRequest& request) = 0;
    // The brother chosen in the duty list chooser, by key; nullopt when none was chosen.
    virtual std::optional<std::uint16_t> chooseFromDutyList(const DutyListRequest& request) = 0;
    // The host list in choice mode, `currentHost` preselected; the chosen host's key, nullopt
    // when cancelled or none was chosen.
    virtual std::optional<std::uint16_t> chooseHost(std::uint16_t currentHost) = 0;
    // The brother list for the role "Redner außerhalb", own congregation, marks of the week.
    virtual std::optional<std::uint16_t> chooseOutgoingSpeaker(unsigned weekIndex,
                                                               std::uint16_t currentSpeaker) = 0;
    // One of the brother's talks (the talk list dialog in choice mode). The brother's record is
    // written back afterwards whether or not a talk was chosen, as his talk set may have been
    // changed in the dialog.
    virtual std::optional<int> chooseTalkOfBrother(std::uint16_t brotherKey, int currentTalk) = 0;
    // The congregation list in choice mode.
    virtual std::optional<std::uint16_t> chooseCongregation(std::uint16_t currentKey) = 0;

    // Views.
    virtual void showContact(std::uint16_t brotherKey, std::uint16_t congregationKey) = 0;
    virtual void showAvailability(std::uint16_t brotherKey) = 0;
    virtual void showSpeakerReview(std::uint16_t speakerKey) = 0;
    // The talk review of the visiting talks, with the talk as its filter (0 = all).
    virtual void showTalkReview(int talk) = 0;

    // The brother list for the role "Redner" with the brothers of every congregation,
    // `currentSpeaker` preselected; the chosen brother's key, nullopt when none was chosen.
    // Stand-ins that open no windows choose nobody.
    virtual std::optional<std::uint16_t> chooseBrotherAsSpeaker(std::uint16_t currentSpeaker) {
        (void)currentSpeaker;
        return std::nullopt;
    }
};

} // namespace zelvo::planning
