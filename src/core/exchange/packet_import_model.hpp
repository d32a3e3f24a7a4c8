#pragma once
// The import dialog of a congregation packet ("Import - …"): which congregation the packet
// updates or adds, which brothers it takes over, which brothers of that congregation it
// strikes, the circuit, every status text, and what OK writes. A packet comes from a file or is
// built in memory (the CSV import); both arrive here as a CongregationPacket.
//
// Names are compared one way throughout: the name as it will be stored in a speaker record
// (cut to its field), case ignored. So the brothers that are updated, those that are added and
// those that are struck never contradict each other.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exchange/packet.hpp"

namespace zelvo::data {
class CZvDoc;
struct CongregationRecord;
} // namespace zelvo::data

namespace zelvo::exchange {

struct ImportEntry {
    std::string text;             // "Hans Meier", or "* Hans Meier" for a brother who exists
    std::string firstName;        // as it will be stored
    std::string lastName;         // as it will be stored
    std::uint16_t matchedKey = 0; // the existing brother, 0 for a new one
    bool selected = true;
};

struct StruckBrother {
    std::string name;
    std::uint16_t key = 0;
};

struct FieldChange {
    std::string field;
    std::string before;
    std::string after;
};

// What OK changes for one brother who exists already.
struct BrotherPreview {
    std::string name;
    std::vector<FieldChange> changes;
};

struct ImportOutcome {
    bool applied = false;
    std::uint16_t congregationKey = 0;
    bool congregationAdded = false;
    int added = 0;
    int updated = 0;
    int struck = 0;
    // Why something was not taken over (a full table, a record that does not match).
    std::vector<std::string> problems;
};

class PacketImportModel {
public:
    // `source`: the packet's path, or the caller's text for a packet built in memory.
    PacketImportModel(data::CZvDoc& doc, CongregationPacket packet, std::string source);

    static constexpr std::string_view kTitlePrefix = "Import - ";
    static constexpr std::string_view kChooseCircuit = "Wähle Kreis";
    static constexpr std::string_view kClickOk = "Klick OK um Auswahl zu importieren.";
    static constexpr std::string_view kOk = "OK";
    static constexpr std::string_view kCreate = "Anlegen";

    std::string title() const;
    const std::string& congregationName() const { return name_; }
    // The user edits the name: the target is looked up again and the OK button asks first.
    void editName(std::string name);

    // Below the name when the packet's circuit is unknown here; empty otherwise.
    const std::string& circuitNotFoundText() const { return circuitNotFound_; }
    std::string circuitButtonText() const;
    std::string congregationText() const;
    std::string selectionText() const;
    std::string existingText() const;
    std::string newText() const;
    bool strikeVisible() const { return !strike_.empty(); }
    std::string strikeText() const;
    const std::vector<StruckBrother>& strikeList() const { return strike_; }

    const std::vector<ImportEntry>& entries() const { return entries_; }
    void setSelected(std::size_t entry, bool on);
    void setSelection(const std::vector<bool>& selected);
    std::size_t selectedCount() const;
    std::size_t existingSelectedCount() const;

    // The target: the key of the congregation the packet updates, 0 when it will be added.
    std::uint16_t targetKey() const { return target_; }
    std::uint16_t circuitKey() const { return circuit_; }
    // The circuit chooser: preselected circuit (0 none); its choice on OK, nullopt on cancel.
    std::uint16_t requestCircuit() const { return circuit_; }
    void applyCircuit(std::optional<std::uint16_t> chosen);

    std::string okText() const;
    bool confirming() const { return confirming_; }
    // OK needs a congregation name: an empty packet, or a name erased, cannot be imported.
    bool okEnabled() const;
    // OK: while confirming only back to the normal state (nullopt); else the import.
    std::optional<ImportOutcome> pressOk();
    // Every step of the import, written as it goes.
    ImportOutcome apply();

    // For every selected brother who exists, the fields OK changes (old and new).
    std::vector<BrotherPreview> preview() const;

    // The key of the first brother (table order) whose name as stored equals first and last
    // names, case ignored; 0 when none.
    std::uint16_t findBrother(std::string_view first, std::string_view last) const;
    // A name as a speaker record stores it: trimmed, then cut to the record's field.
    static std::string storedFirstName(std::string_view name);
    static std::string storedLastName(std::string_view name);

private:
    void findTarget();
    void computeStrikeList();
    void indexBrothers();
    static std::string foldedName(std::string_view first, std::string_view last);
    void importBrother(std::size_t entry, data::CongregationRecord& target, ImportOutcome& out);
    void importWeeks(std::uint16_t key, const PacketBrother& b);

    data::CZvDoc& doc_;
    CongregationPacket packet_;
    std::string source_;
    std::string name_;
    std::string circuitNotFound_;
    std::vector<ImportEntry> entries_;
    std::vector<StruckBrother> strike_;
    std::unordered_map<std::string, std::uint16_t> brotherOfName_;
    // The slots of the brothers OK adds, found before the first is added: one read of the
    // brother file instead of one per brother.
    std::vector<std::uint16_t> freeSlots_;
    std::size_t nextFreeSlot_ = 0;
    std::uint16_t target_ = 0;
    std::uint16_t circuit_ = 0;
    bool confirming_ = false;
};

} // namespace zelvo::exchange
