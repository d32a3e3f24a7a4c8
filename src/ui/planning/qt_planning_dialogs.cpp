#include "ui/planning/qt_planning_dialogs.hpp"

#include "data/czv_doc.hpp"
#include "editors/brother_list_model.hpp"
#include "ui/editors/brother_list_dialog.hpp"
#include "ui/editors/congregation_list_dialog.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/planning/availability_dialog.hpp"
#include "ui/planning/contact_dialog.hpp"
#include "ui/planning/duty_list_chooser_dialog.hpp"
#include "ui/planning/speaker_chooser_dialog.hpp"
#include "ui/planning/speaker_review_dialog.hpp"
#include "ui/planning/talk_chooser_dialog.hpp"
#include "ui/planning/talk_review_dialog.hpp"
#include "ui/planning/visiting_congregation_chooser_dialog.hpp"
#include "ui/shell/talk_list_dialog.hpp"

namespace zelvo::ui {

QtPlanningDialogs::QtPlanningDialogs(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent)
    : doc_(doc), prompt_(prompt), parent_(parent) {}

// ---- Talk chooser ----------------------------------------------------------------------------

std::optional<int> QtPlanningDialogs::chooseTalk(const planning::TalkChoiceRequest& request) {
    return runTalkChooser(parent_, doc_, prompt_, *this, request);
}

// ---- Speaker and congregation choosers of the incoming talks ---------------------------------

std::optional<planning::SpeakerChoice>
QtPlanningDialogs::chooseSpeaker(const planning::SpeakerChoiceRequest& request) {
    return runSpeakerChooser(doc_, prompt_, *this, request, parent_);
}

std::optional<planning::CongregationChoice>
QtPlanningDialogs::chooseVisitingCongregation(const planning::CongregationChoiceRequest& request) {
    return runVisitingCongregationChooser(doc_, *this, request, parent_);
}

// ---- Duty list chooser -----------------------------------------------------------------------

std::optional<std::uint16_t>
QtPlanningDialogs::chooseFromDutyList(const planning::DutyListRequest& request) {
    return runDutyListChooser(doc_, request, parent_);
}

// ---- Lists that exist elsewhere --------------------------------------------------------------

std::optional<std::uint16_t> QtPlanningDialogs::chooseHost(std::uint16_t currentHost) {
    const std::optional<std::uint16_t> chosen = ui::chooseHost(doc_, prompt_, parent_, currentHost);
    if (!chosen || *chosen == 0) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<std::uint16_t>
QtPlanningDialogs::chooseOutgoingSpeaker(unsigned weekIndex, std::uint16_t currentSpeaker) {
    const auto index =
        chooseBrother(parent_, doc_,
                      {.congregation = static_cast<std::uint16_t>(doc_.ownCongregation()),
                       .role = editors::BrotherRole::OutgoingSpeaker,
                       .preselectedKey = currentSpeaker,
                       .weekIndex = weekIndex});
    if (!index) {
        return std::nullopt;
    }
    return doc_.brothers().keyAt(*index);
}

std::optional<int> QtPlanningDialogs::chooseTalkOfBrother(std::uint16_t brotherKey,
                                                          int currentTalk) {
    data::BrotherTable& brothers = doc_.brothers();
    const std::uint16_t index = brothers.findByKey(brotherKey);
    if (index == data::BrotherTable::kNotFound) {
        return std::nullopt;
    }
    auto stored = brothers.readRecord(index);
    if (!stored.matches()) {
        // His slot on disk holds someone else: offer the talks the table knows and write
        // nothing over that record.
        const data::BrotherEntry& e = brothers.at(index);
        data::SpeakerRecord known;
        known.firstName = e.firstName;
        known.lastName = e.lastName;
        known.talks = e.talks;
        known.congregationKey = e.congregationKey;
        known.key = e.key;
        return pickBrotherTalk(doc_, prompt_, parent_, known, currentTalk);
    }
    const auto talk = pickBrotherTalk(doc_, prompt_, parent_, stored.record, currentTalk);
    // His talk list may have been changed on the way, whether or not a talk was chosen.
    if (brothers.writeRecord(stored.slot, stored.record)) {
        brothers.fillEntry(index, stored.slot, stored.record);
    }
    return talk;
}

std::optional<std::uint16_t> QtPlanningDialogs::chooseCongregation(std::uint16_t currentKey) {
    return ui::chooseCongregation(parent_, doc_, currentKey);
}

void QtPlanningDialogs::showAvailability(std::uint16_t brotherKey) {
    const std::uint16_t index = doc_.brothers().findByKey(brotherKey);
    if (index == data::BrotherTable::kNotFound) {
        return;
    }
    planning::AvailabilityRequest request{index, planning::AvailabilityUse::View, false};
    runAvailabilityDialog(doc_, prompt_, request, parent_);
}

// ---- Contact dialog --------------------------------------------------------------------------

void QtPlanningDialogs::showContact(std::uint16_t brotherKey, std::uint16_t congregationKey) {
    ui::showContact(parent_, doc_, brotherKey, congregationKey);
}

// ---- Reviews ---------------------------------------------------------------------------------

void QtPlanningDialogs::showSpeakerReview(std::uint16_t speakerKey) {
    runSpeakerReview(parent_, doc_, prompt_, speakerKey);
}

void QtPlanningDialogs::showTalkReview(int talk) {
    runTalkReview(parent_, doc_, prompt_, false, talk);
}

// ---- Brother list as the speaker chooser of the week record editor ---------------------------

std::optional<std::uint16_t>
QtPlanningDialogs::chooseBrotherAsSpeaker(std::uint16_t currentSpeaker) {
    const auto index = chooseBrother(
        parent_, doc_, {.role = editors::BrotherRole::Speaker, .preselectedKey = currentSpeaker});
    if (!index) {
        return std::nullopt;
    }
    return doc_.brothers().keyAt(*index);
}

} // namespace zelvo::ui
