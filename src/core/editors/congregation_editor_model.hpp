#pragma once
// The congregation editor: one congregation's record (name, Kingdom Hall address, phones,
// meeting times and weekdays of even and odd years, officers, circuit, map file), opened from
// the congregation list, for one given congregation, or to add a new one. Every store is written
// to "cong.dat" in place at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

enum class Officer { TalkCoordinator, EldersCoordinator, Secretary };

// What the brother list in choice mode needs to choose an officer.
struct OfficerRequest {
    Officer role = Officer::TalkCoordinator;
    std::uint16_t congregationKey = 0;
    std::string title; // "Wähle " and the role
    std::uint16_t presentKey = 0;
};

class CongregationEditorModel {
public:
    // Characters the fields hold, as typed and as stored: typing stops where the record ends,
    // so that nothing is cut off unseen when it is written.
    static constexpr std::size_t kNameLimit = 48;
    static constexpr std::size_t kAddressLimit = 40;
    static constexpr std::size_t kPhoneLimit = 14;
    static constexpr std::size_t kTimeLimit = 9;
    static constexpr std::size_t kMapFileLimit = 27;

    // The congregation before (-1) or after (+1) the one of the key, in the list's order.
    using Navigator = std::function<std::uint16_t(std::uint16_t key, int step)>;

    // Opened from the list on the congregation at `index`; new mode when it is nullopt.
    static CongregationEditorModel fromList(data::CZvDoc& doc, std::optional<std::size_t> index,
                                            Navigator navigator);
    // Opened for the one congregation of the key: no moving, no deleting, the name fixed.
    static CongregationEditorModel forCongregation(data::CZvDoc& doc, std::uint16_t key);

    void setBrothersHidden(bool hidden) { brothersHidden_ = hidden; }

    // Field labels.
    static constexpr std::string_view kNameLabel = "Versammlungsname";
    static constexpr std::string_view kAddressGroup = " Königreichssaal-Adresse";
    static constexpr std::string_view kPhoneGroup = " Telefon ";
    static constexpr std::string_view kTimesGroup = " Zusammenkunftszeiten festlegen ";
    static constexpr std::string_view kEvenLabel = "In geraden Jahren: ";
    static constexpr std::string_view kOddLabel = "In ungeraden Jahren: ";
    static constexpr std::string_view kTimeLabel = "Zeit:";
    static constexpr std::string_view kDeleteText = "Löschen";
    static constexpr std::string_view kCreateText = "Anlegen";
    static constexpr std::string_view kMapText = "Karte";
    // The window title of a congregation not yet stored.
    static constexpr std::string_view kNewTitle = "Neue Versammlung";

    bool newMode() const { return newMode_; }
    bool fixed() const { return fixedKey_ != 0; }
    // Set once anything was stored: the caller fills its lists again.
    bool changed() const { return changed_; }
    // The key last stored under (0 when nothing was stored).
    std::uint16_t storedKey() const { return storedKey_; }
    std::uint16_t key() const { return record_.key; }
    const data::CongregationRecord& record() const { return record_; }
    std::optional<std::size_t> index() const { return index_; }

    std::string windowTitle() const;

    // The fields as typed.
    struct Fields {
        std::string name, address1, address2, phone1, phone2, timeEven, timeOdd;
    };
    const Fields& fields() const { return fields_; }
    // Each text is held to its field's limit.
    void setFields(Fields fields);
    void setName(std::string name);
    bool nameEnabled() const { return !fixed(); }
    // Set when the name field should take the focus; cleared by takeNameFocus().
    bool takeNameFocus();

    // Weekdays 0 = Monday ... 6 = Sunday.
    int weekday(bool even) const { return even ? weekdayEven_ : weekdayOdd_; }
    std::string weekdayText(bool even) const; // "Montag" ... "Sonntag"
    // The weekday button: the next day (Sunday is followed by Monday).
    void nextWeekday(bool even);

    bool brothersVisible() const { return !newMode_ && !brothersHidden_; }
    std::string brothersText() const; // "Brüder ( 3 )"
    bool officersVisible() const;
    std::string officerText(Officer role) const;
    bool circuitVisible() const { return !newMode_; }
    std::string circuitText() const;
    bool mapVisible() const { return !newMode_; }
    bool moveVisible() const { return !newMode_ && !fixed(); } // "Zurück", "Vor", "Löschen"
    bool createVisible() const;                                // "Anlegen"

    // "Brüder": false (with a message and the name field to take the focus) when the name
    // field is empty; otherwise the brother list may open for key().
    bool requestBrothers();
    // After the brother list closed.
    void applyBrothers();

    OfficerRequest requestOfficer(Officer role) const;
    void applyOfficer(Officer role, std::uint16_t brotherKey);
    std::uint16_t requestCircuit() const { return record_.circuitKey; }
    void applyCircuit(std::uint16_t circuitKey) { record_.circuitKey = circuitKey; }
    const std::string& mapFile() const { return record_.mapFile; }
    // The map dialog's name, cut to 27 characters; refused (with the message, the old name
    // kept) when the data file cannot hold its characters.
    bool applyMap(std::string_view fileName);

    // "Löschen": asks; true when the congregation was deleted (the editor closes).
    bool remove();
    // "Zurück" / "Vor": false when the fields were refused (the editor stays).
    bool back() { return step(-1); }
    bool forward() { return step(+1); }
    // "Anlegen": false when the fields were refused or nothing could be added.
    bool create();
    // "OK": false only when a text was refused, so that the user can mend it; otherwise the
    // editor closes, even when the name was taken by another congregation.
    bool ok();

private:
    CongregationEditorModel(data::CZvDoc& doc, std::optional<std::size_t> index,
                            std::uint16_t fixedKey, Navigator navigator);
    void open(std::optional<std::size_t> index);
    enum class Check { Refused, Taken, Pass };
    Check validate();
    // Writes the fields into the record and stores it; false when nothing was stored.
    bool store();
    bool step(int direction);
    std::uint16_t& officerKey(Officer role);
    std::uint16_t officerKey(Officer role) const;

    data::CZvDoc& doc_;
    Navigator navigator_;
    std::optional<std::size_t> index_;
    data::CongregationRecord record_;
    std::uint16_t slot_ = 0;
    bool newMode_ = false;
    bool changed_ = false;
    std::uint16_t fixedKey_ = 0;
    bool brothersHidden_ = false;
    int weekdayEven_ = 6;
    int weekdayOdd_ = 6;
    Fields fields_;
    bool focusName_ = false;
    std::uint16_t storedKey_ = 0;
};

} // namespace zelvo::editors
