#pragma once
// "Unsere Versammlung": names the own congregation and leads to its duty lists, the editor of
// the own congregation and the packet export. Everything is stored as it happens.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

enum class Duty { Outgoing, Chairman, Reader };

class OurCongregationModel {
public:
    explicit OurCongregationModel(data::CZvDoc& doc);

    static constexpr std::string_view kEditText = "Ansehen / Bearbeiten Versammlungen";
    static constexpr std::string_view kExportText = "Export-Paket erstellen";

    static constexpr std::string_view kUnnamedTitle = "Unsere Versammlung";

    std::string windowTitle() const; // the own congregation's name, else "Unsere Versammlung"
    // "Wechsel Versammlung" with an own congregation, else "Wähle Versammlung".
    std::string chooseText() const;
    // Every button but the first (and OK / Abbrechen) needs an own congregation.
    bool othersEnabled() const;

    // "Vortragsredner außerhalb  ( 3 )" and the like: the home brothers with the duty.
    std::string dutyText(Duty duty) const;
    bool dutyVisible(Duty duty) const; // the readers only when readers are planned
    std::string hostsText() const;     // "Bewirtung  ( 4 )"
    bool hostsVisible() const;         // only when hospitality is planned
    // "Export-Paket erstellen" exports the own congregation.
    bool exportEnabled() const { return othersEnabled(); }
    std::uint16_t requestExport() const;

    // The first button: the congregation list in choice mode with this key preselected.
    std::uint16_t requestChoice() const;
    // After it closed (chosen: the key, or 0 after "Abbrechen"): the own congregation is
    // written to the settings in either case and the home brother list rebuilt.
    void applyChoice(std::uint16_t chosenKey);
    // "Ansehen / Bearbeiten Versammlungen": the editor for this key only.
    std::uint16_t requestEditor() const;
    void applyEditor(bool stored);

private:
    data::CZvDoc& doc_;
};

} // namespace zelvo::editors
