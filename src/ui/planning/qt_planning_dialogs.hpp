#pragma once
// The planning pages' windows as real dialogs, opened over the page that asks for them.
#include <QPointer>
#include <QWidget>

#include "planning/planning_dialogs.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class QtPlanningDialogs : public planning::PlanningDialogs {
public:
    QtPlanningDialogs(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent);

    // The window the dialogs open over (the page or chooser that asks).
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    std::optional<int> chooseTalk(const planning::TalkChoiceRequest& request) override;
    std::optional<planning::SpeakerChoice>
    chooseSpeaker(const planning::SpeakerChoiceRequest& request) override;
    std::optional<planning::CongregationChoice>
    chooseVisitingCongregation(const planning::CongregationChoiceRequest& request) override;
    std::optional<std::uint16_t>
    chooseFromDutyList(const planning::DutyListRequest& request) override;
    std::optional<std::uint16_t> chooseHost(std::uint16_t currentHost) override;
    std::optional<std::uint16_t> chooseOutgoingSpeaker(unsigned weekIndex,
                                                       std::uint16_t currentSpeaker) override;
    std::optional<int> chooseTalkOfBrother(std::uint16_t brotherKey, int currentTalk) override;
    std::optional<std::uint16_t> chooseCongregation(std::uint16_t currentKey) override;

    void showContact(std::uint16_t brotherKey, std::uint16_t congregationKey) override;
    void showAvailability(std::uint16_t brotherKey) override;
    void showSpeakerReview(std::uint16_t speakerKey) override;
    void showTalkReview(int talk) override;
    std::optional<std::uint16_t> chooseBrotherAsSpeaker(std::uint16_t currentSpeaker) override;

private:
    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    QPointer<QWidget> parent_;
};

} // namespace zelvo::ui
