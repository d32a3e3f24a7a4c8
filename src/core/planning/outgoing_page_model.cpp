#include "planning/outgoing_page_model.hpp"

#include <algorithm>
#include <utility>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "planning/planning_dialogs.hpp"
#include "planning/planning_rules.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {
namespace {

// Week date forms.
constexpr unsigned kRowDateForm = 0x1A;      // short month name and year
constexpr unsigned kDateLabelForm = 0x18;    // short month name
constexpr unsigned kClashDateForm = 0x08;    // short month name
constexpr unsigned kExchangeDateForm = 0x09; // short month name

// "Montag" ... "Sonntag".
constexpr int kMondayString = 1252;
// The last stored weekday byte that names a day (0 Sunday, 1-6 Monday-Saturday).
constexpr std::uint8_t kLastStoredWeekday = 6;

constexpr int kLastCatalogueTalk = 256;

void clearSlot(data::WeekRecord& w, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    w.outSpeaker[i] = 0;
    w.outCongregation[i] = 0;
    w.outTalk[i] = 0;
}

void copySlot(data::WeekRecord& w, int to, int from) {
    const auto t = static_cast<std::size_t>(to);
    const auto f = static_cast<std::size_t>(from);
    w.outSpeaker[t] = w.outSpeaker[f];
    w.outCongregation[t] = w.outCongregation[f];
    w.outTalk[t] = w.outTalk[f];
}

int usedSlots(const data::WeekRecord& w) {
    return static_cast<int>(std::count_if(w.outSpeaker.begin(), w.outSpeaker.end(),
                                          [](std::uint16_t key) { return key != 0; }));
}

// The talk number label of a slot's talk; "?" for a number the catalogue does not have.
std::string talkLabel(std::uint16_t talk) {
    if (talk == 0) {
        return "   ";
    }
    return talk <= kLastCatalogueTalk ? data::TalkCatalogue::labelOf(talk) : std::string("?");
}

} // namespace

bool packOutgoingSlots(data::WeekRecord& week) {
    int to = 0;
    bool moved = false;
    for (int from = 0; from < CSched::kSlots; ++from) {
        if (week.outSpeaker[static_cast<std::size_t>(from)] == 0) {
            continue;
        }
        if (from != to) {
            copySlot(week, to, from);
            moved = true;
        }
        ++to;
    }
    if (!moved) {
        return false;
    }
    for (; to < CSched::kSlots; ++to) {
        clearSlot(week, to);
    }
    return true;
}

CSched::CSched(data::CZvDoc& doc, PlanningDialogs& dialogs) : doc_(&doc), dialogs_(&dialogs) {}

std::string CSched::title() const {
    return "Auswärtige Redner";
}

const std::array<std::string, 3>& CSched::headings() {
    static const std::array<std::string, 3> h{"Woche", "Vortrag", "Redner"};
    return h;
}

std::string CSched::editCaption() {
    return "Bearbeiten";
}
std::string CSched::resetCaption() {
    return "Zurücksetzen";
}
std::string CSched::removeCaption() {
    return "Löschen";
}
std::string CSched::contactCaption() {
    return "Kontakt";
}
std::string CSched::legendText() {
    return unavailableLegend(MarkerPage::Outgoing);
}

unsigned CSched::weekOfRow(int row) const {
    return top_ + static_cast<unsigned>(row);
}

data::WeekRecord& CSched::week() {
    return doc_->weeks().week(selectedWeek_);
}

const data::WeekRecord& CSched::week() const {
    return doc_->weeks().week(selectedWeek_);
}

std::string CSched::dateLabel() const {
    return doc_->weekText(selectedWeek_ + 1, kDateLabelForm, 0);
}

std::string CSched::speakerName(std::uint16_t key) const {
    if (key == 0) {
        return {};
    }
    std::string name = doc_->brothers().displayNameOfKey(key, false);
    // A key whose brother is gone is still a planned slot; it must not look empty.
    return name.empty() ? std::string("?") : name;
}

int CSched::slotOfSelection() const {
    if (selectedSlot_ >= 0 && selectedSlot_ < static_cast<int>(entrySlots_.size())) {
        return entrySlots_[static_cast<std::size_t>(selectedSlot_)];
    }
    // No entries: the first slot, which is empty.
    return slotEntries_.empty() ? 0 : -1;
}

std::uint16_t CSched::selectedSpeaker() const {
    const int s = slotOfSelection();
    return s < 0 ? 0 : week().outSpeaker[static_cast<std::size_t>(s)];
}

void CSched::initialise() {
    initialised_ = true;
    top_ = doc_->firstShownWeek() - 1;
    int first = 0;
    for (int r = 0; r < kRows; ++r) {
        const data::WeekRecord& w = doc_->weeks().week(weekOfRow(r));
        if (w.outSpeaker[0] == 0 || w.outTalk[0] == 0) {
            first = r;
            break;
        }
    }
    selectedWeek_ = weekOfRow(first);
    select(first, false);
}

void CSched::ok() {
    if (initialised_) {
        doc_->weeks().store(week(), selectedWeek_);
    }
}

void CSched::cancel() {
    exchangeWeek_.reset();
}

void CSched::refresh() {
    if (!initialised_) {
        return;
    }
    top_ = doc_->firstShownWeek() - 1;
    select(selectedRow_, true);
}

void CSched::selectRow(int row) {
    if (!initialised_) {
        initialise();
    }
    select(row, false);
}

void CSched::selectSlot(int entry) {
    if (entry < 0 || entry >= static_cast<int>(slotEntries_.size())) {
        return;
    }
    selectedSlot_ = entry;
    rebuild();
}

void CSched::select(int row, bool answeringRefresh) {
    row = std::clamp(row, 0, kRows - 1);
    data::WeekTable::updateHasData(doc_->weeks().week(selectedWeek_));
    selectedRow_ = row;
    selectedWeek_ = weekOfRow(row);
    // The slot list first: it packs the week, and the row shows the slot it selects.
    rebuildSlotList();
    rebuildRows();
    const bool clashChanged = clashWatch_.rebuilt(anyClash_);
    updateControls();
    notifyChanged();
    if (clashChanged && !answeringRefresh) {
        requestRefreshAll();
    }
}

void CSched::rebuildSlotList() {
    data::WeekRecord& w = week();
    if (!exchangePending()) {
        packOutgoingSlots(w);
    }
    slotEntries_.clear();
    entrySlots_.clear();
    const bool serviceYear = doc_->settings().serviceYear != 0;
    int firstEmpty = -1;
    for (int i = 0; i < kSlots; ++i) {
        const auto si = static_cast<std::size_t>(i);
        const std::uint16_t key = w.outSpeaker[si];
        if (key == 0) {
            if (firstEmpty < 0) {
                firstEmpty = i;
            }
            continue;
        }
        std::string entry = speakerName(key);
        const int at = doc_->congregations().findByKey(w.outCongregation[si]);
        if (at > 0) {
            const std::uint8_t stored = doc_->congregations().meetingWeekdayOfWeek(
                static_cast<std::size_t>(at - 1), selectedWeek_, serviceYear);
            if (stored <= kLastStoredWeekday) {
                entry += " - ";
                entry +=
                    text::str(kMondayString + data::CongregationTable::weekdayFromStored(stored));
            }
        }
        slotEntries_.push_back(std::move(entry));
        entrySlots_.push_back(i);
    }
    // The place an exchange can move an entry to; with six slots used there is none.
    if (exchangePending() && !slotEntries_.empty() && firstEmpty >= 0) {
        slotEntries_.push_back(" +...");
        entrySlots_.push_back(firstEmpty);
    }
    selectedSlot_ = std::max(0, std::min(selectedSlot_, static_cast<int>(slotEntries_.size()) - 1));
}

std::string CSched::rowText(unsigned k, bool selectedRowOfWeek) {
    const data::WeekRecord& w = doc_->weeks().week(k);
    std::string out = doc_->weekText(k + 1, kRowDateForm, 0) + "\t";
    if (isServiceWeek(w.flags)) {
        out += "\t";
    }
    if (isConventionWeek(w.flags) && w.outSpeaker[0] == 0) {
        return out + "\tKongress";
    }
    if (isServiceWeek(w.flags)) {
        return out + "Dienstwoche";
    }
    if (isOtherEventWeek(w.flags) && w.outSpeaker[0] == 0) {
        return out + "\tBesondere Ereignisse";
    }
    int slot = selectedRowOfWeek ? slotOfSelection() : 0;
    if (slot < 0 || slot >= kSlots) {
        slot = 0;
    }
    const auto si = static_cast<std::size_t>(slot);
    const std::uint16_t key = w.outSpeaker[si];
    out += talkLabel(w.outTalk[si]);
    out += "\t";
    if (key != 0) {
        const bool clash = otherDuty(*doc_, key, k, kOutgoingSpeaker) != kNoDuty ||
                           isConventionWeek(w.flags) || isOtherEventWeek(w.flags);
        anyClash_ = anyClash_ || clash;
        if (!available(*doc_, key, k)) {
            out += "* ";
            anyUnavailable_ = true;
        } else if (clash) {
            out += "# ";
        }
        out += speakerName(key);
    }
    if (w.outSpeaker[1] != 0) {
        out += " (+...)";
    }
    out += "\t";
    out += doc_->congregations().displayNameOfKey(w.outCongregation[si]);
    return out;
}

void CSched::rebuildRows() {
    anyUnavailable_ = false;
    anyClash_ = false;
    rows_.clear();
    rows_.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        rows_.push_back(rowText(weekOfRow(r), r == selectedRow_));
    }
}

bool CSched::servedBefore(std::uint16_t key, unsigned weekIndex) const {
    const data::WeekTable& weeks = doc_->weeks();
    const auto records = weeks.records();
    const std::size_t end = weekIndex <= weeks.first()
                                ? 0
                                : std::min<std::size_t>(weekIndex - weeks.first(), records.size());
    for (std::size_t i = 0; i < end; ++i) {
        const data::WeekRecord& w = records[i];
        if (w.speaker == key ||
            std::find(w.outSpeaker.begin(), w.outSpeaker.end(), key) != w.outSpeaker.end()) {
            return true;
        }
    }
    return false;
}

std::string CSched::exchangeParty(std::uint16_t key, unsigned weekIndex) const {
    return speakerName(key) + " (" + doc_->weekText(weekIndex + 1, kExchangeDateForm, 0) + ")";
}

void CSched::updateControls() {
    const data::WeekRecord& w = week();
    const unsigned k = selectedWeek_;
    const int s = slotOfSelection();
    const auto si = static_cast<std::size_t>(std::clamp(s, 0, kSlots - 1));
    const bool inSlot = s >= 0 && s < kSlots;
    const std::uint16_t speaker = inSlot ? w.outSpeaker[si] : 0;
    const std::uint16_t congregation = inSlot ? w.outCongregation[si] : 0;
    const std::uint16_t talk = inSlot ? w.outTalk[si] : 0;
    const bool pending = exchangePending();
    const bool hasEntries = !slotEntries_.empty();
    const std::string congregationName = doc_->congregations().displayNameOfKey(congregation);

    Controls c;
    // Slot controls.
    c.resetVisible = hasEntries && !pending;
    c.removeVisible = hasEntries && !pending;
    c.talkVisible = hasEntries;
    c.talkCaption = doc_->talks().talkText(talk, data::kTalkTextPrefix | data::kTalkTextLabel);
    c.congregationVisible = hasEntries;
    c.congregationCaption =
        congregationName.empty() ? std::string("Versammlung") : congregationName;

    // Page controls.
    c.promptVisible = pending;
    if (pending) {
        c.prompt =
            text::format("Wähle einen Redner zum Wechsel mit %1 oder -> ",
                         exchangeParty(doc_->weeks()
                                           .week(*exchangeWeek_)
                                           .outSpeaker[static_cast<std::size_t>(exchangeSlot_)],
                                       *exchangeWeek_));
    }
    c.editVisible = !isServiceWeek(w.flags) && !pending;
    c.legendVisible = anyUnavailable_;
    if (speaker != 0 && !available(*doc_, speaker, k)) {
        c.legendVisible = false;
        c.availabilityVisible = true;
        c.availabilityCaption = text::format("Zeige Verfügbarkeit - %1", speakerName(speaker));
    }
    if (speaker != 0 && servedBefore(speaker, k)) {
        c.reviewVisible = true;
        c.reviewCaption = text::format("Zeige Rückblick - %1", speakerName(speaker));
    }
    if (pending) {
        c.exchangeVisible = true;
        c.exchangeCaption = "Abbrechen Wechsel";
        c.secondExchangeVisible = k != *exchangeWeek_;
        c.secondExchangeCaption =
            "Wechsel " +
            exchangeParty(doc_->weeks()
                              .week(*exchangeWeek_)
                              .outSpeaker[static_cast<std::size_t>(exchangeSlot_)],
                          *exchangeWeek_) +
            " <-> " + exchangeParty(speaker, k);
    } else {
        c.exchangeCaption = "Wechsel";
        c.exchangeVisible = inSlot && (speaker != 0 || congregation != 0 || talk != 0);
    }

    c.clashVisible = anyClash_;
    c.clashText = anyClash_ ? clashLabelProblem() : clashLabelIdle();
    if (anyClash_ && speaker != 0) {
        std::string detail;
        if (const int duty = otherDuty(*doc_, speaker, k, kOutgoingSpeaker); duty != kNoDuty) {
            detail = dutyName(duty);
        } else if (isConventionWeek(w.flags)) {
            detail = "Kongress";
        } else if (isOtherEventWeek(w.flags)) {
            detail = "Besondere Ereignisse";
        }
        if (!detail.empty()) {
            c.clashText += "  " + doc_->weekText(k + 1, kClashDateForm, 0) + "\n" +
                           speakerName(speaker) + "\n" + detail + " - " +
                           dutyName(kOutgoingSpeaker);
        }
    }
    c.contactVisible = inSlot && doc_->congregations().findByKey(congregation) > 0;
    controls_ = std::move(c);
}

std::optional<int> CSched::slotFor(bool buttonShown) const {
    const int s = slotOfSelection();
    if (!buttonShown || s < 0 || s >= kSlots) {
        return std::nullopt;
    }
    return s;
}

std::optional<std::uint16_t> CSched::chooseBrother(std::uint16_t current) {
    const auto key = dialogs_->chooseOutgoingSpeaker(selectedWeek_, current);
    // Closed with OK but without a choice, or a key that names nobody: nothing to take.
    if (!key || *key == 0 || doc_->brothers().findByKey(*key) == data::BrotherTable::kNotFound) {
        return std::nullopt;
    }
    return key;
}

void CSched::pressEdit() {
    if (!controls_.editVisible) {
        return;
    }
    const auto key = chooseBrother(0);
    if (!key) {
        return;
    }
    data::WeekRecord& w = week();
    packOutgoingSlots(w);
    const int used = usedSlots(w);
    if (used < kSlots) {
        clearSlot(w, used);
        w.outSpeaker[static_cast<std::size_t>(used)] = *key;
        selectedSlot_ = used;
    } else {
        selectedSlot_ = 0;
    }
    rebuild();
}

void CSched::pressReset() {
    const auto s = slotFor(controls_.resetVisible);
    if (!s) {
        return;
    }
    const auto si = static_cast<std::size_t>(*s);
    data::WeekRecord& w = week();
    const auto key = chooseBrother(w.outSpeaker[si]);
    if (!key || *key == w.outSpeaker[si]) {
        return;
    }
    clearSlot(w, *s);
    w.outSpeaker[si] = *key;
    rebuild();
}

void CSched::pressRemove() {
    const auto s = slotFor(controls_.removeVisible);
    if (!s) {
        return;
    }
    data::WeekRecord& w = week();
    for (int i = *s; i + 1 < kSlots; ++i) {
        copySlot(w, i, i + 1);
    }
    clearSlot(w, kSlots - 1);
    rebuild();
}

void CSched::pressTalk() {
    const std::uint16_t speaker = selectedSpeaker();
    if (!controls_.talkVisible || speaker == 0 ||
        doc_->brothers().findByKey(speaker) == data::BrotherTable::kNotFound) {
        return;
    }
    const auto si = static_cast<std::size_t>(slotOfSelection());
    const auto talk = dialogs_->chooseTalkOfBrother(speaker, week().outTalk[si]);
    if (talk && *talk > 0 && *talk <= kLastCatalogueTalk) {
        week().outTalk[si] = static_cast<std::uint16_t>(*talk);
    }
    rebuild();
}

void CSched::pressCongregation() {
    const std::uint16_t speaker = selectedSpeaker();
    if (!controls_.congregationVisible || speaker == 0) {
        return;
    }
    const auto si = static_cast<std::size_t>(slotOfSelection());
    const auto key = dialogs_->chooseCongregation(week().outCongregation[si]);
    if (key && *key != 0) {
        week().outCongregation[si] = *key;
    }
    rebuild();
}

void CSched::pressAvailability() {
    if (controls_.availabilityVisible) {
        dialogs_->showAvailability(selectedSpeaker());
        rebuild();
    }
}

void CSched::pressReview() {
    if (controls_.reviewVisible) {
        dialogs_->showSpeakerReview(selectedSpeaker());
    }
}

void CSched::pressContact() {
    if (!controls_.contactVisible) {
        return;
    }
    const auto si = static_cast<std::size_t>(slotOfSelection());
    dialogs_->showContact(week().outSpeaker[si], week().outCongregation[si]);
    // The contact dialog can change the congregation's data that the slot list shows.
    rebuild();
}

void CSched::pressExchange() {
    if (!controls_.exchangeVisible) {
        return;
    }
    if (exchangePending()) {
        exchangeWeek_.reset();
    } else {
        exchangeWeek_ = selectedWeek_;
        exchangeSlot_ = slotOfSelection();
    }
    rebuild();
}

void CSched::pressSecondExchange() {
    if (!controls_.secondExchangeVisible || !exchangeWeek_) {
        return;
    }
    const int target = slotOfSelection();
    if (target < 0 || target >= kSlots) {
        return;
    }
    const unsigned sourceWeek = *exchangeWeek_;
    data::WeekRecord& from = doc_->weeks().week(sourceWeek);
    data::WeekRecord& to = week();
    const auto f = static_cast<std::size_t>(exchangeSlot_);
    const auto t = static_cast<std::size_t>(target);
    std::swap(from.outSpeaker[f], to.outSpeaker[t]);
    std::swap(from.outCongregation[f], to.outCongregation[t]);
    std::swap(from.outTalk[f], to.outTalk[t]);
    exchangeWeek_.reset();
    // The source week is not on the screen: its slots are kept packed here, as the page keeps
    // every week it shows, so that its first slot is its first entry everywhere.
    packOutgoingSlots(from);
    data::WeekTable::updateHasData(from);
    rebuild();
}

} // namespace zelvo::planning
