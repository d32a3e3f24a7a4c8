#include "planning/contact_model.hpp"

#include "data/czv_doc.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::planning {
namespace {

constexpr std::string_view kSpeakerRole = "Redner";
constexpr std::string_view kCoordinatorRole = "Vortragskoordinator";

// A group without a person is captioned by its role alone, so that it is still named.
std::string emptyCaption(std::string_view role) {
    return " " + std::string(role) + " ";
}

// Blanks around an address are never part of it.
std::string addressOf(std::string_view email) {
    return std::string(text::trimmed(email, " \t\r\n"));
}

} // namespace

ContactModel::ContactModel(const data::CZvDoc& doc, std::uint16_t brotherKey,
                           std::uint16_t congregationKey)
    : coordinator_{emptyCaption(kCoordinatorRole), {}, {}}, speaker_{emptyCaption(kSpeakerRole),
                                                                     {},
                                                                     {}} {
    const auto& brothers = doc.brothers();
    if (brotherKey != 0) {
        const std::uint16_t index = brothers.findByKey(brotherKey);
        if (index != data::BrotherTable::kNotFound) {
            if (congregationKey == 0) {
                congregationKey = brothers.at(index).congregationKey;
            }
            speaker_ = gather(doc, brotherKey, kSpeakerRole);
            hasSpeaker_ = true;
        }
    }
    if (congregationKey == 0) {
        return;
    }
    const auto& congregations = doc.congregations();
    const int found = congregations.findByKey(congregationKey);
    if (found <= 0) {
        return;
    }
    title_ = congregations.at(static_cast<std::size_t>(found - 1)).name;
    const std::uint16_t coordinator = congregations.talkCoordinatorOf(congregationKey);
    if (coordinator != 0 && brothers.findByKey(coordinator) != data::BrotherTable::kNotFound) {
        coordinator_ = gather(doc, coordinator, kCoordinatorRole);
        hasCoordinator_ = true;
    }
}

ContactGroup ContactModel::gather(const data::CZvDoc& doc, std::uint16_t brotherKey,
                                  std::string_view role) {
    ContactGroup g;
    const auto& brothers = doc.brothers();
    g.caption =
        " " + std::string(role) + " - " + brothers.displayNameOfKey(brotherKey, false) + " ";
    const data::ContactLines lines = brothers.contactLinesOfKey(brotherKey);
    for (std::size_t i = 0; i < g.phones.size(); ++i) {
        g.phones[i] = lines.lines[i];
    }
    if (text::utf8Length(lines.lines[3]) > 5) {
        g.email = lines.lines[3];
    }
    return g;
}

std::string_view ContactModel::role(Group g) {
    return g == Group::Speaker ? kSpeakerRole : kCoordinatorRole;
}

std::string ContactModel::fieldName(int place) {
    return place < 3 ? "Telefon " + std::to_string(place + 1) : std::string("E-mail");
}

void ContactModel::focusPhone(Group) {
    // Numbers are shown to be read or selected; nothing dials them.
    offered_.clear();
}

void ContactModel::focusEmail(Group g) {
    const std::string& email = group(g).email;
    offered_ = isAddress(email) ? addressOf(email) : std::string();
}

std::string ContactModel::actionText() const {
    return offered_.empty() ? std::string() : text::format("Kopieren %1", offered_);
}

std::string ContactModel::pressAction() {
    if (!offered_.empty()) {
        copied_ = offered_;
    }
    return offered_;
}

bool ContactModel::clearClipboardOnClose(std::string_view clipboardText) const {
    return !copied_.empty() && clipboardText == copied_;
}

bool ContactModel::isAddress(std::string_view email) {
    return text::utf8Length(email) > 3 && email.find('@') != std::string_view::npos;
}

std::string ContactModel::mailLink(Group g) const {
    const std::string& email = group(g).email;
    return isAddress(email) ? "mailto:" + addressOf(email) : std::string();
}

} // namespace zelvo::planning
