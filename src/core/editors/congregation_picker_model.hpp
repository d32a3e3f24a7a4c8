#pragma once
// The congregation picker "Wähle Versammlung" of the reports and the export: one congregation,
// or in mode 0 all of them, optionally limited to one circuit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

enum class PickerMode { Any = 0, InSchedule = 1, Export = 2 };

class CongregationPickerModel {
public:
    // `circuitKey`: the caller's circuit filter, 0 for all circuits.
    CongregationPickerModel(const data::CZvDoc& doc, PickerMode mode, std::uint16_t circuitKey);

    static const std::string& title(); // "Wähle Versammlung"
    static constexpr std::string_view kAllCircuits = "Alle Kreise";
    static constexpr std::string_view kAllCongregations = "Alle Versammlungen";

    // The circuit drop-down: shown with at least two circuits, and not in mode 1.
    bool circuitFilterVisible() const;
    // "Alle Kreise" and every circuit name; the entry chosen now.
    std::vector<std::string> circuitChoices() const;
    int circuitChoice() const;
    void chooseCircuit(int choice);
    std::uint16_t circuitKey() const { return circuitKey_; }

    const std::vector<std::string>& rows() const { return rows_; }
    int selected() const { return selected_; }
    void select(int row);
    // OK: the key of the selected congregation; 0 for "Alle Versammlungen" or no selection.
    std::uint16_t chosenKey() const;

    // Whether the congregation visits or receives a speaker from the week before the current
    // week to 154 weeks after it (never the own congregation).
    static bool inSchedule(const data::CZvDoc& doc, std::uint16_t key);

private:
    void fill();

    const data::CZvDoc& doc_;
    PickerMode mode_;
    std::uint16_t circuitKey_;
    std::vector<std::string> rows_;
    std::vector<std::uint16_t> keys_; // 0 for "Alle Versammlungen"
    int selected_ = -1;
};

} // namespace zelvo::editors
