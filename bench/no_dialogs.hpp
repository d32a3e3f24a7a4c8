#pragma once
// The planning models measured here open no window: every chooser answers "cancelled".
#include <cstdint>
#include <optional>

#include "planning/planning_dialogs.hpp"

namespace zelvo::bench {

class NoDialogs : public planning::PlanningDialogs {
public:
    std::optional<int> chooseTalk(const planning::TalkChoiceRequest&) override { return {}; }
    std::optional<planning::SpeakerChoice>
    chooseSpeaker(const planning::SpeakerChoiceRequest&) override {
        return {};
    }
    std::optional<planning::CongregationChoice>
    chooseVisitingCongregation(const planning::CongregationChoiceRequest&) override {
        return {};
    }
    std::optional<std::uint16_t> chooseFromDutyList(const planning::DutyListRequest&) override {
        return {};
    }
    std::optional<std::uint16_t> chooseHost(std::uint16_t) override { return {}; }
    std::optional<std::uint16_t> chooseOutgoingSpeaker(unsigned, std::uint16_t) override {
        return {};
    }
    std::optional<int> chooseTalkOfBrother(std::uint16_t, int) override { return {}; }
    std::optional<std::uint16_t> chooseCongregation(std::uint16_t) override { return {}; }
    void showContact(std::uint16_t, std::uint16_t) override {}
    void showAvailability(std::uint16_t) override {}
    void showSpeakerReview(std::uint16_t) override {}
    void showTalkReview(int) override {}
};

} // namespace zelvo::bench
