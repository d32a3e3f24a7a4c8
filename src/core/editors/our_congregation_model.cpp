#include "editors/our_congregation_model.hpp"

#include "data/czv_doc.hpp"
#include "text/strings.hpp"

namespace zelvo::editors {
namespace {

constexpr int kChooseId = 1021;       // "Wähle %1"
constexpr int kChangeId = 1030;       // "Wechsel %1"
constexpr int kCongregationId = 1057; // "Versammlung"

// Bit numbers of the home list's duty bits.
unsigned dutyBit(Duty duty) {
    switch (duty) {
    case Duty::Outgoing:
        return 1;
    case Duty::Chairman:
        return 2;
    case Duty::Reader:
        return 4;
    }
    return 0;
}

std::string_view dutyLabel(Duty duty) {
    switch (duty) {
    case Duty::Outgoing:
        return "Vortragsredner außerhalb";
    case Duty::Chairman:
        return "Vorsitzender";
    case Duty::Reader:
        return "Leser";
    }
    return {};
}

// A label "Leser" with a count of 3 gives "Leser  ( 3 )", with two spaces before the bracket.
std::string counted(std::string_view label, std::size_t n) {
    return std::string(label) + "  ( " + std::to_string(n) + " )";
}

} // namespace

OurCongregationModel::OurCongregationModel(data::CZvDoc& doc) : doc_(doc) {}

std::string OurCongregationModel::windowTitle() const {
    // A window without a title is shown by the program's name; until the own congregation is
    // chosen the dialog says what it is.
    const std::string name = doc_.congregations().displayNameOfKey(doc_.ownCongregation());
    return name.empty() ? std::string(kUnnamedTitle) : name;
}

bool OurCongregationModel::othersEnabled() const {
    // The lookup gives a position counted from 1, so a key that is set but has no record in the
    // table also counts as no own congregation.
    return doc_.congregations().findByKey(doc_.ownCongregation()) > 0;
}

std::string OurCongregationModel::chooseText() const {
    return text::format(text::str(othersEnabled() ? kChangeId : kChooseId),
                        text::str(kCongregationId));
}

std::string OurCongregationModel::dutyText(Duty duty) const {
    return counted(dutyLabel(duty), doc_.homeBrothers().countWithDuty(dutyBit(duty)));
}

bool OurCongregationModel::dutyVisible(Duty duty) const {
    return duty != Duty::Reader || doc_.settings().planReader != 0;
}

std::string OurCongregationModel::hostsText() const {
    return counted("Bewirtung", doc_.hosts().size());
}

bool OurCongregationModel::hostsVisible() const {
    return doc_.settings().planHospitality != 0;
}

std::uint16_t OurCongregationModel::requestChoice() const {
    return static_cast<std::uint16_t>(doc_.ownCongregation());
}

void OurCongregationModel::applyChoice(std::uint16_t chosenKey) {
    // With 7 as the own key, a choice of 12 sets 12, and the 0 of a cancelled list sets 7 again.
    doc_.setOwnCongregation(chosenKey != 0 ? chosenKey : doc_.ownCongregation());
}

std::uint16_t OurCongregationModel::requestEditor() const {
    return static_cast<std::uint16_t>(doc_.ownCongregation());
}

std::uint16_t OurCongregationModel::requestExport() const {
    return static_cast<std::uint16_t>(doc_.ownCongregation());
}

void OurCongregationModel::applyEditor(bool stored) {
    // A cancelled editor leaves the home list as it is.
    if (stored) {
        doc_.rebuildHomeList();
    }
}

} // namespace zelvo::editors
