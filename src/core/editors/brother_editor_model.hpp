#pragma once
// The brother editor "Brüder bearbeiten": one speaker record with its contact extension record
// ("xtend.dat"), his talk set, availability and suspension, his congregation; "Zurück" and "Vor"
// walk through the brother list. Stores go to "speakers.dat" and "xtend.dat" record by record.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records.hpp"
#include "editors/brother_list_model.hpp"
#include "planning/availability_model.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

enum class BrotherField {
    FirstName,
    LastName,
    Address1,
    Address2,
    Phone,
    BusinessPhone,
    Mobile,
    Email,
    Remark,
};

class BrotherEditorModel {
public:
    // What each field holds, in characters; typing stops there.
    static std::size_t limit(BrotherField field);
    // Auto-capitalisation keeps a name to 16 characters.
    static constexpr std::size_t kCapitalisedNameLimit = 16;
    // Above this the first name gives way to its initial.
    static constexpr std::size_t kNamesLimit = 35;

    // Steps the list's selection from the brother of `key` by `step` (-1 back, +1 forward)
    // and returns the table index now selected there; nullopt when there is none.
    using Navigator = std::function<std::optional<std::size_t>(std::uint16_t key, int step)>;

    BrotherEditorModel(data::CZvDoc& doc, BrotherEditorRequest request, Navigator navigator = {});

    static std::string windowTitle(); // "Brüder bearbeiten"
    static std::string label(BrotherField field);
    static std::string elderCaption();   // "Ältester"
    static std::string servantCaption(); // "Dienstamgehilfe"

    bool isNew() const { return isNew_; }
    // The table index of the brother shown (meaningless for a new brother).
    std::size_t brotherIndex() const { return index_; }
    const data::SpeakerRecord& record() const { return record_; }

    bool deleteVisible() const { return !isNew_; }
    bool stepVisible() const { return !isNew_; } // "&Zurück" and "&Vor"
    bool congregationVisible() const { return given_ == 0; }
    // The availability dialog needs the brother stored: not for a new one.
    bool availabilityEnabled() const { return !isNew_; }

    const std::string& field(BrotherField f) const;
    void setField(BrotherField f, std::string text);
    // A name typed: auto-capitalisation and the length rules. Returns the caret position the
    // changed field gets, or nullopt when the typed text stands as it is. Either name field may
    // change (the first name gives way when both are too long).
    struct NameTyping {
        bool firstChanged = false;
        bool lastChanged = false;
        int caret = -1; // in the field typed in; -1: leave it
    };
    NameTyping typeName(BrotherField f, std::string text, int caret);
    bool autoCapitalising() const;

    bool elder() const { return elder_; }
    bool servant() const { return servant_; }
    // The two exclude each other.
    void setElder(bool on);
    void setServant(bool on);
    bool suspended() const { return suspended_; }

    std::string congregationText() const; // "Versammlung - Name"
    std::string talkButtonText() const;   // "Ansehen / Wählen Vorträge ( n )"
    std::string availabilityText() const;
    std::uint16_t congregationKey() const { return congregation_; }

    // "Versammlung -": the list in choice mode with his congregation preselected.
    std::uint16_t requestCongregation() const { return congregation_; }
    void applyCongregation(std::uint16_t key);
    // "Vorträge auswählen": the talk list dialog works on a copy; with OK the copy's talk set
    // becomes his.
    data::SpeakerRecord requestTalkSet() const { return record_; }
    void applyTalkSet(const data::SpeakerRecord& edited);
    // The availability dialog for him with his suspension; afterwards it takes the dialog's.
    planning::AvailabilityRequest requestAvailability() const;
    void applyAvailability(const planning::AvailabilityRequest& request);

    // "&OK": stores; true when the editor closes. False when nothing may be stored (empty
    // last name, a name taken, a text the files cannot hold, a full table).
    bool ok();
    // "&Zurück" / "&Vor": stores, then shows the previous / next brother of the list.
    bool back() { return step(-1); }
    bool forward() { return step(+1); }
    // "&Löschen": asks "wirklich löschen?"; true when he was deleted (the editor closes).
    bool remove();

    // For the list: whether anything was stored, and the key a new brother was stored under.
    BrotherEditorResult result() const { return result_; }

private:
    void open(std::optional<std::size_t> index);
    bool store();
    bool step(int direction);
    std::string& fieldRef(BrotherField f);

    data::CZvDoc* doc_;
    Navigator navigator_;
    std::uint16_t given_ = 0;
    bool isNew_ = true;
    std::size_t index_ = 0;
    std::uint16_t key_ = 0;
    data::SpeakerRecord record_;
    data::ContactRecord contact_;
    std::string first_, last_, address1_, address2_, phone_;
    std::string business_, mobile_, email_, remark_;
    bool elder_ = false;
    bool servant_ = false;
    bool suspended_ = false;
    std::uint16_t congregation_ = 0;
    BrotherEditorResult result_;
};

} // namespace zelvo::editors
