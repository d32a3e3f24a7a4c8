#include "ui/editors/editor_links.hpp"

#include "data/czv_doc.hpp"
#include "editors/brother_list_model.hpp"
#include "editors/congregation_editor_model.hpp"
#include "ui/editors/brother_list_dialog.hpp"
#include "ui/editors/congregation_list_dialog.hpp"
#include "ui/planning/duty_list_chooser_dialog.hpp"

namespace zelvo::ui {

namespace {

editors::BrotherRole roleOf(editors::Officer officer) {
    switch (officer) {
    case editors::Officer::EldersCoordinator:
        return editors::BrotherRole::ElderCoordinator;
    case editors::Officer::Secretary:
        return editors::BrotherRole::Secretary;
    case editors::Officer::TalkCoordinator:
        break;
    }
    // Reached for TalkCoordinator; standing after the switch, it also gives a value outside the
    // enumeration a defined result.
    return editors::BrotherRole::TalkCoordinator;
}

} // namespace

ChooseCongregation congregationChooser(data::CZvDoc& doc) {
    return [&doc](QWidget* parent, std::uint16_t currentKey) {
        return chooseCongregation(parent, doc, currentKey);
    };
}

CongregationHooks congregationHooks(QWidget* parent, data::CZvDoc& doc) {
    CongregationHooks hooks;
    hooks.openBrothers = [parent, &doc](std::uint16_t congregationKey) {
        openBrotherList(parent, doc, congregationKey);
    };
    hooks.chooseOfficer =
        [parent, &doc](const editors::OfficerRequest& request) -> std::optional<std::uint16_t> {
        editors::BrotherListParams params;
        params.congregation = request.congregationKey;
        params.role = roleOf(request.role);
        params.preselectedKey = request.presentKey;
        const std::optional<std::size_t> chosen = chooseBrother(parent, doc, params);
        // The list answers with a position in doc.brothers(), not with a key. With 12 brothers,
        // position 11 is the last that yields a key; 12 counts as no choice, like an empty answer.
        if (!chosen || *chosen >= doc.brothers().size()) {
            return std::nullopt;
        }
        return doc.brothers().at(*chosen).key;
    };
    return hooks;
}

OurCongregationHooks ourCongregationHooks(QWidget* parent, data::CZvDoc& doc) {
    OurCongregationHooks hooks;
    hooks.editor = congregationHooks(parent, doc);
    hooks.openDutyList = [parent, &doc](editors::Duty duty) {
        planning::DutyListRequest request;
        request.dutyBit = duty == editors::Duty::Outgoing   ? 1
                          : duty == editors::Duty::Chairman ? 2
                                                            : 4;
        runDutyListChooser(doc, request, parent);
    };
    return hooks;
}

void openBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey) {
    runBrotherList(parent, doc, congregationKey, congregationChooser(doc));
}

void openCongregationList(QWidget* parent, data::CZvDoc& doc) {
    runCongregationList(parent, doc, congregationHooks(parent, doc));
}

void openOurCongregation(QWidget* parent, data::CZvDoc& doc) {
    runOurCongregation(parent, doc, ourCongregationHooks(parent, doc));
}

} // namespace zelvo::ui
