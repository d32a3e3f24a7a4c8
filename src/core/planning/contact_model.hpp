#pragma once
// The contact dialog: the phone numbers and e-mail addresses of a speaker and of the talk
// coordinator of his congregation, each field read-only; an e-mail address can be copied to
// the clipboard or handed to the mail program. Numbers are not dialled.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

struct ContactGroup {
    std::string caption;
    std::array<std::string, 3> phones;
    std::string email;
};

class ContactModel {
public:
    enum class Group { Coordinator, Speaker };

    static constexpr std::string_view kCloseText = "Schliessen";
    static constexpr std::string_view kHint =
        "Wähle die Telefon-Nummer oder kopiere die email-Adresse";
    static constexpr std::string_view kMailText = "E-Mail schreiben";
    static constexpr std::string_view kUntitled = "Kontakt";

    // brotherKey 0: no speaker; congregationKey 0: the speaker's congregation.
    ContactModel(const data::CZvDoc& doc, std::uint16_t brotherKey, std::uint16_t congregationKey);

    // The congregation's name; "Kontakt" when none is known, as a window without a title
    // would be shown by the program's name.
    const std::string& title() const { return title_; }
    const ContactGroup& group(Group g) const {
        return g == Group::Speaker ? speaker_ : coordinator_;
    }
    // Whether a person was found for the group (otherwise it stays empty).
    bool hasPerson(Group g) const { return g == Group::Speaker ? hasSpeaker_ : hasCoordinator_; }
    // "Vortragskoordinator" or "Redner".
    static std::string_view role(Group g);
    // A field's label for screen readers: "Telefon 1" ... "Telefon 3", "E-mail".
    static std::string fieldName(int place);

    // The focus moved to a field: phones hide the action button, an e-mail field offers its
    // address for copying.
    void focusPhone(Group g);
    void focusEmail(Group g);
    bool actionVisible() const { return !offered_.empty(); }
    std::string actionText() const; // "Kopieren %1"
    // The action button: the address to put on the clipboard (empty when none is offered).
    std::string pressAction();

    // Whether closing should empty the clipboard: only after we put an address there, and
    // only while it still holds that address, so that what the user copied since is kept.
    bool clearClipboardOnClose(std::string_view clipboardText) const;

    // An e-mail text that is an address: longer than 3 characters and with an "@".
    static bool isAddress(std::string_view email);
    // The mail program's link for the group's address; empty when it has none.
    std::string mailLink(Group g) const;

private:
    static ContactGroup gather(const data::CZvDoc& doc, std::uint16_t brotherKey,
                               std::string_view role);

    std::string title_{kUntitled};
    ContactGroup coordinator_;
    ContactGroup speaker_;
    bool hasCoordinator_ = false;
    bool hasSpeaker_ = false;
    std::string offered_;
    std::string copied_;
};

} // namespace zelvo::planning
