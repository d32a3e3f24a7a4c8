#include "ui/planning/qt_planning_dialogs.hpp"

#include "data/czv_doc.hpp"
#include "ui/planning/speaker_chooser_dialog.hpp"
#include "ui/planning/visiting_congregation_chooser_dialog.hpp"

namespace zelvo::ui {

QtPlanningDialogs::QtPlanningDialogs(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent)
    : doc_(doc), prompt_(prompt), parent_(parent) {}

// ---- Talk chooser ----------------------------------------------------------------------------

std::optional<int> QtPlanningDialogs::chooseTalk(const planning::TalkChoiceRequest& request) {
    (void)request;
    return std::nullopt; // TALK-CHOOSER
}

// ---- Speaker and congregation choosers of the incoming talks ---------------------------------

std::optional<planning::SpeakerChoice>
QtPlanningDialogs::chooseSpeaker(const planning::SpeakerChoiceRequest& request) {
    // SPEAKER-CHOOSER
    return runSpeakerChooser(doc_, prompt_, *this, request, parent_);
}

std::optional<planning::CongregationChoice>
QtPlanningDialogs::chooseVisitingCongregation(const planning::CongregationChoiceRequest& request) {
    // CONGREGATION-CHOOSER
    return runVisitingCongregationChooser(doc_, *this, request, parent_);
}

// ---- Duty list chooser -----------------------------------------------------------------------

std::optional<std::uint16_t>
QtPlanningDialogs::chooseFromDutyList(const planning::DutyListRequest& request) {
    (void)request;
    return std::nullopt; // DUTY-LIST
}

// ---- Lists that exist elsewhere --------------------------------------------------------------

std::optional<std::uint16_t> QtPlanningDialogs::chooseHost(std::uint16_t currentHost) {
    (void)currentHost;
    return std::nullopt; // LEAD
}

std::optional<std::uint16_t>
QtPlanningDialogs::chooseOutgoingSpeaker(unsigned weekIndex, std::uint16_t currentSpeaker) {
    (void)weekIndex;
    (void)currentSpeaker;
    return std::nullopt; // LEAD
}

std::optional<int> QtPlanningDialogs::chooseTalkOfBrother(std::uint16_t brotherKey,
                                                          int currentTalk) {
    (void)brotherKey;
    (void)currentTalk;
    return std::nullopt; // LEAD
}

std::optional<std::uint16_t> QtPlanningDialogs::chooseCongregation(std::uint16_t currentKey) {
    (void)currentKey;
    return std::nullopt; // LEAD
}

void QtPlanningDialogs::showAvailability(std::uint16_t brotherKey) {
    (void)brotherKey; // LEAD
}

// ---- Contact dialog --------------------------------------------------------------------------

void QtPlanningDialogs::showContact(std::uint16_t brotherKey, std::uint16_t congregationKey) {
    (void)brotherKey;
    (void)congregationKey; // CONTACT
}

// ---- Reviews ---------------------------------------------------------------------------------

void QtPlanningDialogs::showSpeakerReview(std::uint16_t speakerKey) {
    (void)speakerKey; // REVIEWS
}

void QtPlanningDialogs::showTalkReview(int talk) {
    (void)talk; // REVIEWS
}

} // namespace zelvo::ui
