#pragma once
// A stand-in for the windows the planning pages open: each chooser answers what the test set
// for it (nullopt, as a cancel, unless set), and every call is logged with its request so that
// a test can check what the page asked for.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_dialogs.hpp"

namespace zelvo::testing {

class FakePlanningDialogs : public planning::PlanningDialogs {
public:
    // Answers; a function, where set, is asked instead of the fixed answer.
    std::optional<int> talk;
    std::function<std::optional<int>(const planning::TalkChoiceRequest&)> onChooseTalk;
    std::optional<planning::SpeakerChoice> speaker;
    std::function<std::optional<planning::SpeakerChoice>(const planning::SpeakerChoiceRequest&)>
        onChooseSpeaker;
    std::optional<planning::CongregationChoice> visitingCongregation;
    std::optional<std::uint16_t> dutyListBrother;
    std::function<std::optional<std::uint16_t>(const planning::DutyListRequest&)> onDutyList;
    std::optional<std::uint16_t> host;
    std::optional<std::uint16_t> outgoingSpeaker;
    std::optional<int> brotherTalk;
    std::optional<std::uint16_t> congregation;
    std::optional<std::uint16_t> brotherSpeaker;

    // What was asked, in order.
    std::vector<std::string> calls;
    std::vector<planning::TalkChoiceRequest> talkRequests;
    std::vector<planning::SpeakerChoiceRequest> speakerRequests;
    std::vector<planning::CongregationChoiceRequest> congregationRequests;
    std::vector<planning::DutyListRequest> dutyListRequests;

    std::optional<int> chooseTalk(const planning::TalkChoiceRequest& request) override {
        calls.push_back("chooseTalk");
        talkRequests.push_back(request);
        return onChooseTalk ? onChooseTalk(request) : talk;
    }
    std::optional<planning::SpeakerChoice>
    chooseSpeaker(const planning::SpeakerChoiceRequest& request) override {
        calls.push_back("chooseSpeaker");
        speakerRequests.push_back(request);
        return onChooseSpeaker ? onChooseSpeaker(request) : speaker;
    }
    std::optional<planning::CongregationChoice>
    chooseVisitingCongregation(const planning::CongregationChoiceRequest& request) override {
        calls.push_back("chooseVisitingCongregation");
        congregationRequests.push_back(request);
        return visitingCongregation;
    }
    std::optional<std::uint16_t>
    chooseFromDutyList(const planning::DutyListRequest& request) override {
        calls.push_back("chooseFromDutyList");
        dutyListRequests.push_back(request);
        return onDutyList ? onDutyList(request) : dutyListBrother;
    }
    std::optional<std::uint16_t> chooseHost(std::uint16_t currentHost) override {
        calls.push_back("chooseHost " + std::to_string(currentHost));
        return host;
    }
    std::optional<std::uint16_t> chooseOutgoingSpeaker(unsigned weekIndex,
                                                       std::uint16_t currentSpeaker) override {
        calls.push_back("chooseOutgoingSpeaker " + std::to_string(weekIndex) + " " +
                        std::to_string(currentSpeaker));
        return outgoingSpeaker;
    }
    std::optional<int> chooseTalkOfBrother(std::uint16_t brotherKey, int currentTalk) override {
        calls.push_back("chooseTalkOfBrother " + std::to_string(brotherKey) + " " +
                        std::to_string(currentTalk));
        return brotherTalk;
    }
    std::optional<std::uint16_t> chooseCongregation(std::uint16_t currentKey) override {
        calls.push_back("chooseCongregation " + std::to_string(currentKey));
        return congregation;
    }
    void showContact(std::uint16_t brotherKey, std::uint16_t congregationKey) override {
        calls.push_back("showContact " + std::to_string(brotherKey) + " " +
                        std::to_string(congregationKey));
    }
    void showAvailability(std::uint16_t brotherKey) override {
        calls.push_back("showAvailability " + std::to_string(brotherKey));
    }
    void showSpeakerReview(std::uint16_t speakerKey) override {
        calls.push_back("showSpeakerReview " + std::to_string(speakerKey));
    }
    void showTalkReview(int talkNumber) override {
        calls.push_back("showTalkReview " + std::to_string(talkNumber));
    }
    std::optional<std::uint16_t> chooseBrotherAsSpeaker(std::uint16_t currentSpeaker) override {
        calls.push_back("chooseBrotherAsSpeaker " + std::to_string(currentSpeaker));
        return brotherSpeaker;
    }
};

} // namespace zelvo::testing
