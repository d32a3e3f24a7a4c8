#include "planning/rotation_page_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "data/week_table.hpp"
#include "planning/planning_dialogs.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {
namespace {

// Week date forms.
constexpr unsigned kRowDateForm = 0x1A;     // short month name and year
constexpr unsigned kButtonDateForm = 0x18;  // short month name
constexpr unsigned kLegendDateForm = 0x02;  // long month name and year
constexpr unsigned kProblemDateForm = 0x08; // short month name

constexpr int kUnavailableText = 1097; // "* Nicht verfügbar - %1"
constexpr int kExchangeText = 1030;    // "Wechsel %1"

// Duty bit numbers of the duty list chooser.
constexpr int kChairmanDutyBit = 2;
constexpr int kReaderDutyBit = 4;

// A key that names nobody any more still occupies the week; it shows as a question.
constexpr const char* kUnknownName = "?";

// What sets the three pages apart.
struct PageTraits {
    PageSlot slot;
    RotationDuty duty;
    const char* title;
    const char* heading;
    int dutyListBit;
    const char* exchangePrompt;
};

const PageTraits& traitsOf(RotationPage page) {
    static const PageTraits chairman{
        PageSlot::Chairman, RotationDuty::Chairman,
        "Vorsitz",          "Vorsitz",
        kChairmanDutyBit,   "Wähle einen Vorsitzenden zum Wechsel mit\n%1\noder"};
    static const PageTraits reader{
        PageSlot::Reader, RotationDuty::Reader, "Wachtturm-Leser",
        "Leser",          kReaderDutyBit,       "Wähle einen Redner zum Wechsel mit\n%1\noder"};
    static const PageTraits host{
        PageSlot::Hospitality, RotationDuty::Host, "Bewirtung", "Bewirtung", 0, ""};
    switch (page) {
    case RotationPage::Chairman:
        break;
    case RotationPage::Reader:
        return reader;
    case RotationPage::Hospitality:
        return host;
    }
    return chairman;
}

} // namespace

RotationPageModel::RotationPageModel(data::CZvDoc& doc, PlanningDialogs& dialogs, RotationPage page)
    : doc_(&doc), dialogs_(&dialogs), page_(page) {
    rows_.resize(kRows);
}

PageSlot RotationPageModel::slot() const {
    return traitsOf(page_).slot;
}

RotationDuty RotationPageModel::duty() const {
    return traitsOf(page_).duty;
}

std::string RotationPageModel::title() const {
    return traitsOf(page_).title;
}

std::array<std::string, 2> RotationPageModel::headings() const {
    return {"Woche", traitsOf(page_).heading};
}

void RotationPageModel::initialise() {
    rebuild(false);
}

void RotationPageModel::ok() {
    data::WeekTable::updateHasData(doc_->weeks().week(selectedWeek()));
}

void RotationPageModel::cancel() {
    exchangeSource_ = 0;
}

void RotationPageModel::refresh() {
    rebuild(true);
}

void RotationPageModel::selectRow(int row) {
    if (row < 0 || row >= kRows) {
        return;
    }
    select(row, true);
}

unsigned RotationPageModel::topWeek() const {
    // The top row shows the week whose week number is F, at index F - 1.
    return first_ > 0 ? first_ - 1 : 0;
}

unsigned RotationPageModel::weekIndexOfRow(int row) const {
    return topWeek() + static_cast<unsigned>(std::max(row, 0));
}

std::uint16_t RotationPageModel::keyOf(unsigned weekIndex) const {
    return dutyKeyOf(doc_->weeks().week(weekIndex), duty());
}

std::uint16_t RotationPageModel::selectedKey() const {
    return keyOf(selectedWeek());
}

void RotationPageModel::setKey(unsigned weekIndex, std::uint16_t key) {
    data::WeekTable& weeks = doc_->weeks();
    if (!weeks.inWindow(weekIndex)) {
        return;
    }
    data::WeekRecord& week = weeks.week(weekIndex);
    setDutyKey(week, duty(), key);
    data::WeekTable::updateHasData(week);
}

bool RotationPageModel::weekNeedsDuty(unsigned weekIndex) const {
    const std::uint16_t flags = doc_->weeks().week(weekIndex).flags;
    return page_ == RotationPage::Reader ? readerNeeded(flags) : rotationPermitted(flags, duty());
}

bool RotationPageModel::settled(unsigned weekIndex) const {
    return keyOf(weekIndex) != 0 || !weekNeedsDuty(weekIndex);
}

int RotationPageModel::markerKind() const {
    return page_ == RotationPage::Reader ? kReader : kChairman;
}

std::string RotationPageModel::dateText(unsigned weekIndex, unsigned form) const {
    return doc_->weekText(weekIndex + 1, form, 0);
}

std::string RotationPageModel::nameOf(std::uint16_t key) const {
    if (key == 0) {
        return {};
    }
    std::string name = page_ == RotationPage::Hospitality
                           ? doc_->hosts().nameOfKey(key)
                           : doc_->brothers().displayNameOfKey(key, false);
    return name.empty() ? std::string(kUnknownName) : name;
}

std::string RotationPageModel::rowLabel(unsigned weekIndex) {
    const data::WeekRecord& week = doc_->weeks().week(weekIndex);
    const std::uint16_t flags = week.flags;
    if (isConventionWeek(flags)) {
        return "Kongress";
    }
    // The page's own planned bit lets the duty into a service or other-event week; the reader
    // page never plans a service week.
    const bool permitted = rotationPermitted(flags, duty());
    if (isServiceWeek(flags) && (page_ == RotationPage::Reader || !permitted)) {
        return "Dienstwoche";
    }
    if (isOtherEventWeek(flags) && !permitted) {
        return "Besondere Ereignisse";
    }
    const std::uint16_t key = dutyKeyOf(week, duty());
    if (key == 0) {
        return {};
    }
    if (page_ == RotationPage::Hospitality) {
        return nameOf(key);
    }
    std::string marker;
    const bool unavailable = !available(*doc_, key, weekIndex);
    const bool clash = otherDuty(*doc_, key, weekIndex, markerKind()) != kNoDuty;
    anyUnavailable_ = anyUnavailable_ || unavailable;
    anyClash_ = anyClash_ || clash;
    if (unavailable) {
        marker = "* ";
    } else if (clash) {
        marker = "# ";
    }
    return marker + nameOf(key);
}

void RotationPageModel::rebuild(bool answeringRefresh) {
    first_ = doc_->firstShownWeek();
    anyUnavailable_ = false;
    anyClash_ = false;
    int initial = -1;
    for (int r = 0; r < kRows; ++r) {
        const unsigned k = weekIndexOfRow(r);
        rows_[static_cast<std::size_t>(r)] = dateText(k, kRowDateForm) + "\t  " + rowLabel(k);
        if (initial < 0 && !settled(k)) {
            initial = r;
        }
    }
    // A rebuild moves the selection to the week that still needs the duty; it is no click, so
    // a pending exchange waits for the user's choice.
    select(std::max(initial, 0), false);
    if (page_ != RotationPage::Hospitality && clashWatch_.rebuilt(anyClash_) && !answeringRefresh) {
        requestRefreshAll();
    }
}

void RotationPageModel::select(int row, bool fromUser) {
    selectedRow_ = std::clamp(row, 0, kRows - 1);
    const unsigned w = selectedWeek();
    selectedKey_ = keyOf(w);
    if (fromUser && exchangePending() && selectedKey_ != 0) {
        const unsigned source = exchangeSource_ - 1;
        const std::uint16_t sourceKey = keyOf(source);
        setKey(source, selectedKey_);
        setKey(w, sourceKey);
        exchangeSource_ = 0;
        rebuild(false);
        return;
    }
    notifyChanged();
}

std::string RotationPageModel::manualCaption() {
    return "Manuelle Auswahl";
}

bool RotationPageModel::manualVisible() const {
    return !exchangePending() && weekNeedsDuty(selectedWeek());
}

bool RotationPageModel::autoVisible() const {
    return manualVisible();
}

unsigned RotationPageModel::autoRunStart() const {
    const unsigned w = selectedWeek();
    const unsigned top = topWeek();
    // The nearest settled week above W, looking no further than the week above the top row.
    const unsigned limit = top > 0 ? top - 1 : 0;
    for (unsigned k = w; k > limit;) {
        --k;
        if (settled(k)) {
            return std::max(k + 1, top);
        }
    }
    return top;
}

unsigned RotationPageModel::resetRunEnd() const {
    const unsigned w = selectedWeek();
    // The list and one row beyond it.
    const unsigned last = topWeek() + kRows;
    for (unsigned k = w; k <= last; ++k) {
        if (keyOf(k) == 0) {
            return k > w ? k - 1 : w;
        }
    }
    return w;
}

std::string RotationPageModel::autoCaption() const {
    const unsigned w = selectedWeek();
    if (selectedKey() != 0) {
        std::string caption = "Zurücksetzen " + dateText(w, kButtonDateForm);
        const unsigned end = resetRunEnd();
        if (end > w) {
            caption += " - " + dateText(end, kButtonDateForm);
        }
        return caption;
    }
    std::string caption = "Automatisch ";
    const unsigned start = autoRunStart();
    if (start < w) {
        caption += dateText(start, kButtonDateForm) + " - ";
    }
    return caption + dateText(w, kButtonDateForm);
}

std::string RotationPageModel::exchangeCaption() const {
    if (exchangePending()) {
        return "Abbrechen Wechsel";
    }
    return text::format(text::str(kExchangeText), nameOf(selectedKey()));
}

bool RotationPageModel::exchangeVisible() const {
    return page_ != RotationPage::Hospitality && (exchangePending() || selectedKey() != 0);
}

std::string RotationPageModel::exchangePrompt() const {
    if (!exchangePending()) {
        return {};
    }
    return text::format(traitsOf(page_).exchangePrompt, nameOf(keyOf(exchangeSource_ - 1)));
}

bool RotationPageModel::legendVisible() const {
    return page_ != RotationPage::Hospitality && anyUnavailable_;
}

std::string RotationPageModel::legendText() const {
    const unsigned w = selectedWeek();
    const std::uint16_t key = selectedKey();
    if (page_ != RotationPage::Hospitality && key != 0 && !available(*doc_, key, w)) {
        std::string detail =
            text::format(text::str(kUnavailableText), dateText(w, kLegendDateForm));
        std::replace(detail.begin(), detail.end(), '*', '-');
        return nameOf(key) + " " + detail;
    }
    return unavailableLegend(page_ == RotationPage::Reader ? MarkerPage::Reader
                                                           : MarkerPage::Chairman);
}

bool RotationPageModel::problemVisible() const {
    return page_ != RotationPage::Hospitality && anyClash_;
}

std::string RotationPageModel::problemText() const {
    if (!problemVisible()) {
        return clashLabelIdle();
    }
    const unsigned w = selectedWeek();
    const std::uint16_t key = selectedKey();
    const int kind = key != 0 ? otherDuty(*doc_, key, w, markerKind()) : kNoDuty;
    if (kind == kNoDuty) {
        return clashLabelProblem();
    }
    return clashLabelProblem() + "  " + dateText(w, kProblemDateForm) + "\n" + nameOf(key) + "\n" +
           dutyName(kind) + " - " + dutyName(markerKind());
}

void RotationPageModel::pressManual() {
    if (!manualVisible()) {
        return;
    }
    const unsigned w = selectedWeek();
    std::optional<std::uint16_t> chosen;
    if (page_ == RotationPage::Hospitality) {
        chosen = dialogs_->chooseHost(selectedKey());
    } else {
        DutyListRequest request;
        request.dutyBit = traitsOf(page_).dutyListBit;
        request.currentBrother = selectedKey();
        request.weekIndex = w;
        chosen = dialogs_->chooseFromDutyList(request);
    }
    if (chosen && *chosen != 0) {
        setKey(w, *chosen);
        rebuild(false);
        return;
    }
    // Nothing chosen: the selection stays where the user had it.
    select(selectedRow_, false);
}

void RotationPageModel::activateRow(int row) {
    selectRow(row);
    pressManual();
}

void RotationPageModel::pressAutoOrReset() {
    if (!autoVisible()) {
        return;
    }
    const unsigned w = selectedWeek();
    if (selectedKey() != 0) {
        const unsigned end = resetRunEnd();
        for (unsigned k = w + 1; k <= end; ++k) {
            setKey(k, 0);
        }
        setKey(w, 0);
    } else {
        const RotationDuty d = duty();
        for (unsigned k = autoRunStart(); k < w; ++k) {
            setKey(k, automaticChoice(*doc_, d, k));
        }
        setKey(w, automaticChoice(*doc_, d, w));
    }
    rebuild(false);
}

void RotationPageModel::pressExchange() {
    if (!exchangeVisible()) {
        return;
    }
    if (exchangePending()) {
        exchangeSource_ = 0;
    } else {
        exchangeSource_ = selectedWeek() + 1;
    }
    notifyChanged();
}

} // namespace zelvo::planning
