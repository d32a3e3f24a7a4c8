/*
 * Holds the logic of the settings dialog without any widgets. The options are edited on a working
 * copy, the margins in two pickers of their own; chosenSettings joins them, and ok() puts the
 * result into the document once the title has passed its check. Until then the document is only
 * read, which is why cancelling has nothing to undo. The pickers keep their number within 0 to 99
 * through one clamp that every change passes.
 */
#include "shell/settings_dialog_model.hpp"

#include <cstdio>
#include <vector>

#include "data/czv_doc.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::shell {

namespace {

constexpr std::string_view kStyleButton = "Drucke Überschriften und Datum mit Linien";
constexpr std::string_view kStyleNames[] = {"Nein", "Grau", "Schwarz", "Weiss", "Farbig"};
constexpr std::string_view kTitleRefused =
    "Der Titel enthält Zeichen, die nicht gespeichert werden können: %1\n\n"
    "Bitte ersetze sie durch andere Zeichen.";
constexpr std::string_view kTitleTooLong =
    "Der Titel ist zu lang: Auf die Seite passen höchstens %1 Zeichen, er hat %2.\n\n"
    "Bitte kürze ihn.";

// Cuts instead of wrapping: -5 becomes 0 and 120 becomes 99.
int clampNumber(int n) {
    return n < 0 ? 0 : n >= MarginPicker::kCount ? MarginPicker::kCount - 1 : n;
}

std::uint8_t flag(bool on) {
    return on ? 1 : 0;
}

// How a refused character is named in the message: itself, or U+XXXX for control characters
// and bytes that are no UTF-8 at all.
std::string shownAs(std::string_view character) {
    // Reads the first byte, so the character must not be empty. A line break is shown as U+000A, a
    // lone byte FF as 0xFF, and a longer character in quotes as itself.
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 && (lead < 0x20 || lead >= 0x7F)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, lead < 0x80 ? "U+%04X" : "0x%02X",
                      static_cast<unsigned>(lead));
        return buffer;
    }
    return "\"" + std::string(character) + "\"";
}

} // namespace

// A stored margin above 99 is cut here, so OK would store 99 even if the user never touched the
// list.
MarginPicker::MarginPicker(int value) : top_(clampNumber(value)) {}

std::string MarginPicker::itemText(int number) {
    const int n = clampNumber(number);
    // Two digits are enough because the clamp keeps n below 100: 7 gives '0' and '7'.
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

void MarginPicker::scrollTo(int top) {
    top_ = clampNumber(top);
    // One line shows one number: a selection scrolled out of sight would come back when the
    // focus leaves, so it moves with the list.
    if (selected_)
        selected_ = top_;
}

void MarginPicker::select(int number) {
    selected_ = clampNumber(number);
    // Reads the clamped number back, so top and selection cannot differ.
    top_ = *selected_;
}

void MarginPicker::keyUp() {
    typed_ = 0;
    // Wraps before calling select, whose clamp would turn -1 into 0 and leave the list stuck
    // there.
    select(current() == 0 ? kCount - 1 : current() - 1);
}

void MarginPicker::keyDown() {
    typed_ = 0;
    select(current() == kCount - 1 ? 0 : current() + 1);
}

// Typing 4 selects 4, a following 2 makes 4 * 10 + 2 = 42, and a 7 after that starts again with 7.
// Anything but 0 to 9 is ignored and leaves a started number as it is.
void MarginPicker::typeDigit(int digit) {
    if (digit < 0 || digit > 9)
        return;
    if (typed_ == 1 && typedValue_ * 10 + digit < kCount) {
        select(typedValue_ * 10 + digit);
        typed_ = 0;
        return;
    }
    typedValue_ = digit;
    typed_ = 1;
    select(digit);
}

void MarginPicker::focusIn() {
    // A digit typed before the focus changed must not join one typed afterwards.
    typed_ = 0;
    selected_ = top_;
}

void MarginPicker::focusOut() {
    typed_ = 0;
    // The top has to take the number before the selection is cleared, since value() reads only the
    // top.
    if (selected_)
        top_ = *selected_;
    selected_.reset();
}

// The document and the prompt are held by reference and must outlive the model; the settings are
// copied.
SettingsDialogModel::SettingsDialogModel(data::CZvDoc& doc, platform::Prompt& prompt)
    : doc_(doc), prompt_(prompt), working_(doc.settings()), topMargin_(doc.settings().topMargin),
      leftMargin_(doc.settings().leftMargin) {}

std::string_view SettingsDialogModel::label(SettingsOption option) {
    switch (option) {
    case SettingsOption::AlternativeDate:
        return "Alternatives Datumsformat ( tt mm jj )";
    case SettingsOption::PlanHospitality:
        return "Plane Bewirtung";
    case SettingsOption::PlanReader:
        return "Plane Wachtturm-Leser";
    case SettingsOption::ShowReader:
        return "Mit Wachtturm-Lesern";
    case SettingsOption::OmitTalkNumbers:
        return "Gehaltene Vorträge auslassen";
    case SettingsOption::OmitOutgoing:
        return "Auswärtige Redner nicht anzeigen";
    case SettingsOption::PrintDate:
        return "Drucke Datum";
    case SettingsOption::AutoCapitalize:
        return "Auto Capitalize";
    }
    return {};
}

bool SettingsDialogModel::checked(SettingsOption option) const {
    switch (option) {
    case SettingsOption::AlternativeDate:
        return working_.alternativeDateFormat != 0;
    case SettingsOption::PlanHospitality:
        return working_.planHospitality != 0;
    case SettingsOption::PlanReader:
        return working_.planReader != 0;
    case SettingsOption::ShowReader:
        return working_.showReader != 0;
    case SettingsOption::OmitTalkNumbers:
        return working_.omitOutgoingTalks != 0;
    case SettingsOption::OmitOutgoing:
        return working_.omitOutgoingSpeakers != 0;
    case SettingsOption::PrintDate:
        return working_.printDate != 0;
    case SettingsOption::AutoCapitalize:
        return working_.autoCap != 0;
    }
    return false;
}

void SettingsDialogModel::setChecked(SettingsOption option, bool on) {
    switch (option) {
    case SettingsOption::AlternativeDate:
        working_.alternativeDateFormat = flag(on);
        break;
    case SettingsOption::PlanHospitality:
        working_.planHospitality = flag(on);
        break;
    case SettingsOption::PlanReader:
        working_.planReader = flag(on);
        break;
    case SettingsOption::ShowReader:
        working_.showReader = flag(on);
        break;
    case SettingsOption::OmitTalkNumbers:
        working_.omitOutgoingTalks = flag(on);
        break;
    case SettingsOption::OmitOutgoing:
        working_.omitOutgoingSpeakers = flag(on);
        break;
    case SettingsOption::PrintDate:
        working_.printDate = flag(on);
        break;
    case SettingsOption::AutoCapitalize:
        // Hidden options keep their value whatever a caller sets.
        if (visible(option))
            working_.autoCap = flag(on);
        break;
    }
}

bool SettingsDialogModel::visible(SettingsOption option) const {
    switch (option) {
    case SettingsOption::ShowReader:
        // Follows the working copy, so ticking "Plane Wachtturm-Leser" shows the option at once,
        // before OK.
        return working_.planReader != 0;
    case SettingsOption::AutoCapitalize:
        return doc_.languageTag() == "eng" || doc_.languageTag() == "polish";
    default:
        return true;
    }
}

// Walks the title character by character, not byte by byte, so "ü" counts as one towards the limit
// although it takes two bytes in UTF-8.
std::optional<std::string> SettingsDialogModel::titleProblem() const {
    const std::string& title = working_.title;
    std::vector<std::string> refused;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < title.size()) {
        ++characters;
        const std::string_view character = text::utf8CharAt(title, i);
        const std::size_t length = character.size();
        const auto lead = static_cast<unsigned char>(character[0]);
        // Control characters are tested separately from the code page, so that a line break or tab
        // is refused in a title.
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (control || !text::fitsCp1252(character)) {
            const std::string shown = shownAs(character);
            bool known = false;
            // Names each refused character once, in the order of first appearance, however often
            // the title contains it.
            for (const std::string& r : refused)
                known = known || r == shown;
            if (!known)
                refused.push_back(shown);
        }
        i += length;
    }
    // Refused characters are reported before the length, so a title with both problems shows the
    // length message only after the characters are replaced. Exactly 50 characters still pass.
    if (refused.empty()) {
        if (characters > kTitleLimit)
            return text::format(kTitleTooLong, std::to_string(kTitleLimit),
                                std::to_string(characters));
        return std::nullopt;
    }
    std::string list;
    for (const std::string& r : refused)
        list += (list.empty() ? "" : ", ") + r;
    return text::format(kTitleRefused, list);
}

std::string_view SettingsDialogModel::styleName() const {
    // A stored style beyond 4 is shown as "Nein", which keeps the index inside the array.
    return kStyleNames[style() <= 4 ? style() : 0];
}

std::string SettingsDialogModel::styleButtonText() const {
    return text::format(kStyleButton, styleName());
}

void SettingsDialogModel::advanceStyle() {
    // Treats a value beyond 4 as 0, in step with styleName: a stored 7 is shown as "Nein" and
    // moves on to 1, "Grau".
    const int from = style() > 4 ? 0 : style();
    working_.lines = static_cast<std::uint8_t>(from == 4 ? 0 : from + 1);
}

void SettingsDialogModel::applyColour(reports::Colour chosen) {
    // Outside style 4 the chosen colour is dropped and light grey stored.
    working_.lineColour = style() == 4 ? chosen : reports::kLightGrey;
}

data::Settings SettingsDialogModel::chosenSettings() const {
    data::Settings s = working_;
    // The pickers hold the current margins; those in the working copy are still the ones from
    // opening the dialog. Values up to 99 fit the byte.
    s.topMargin = static_cast<std::uint8_t>(topMargin_.value());
    s.leftMargin = static_cast<std::uint8_t>(leftMargin_.value());
    // The own congregation is not this dialog's to change.
    s.ownCongregation = doc_.settings().ownCongregation;
    return s;
}

std::optional<SettingsDialogResult> SettingsDialogModel::ok() {
    if (const auto problem = titleProblem()) {
        prompt_.message(*problem, platform::PromptIcon::Warning);
        return std::nullopt;
    }
    const data::Settings chosen = chosenSettings();
    SettingsDialogResult result;
    // Must be worked out before the assignment below, after which the two settings would compare
    // equal. A refresh already pending in the document also counts as changed.
    result.changed = !(chosen == doc_.settings()) || doc_.viewRefresh();
    doc_.settings() = chosen;
    // The options are in the document by now, whatever the write reports; its outcome is only
    // passed on in the result.
    result.written = doc_.writeSettings();
    if (result.changed)
        doc_.setViewRefresh(true);
    return result;
}

} // namespace zelvo::shell
