#include "planning/incoming_page_model.hpp"

#include <cmath>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "planning/planning_dialogs.hpp"
#include "planning/speaker_chooser_model.hpp"

namespace zelvo::planning {
namespace {

// Week date forms.
constexpr unsigned kRowDateForm = 0x1A;    // short month name and year
constexpr unsigned kLabelDateForm = 0x18;  // short month name
constexpr unsigned kTitleDateForm = 0x02;  // long month name and year
constexpr unsigned kDetailDateForm = 0x08; // short month name

// The brackets of the three flag columns, in dialog units from the list's left text edge: each
// begins at its tab stop and is as wide as the 20 pixels the click has always taken at the
// standard dialog font (1.5 pixels a dialog unit).
constexpr double kPixelsPerDialogUnit = 1.5;
constexpr int kBracketPixels = 20;
constexpr std::array<int, 3> kBracketPixelStarts{480, 540, 600};
constexpr std::array<FlagColumn, 3> kBracketColumns{FlagColumn::Requested, FlagColumn::Confirmed,
                                                    FlagColumn::Reminded};

} // namespace

std::string weekTalkLabel(int talk) {
    if (talk == 0) {
        return {};
    }
    if (talk < 1 || talk > static_cast<int>(data::TalkCatalogue::kTalks)) {
        return "?";
    }
    return data::TalkCatalogue::labelOf(talk);
}

IncomingPageModel::IncomingPageModel(data::CZvDoc& doc, PlanningDialogs& dialogs)
    : doc_(&doc), dialogs_(&dialogs), top_(doc.firstShownWeek()) {}

const std::array<std::string, 7>& IncomingPageModel::headings() {
    static const std::array<std::string, 7> h{
        "Woche", "Vortrag", "Redner", "Versammlung", "Anforderung", "Bestätigung", "Erinnerung"};
    return h;
}

const std::vector<int>& IncomingPageModel::tabStops() {
    static const std::vector<int> stops{62, 95, 200, 320, 330, 360, 370, 400, 410};
    return stops;
}

std::optional<FlagColumn> IncomingPageModel::flagColumnAtPixels(int x, bool largeFonts) {
    const double scaled = largeFonts ? x * 3.0 / 4.0 : static_cast<double>(x);
    for (std::size_t i = 0; i < kBracketPixelStarts.size(); ++i) {
        if (scaled >= kBracketPixelStarts[i] && scaled <= kBracketPixelStarts[i] + kBracketPixels) {
            return kBracketColumns[i];
        }
    }
    return std::nullopt;
}

std::optional<FlagColumn> IncomingPageModel::flagColumnAt(double xDialogUnits) {
    if (!std::isfinite(xDialogUnits)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kBracketPixelStarts.size(); ++i) {
        const double from = kBracketPixelStarts[i] / kPixelsPerDialogUnit;
        const double to = (kBracketPixelStarts[i] + kBracketPixels) / kPixelsPerDialogUnit;
        if (xDialogUnits >= from && xDialogUnits <= to) {
            return kBracketColumns[i];
        }
    }
    return std::nullopt;
}

std::string IncomingPageModel::title() const {
    return "Unsere Vorträge";
}

unsigned IncomingPageModel::weekIndexOfRow(int row) const {
    // Row r shows the week at index F - 1 + r; a first shown week of 0 reads as 1.
    const unsigned first = top_ == 0 ? 1 : top_;
    return first - 1 + static_cast<unsigned>(row < 0 ? 0 : row);
}

data::WeekRecord& IncomingPageModel::selectedRecord() {
    return doc_->weeks().week(selectedWeek());
}

std::string IncomingPageModel::speakerName(std::uint16_t key) const {
    return key == 0 ? std::string() : doc_->brothers().displayNameOfKey(key, false);
}

void IncomingPageModel::initialise() {
    top_ = doc_->firstShownWeek();
    exchangeSource_.reset();
    // The first week still lacking a talk or a speaker, skipping conventions and service weeks.
    selected_ = 0;
    for (int r = 0; r < kRows; ++r) {
        const data::WeekRecord& w = doc_->weeks().week(weekIndexOfRow(r));
        if ((w.talk == 0 || w.speaker == 0) && !isConventionWeek(w.flags) &&
            !isServiceWeek(w.flags)) {
            selected_ = r;
            break;
        }
    }
    initialised_ = true;
    rebuild(false);
    focusList();
}

void IncomingPageModel::ok() {
    if (!initialised_) {
        return;
    }
    const unsigned k = selectedWeek();
    doc_->weeks().store(doc_->weeks().week(k), k);
}

void IncomingPageModel::cancel() {
    exchangeSource_.reset();
}

void IncomingPageModel::refresh() {
    top_ = doc_->firstShownWeek();
    rebuild(true);
}

std::string IncomingPageModel::rowText(unsigned k) {
    const data::WeekRecord& w = doc_->weeks().week(k);
    std::string out = doc_->weekText(k + 1, kRowDateForm, 0);
    out += '\t';
    if (isConventionWeek(w.flags)) {
        return out + "\tKongress";
    }
    if (isServiceWeek(w.flags)) {
        return out + "\tDienstwoche";
    }
    if (isOtherEventWeek(w.flags)) {
        return out + "\tBesondere Ereignisse";
    }
    out += w.talk != 0 ? weekTalkLabel(w.talk) : std::string("  ");
    out += '\t';
    if (w.speaker != 0) {
        const bool clash = otherDuty(*doc_, w.speaker, k, kIncomingSpeaker) != kNoDuty;
        if (!available(*doc_, w.speaker, k)) {
            out += "* ";
            anyUnavailable_ = true;
        } else if (clash) {
            out += "# ";
        }
        anyClash_ = anyClash_ || clash;
        out += speakerName(w.speaker);
    }
    out += '\t';
    if (w.congregation != 0) {
        out += doc_->congregations().displayNameOfKey(w.congregation);
    }
    out += '\t';
    out += '[';
    out += w.requested != 0 ? " X\t]\t[" : "\t]\t[";
    out += w.confirmed != 0 ? " X\t]\t[" : "\t]\t[";
    out += w.reminded != 0 ? " X\t]" : "\t]";
    return out;
}

std::string IncomingPageModel::accessibleRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return {};
    }
    std::vector<std::string> columns;
    const std::string& text = rows_[static_cast<std::size_t>(row)];
    std::size_t from = 0;
    while (true) {
        const std::size_t tab = text.find('\t', from);
        columns.push_back(text.substr(from, tab == std::string::npos ? tab : tab - from));
        if (tab == std::string::npos) {
            break;
        }
        from = tab + 1;
    }
    // Date, talk, speaker, congregation, then the three brackets as "[ X" or "[" and "]".
    constexpr std::size_t kFirstBracket = 4;
    std::string out;
    const auto add = [&out](const std::string& part) {
        std::size_t b = part.find_first_not_of(' ');
        if (b == std::string::npos) {
            return;
        }
        if (!out.empty()) {
            out += ", ";
        }
        out += part.substr(b);
    };
    for (std::size_t c = 0; c < columns.size() && c < kFirstBracket; ++c) {
        add(columns[c]);
    }
    for (std::size_t flag = 0; flag < 3; ++flag) {
        const std::size_t c = kFirstBracket + 2 * flag;
        if (c >= columns.size()) {
            break;
        }
        add(headings()[4 + flag] + (columns[c] == "[ X" ? " X" : " -"));
    }
    return out;
}

void IncomingPageModel::rebuild(bool answeringRefresh) {
    anyUnavailable_ = false;
    anyClash_ = false;
    rows_.clear();
    rows_.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        rows_.push_back(rowText(weekIndexOfRow(r)));
    }
    updateControls();
    const bool clashChanged = clashWatch_.rebuilt(anyClash_);
    notifyChanged();
    if (clashChanged && !answeringRefresh) {
        requestRefreshAll();
    }
}

bool IncomingPageModel::hasEarlierDuty(std::uint16_t key, unsigned weekIndex) const {
    if (key == 0) {
        return false;
    }
    const data::WeekTable& weeks = doc_->weeks();
    for (unsigned k = weeks.first(); k < weekIndex && weeks.inWindow(k); ++k) {
        const data::WeekRecord& w = weeks.week(k);
        if (w.speaker == key) {
            return true;
        }
        for (const std::uint16_t out : w.outSpeaker) {
            if (out == key) {
                return true;
            }
        }
    }
    return false;
}

void IncomingPageModel::updateControls() {
    const unsigned k = selectedWeek();
    const data::WeekRecord& w = doc_->weeks().week(k);
    const bool special = isSpecialWeek(w.flags);
    const std::string name = speakerName(w.speaker);
    const bool pending = exchangeSource_.has_value();

    exchangePrompt_.visible = pending;
    if (!pending) {
        exchangePrompt_.text.clear();
    } else if (!special) {
        exchangePrompt_.text = "Wähle einen Redner zum Wechsel mit " + name + " oder -> ";
    }

    const bool speakerUnavailable = w.speaker != 0 && !available(*doc_, w.speaker, k);
    unavailableLegend_.text = planning::unavailableLegend(MarkerPage::Incoming);
    unavailableLegend_.visible = anyUnavailable_ && !speakerUnavailable;
    availability_.caption = "Zeige Verfügbarkeit - " + name;
    availability_.visible = speakerUnavailable;

    speakerReview_.caption = "Zeige Rückblick - " + name;
    speakerReview_.visible = hasEarlierDuty(w.speaker, k);
    const std::string label = weekTalkLabel(w.talk);
    talkReview_.caption = "Zeige Rückblick - Vortrag " + label;
    // A number outside the catalogue has no visits to review.
    talkReview_.visible = w.talk != 0 && label != "?";

    const bool complete = w.talk != 0 && w.speaker != 0 && w.congregation != 0;
    const bool any = w.talk != 0 || w.speaker != 0 || w.congregation != 0;
    chooseTalk_.caption = "Wähle Vortrag";
    chooseSpeaker_.caption = "Redner wählen";
    if (pending) {
        chooseTalk_.visible = false;
        chooseSpeaker_.visible = false;
        exchange_.visible = false;
        reset_.caption = "Abbrechen Wechsel";
        reset_.visible = true;
    } else {
        chooseTalk_.visible = !special;
        chooseSpeaker_.visible = !special;
        exchange_.caption = complete ? "Wechsel" : "Wähle Versammlung";
        exchange_.visible = !special;
        reset_.caption = "Auswahl zurücknehmen";
        reset_.visible = any;
    }

    date_ = doc_->weekText(k + 1, kLabelDateForm, 0);
    talk_ = label == "?" ? std::string() : doc_->talks().talkText(w.talk, data::kTalkTextLabel);

    clashLabel_.visible = anyClash_;
    clashLabel_.text = anyClash_ ? clashLabelProblem() : clashLabelIdle();
    if (const int kind = otherDuty(*doc_, w.speaker, k, kIncomingSpeaker); kind != kNoDuty) {
        clashLabel_.text = clashLabelProblem() + " - " + doc_->weekText(k + 1, kDetailDateForm, 0) +
                           " - " + dutyName(kind) + " - " + dutyName(kIncomingSpeaker);
    }

    contact_.caption = "Kontakt";
    contact_.visible = w.speaker != 0 || w.congregation != 0;
}

void IncomingPageModel::focusList() const {
    if (listFocus_) {
        listFocus_();
    }
}

void IncomingPageModel::selectRow(int row) {
    if (row < 0 || row >= kRows) {
        return;
    }
    selected_ = row;
    const unsigned v = selectedWeek();
    if (exchangeSource_ && *exchangeSource_ != v && !isSpecialWeek(doc_->weeks().week(v).flags)) {
        data::WeekRecord& source = doc_->weeks().week(*exchangeSource_);
        data::WeekRecord& target = doc_->weeks().week(v);
        std::swap(source.talk, target.talk);
        std::swap(source.speaker, target.speaker);
        std::swap(source.congregation, target.congregation);
        for (data::WeekRecord* w : {&source, &target}) {
            w->requested = 0;
            w->confirmed = 0;
            w->reminded = 0;
            data::WeekTable::updateHasData(*w);
        }
        exchangeSource_.reset();
        rebuild(false);
        return;
    }
    updateControls();
    notifyChanged();
}

void IncomingPageModel::changedWeek(unsigned weekIndex) {
    data::WeekTable::updateHasData(doc_->weeks().week(weekIndex));
    rebuild(false);
    focusList();
}

void IncomingPageModel::clickFlag(int row, FlagColumn column) {
    if (row < 0 || row >= kRows) {
        return;
    }
    const unsigned k = weekIndexOfRow(row);
    data::WeekRecord& w = doc_->weeks().week(k);
    // A flag word holds the week number of the top row when it was set.
    const auto mark = static_cast<std::uint16_t>(top_ == 0 ? 1 : top_);
    switch (column) {
    case FlagColumn::Requested:
        if (w.requested != 0) {
            w.requested = 0;
            w.confirmed = 0;
            w.reminded = 0;
        } else {
            w.requested = mark;
        }
        break;
    case FlagColumn::Confirmed:
        if (w.confirmed != 0) {
            w.confirmed = 0;
            w.reminded = 0;
        } else {
            w.confirmed = mark;
        }
        break;
    case FlagColumn::Reminded:
        w.reminded = w.reminded != 0 ? 0 : mark;
        break;
    }
    changedWeek(k);
}

void IncomingPageModel::pressChooseTalk() {
    if (!chooseTalk_.visible) {
        return;
    }
    const unsigned k = selectedWeek();
    const data::WeekRecord w = doc_->weeks().week(k);
    TalkChoiceRequest request;
    request.title = doc_->weekText(k + 1, kTitleDateForm, 0);
    if (w.speaker != 0) {
        request.title += " - " + speakerName(w.speaker);
    } else if (w.congregation != 0) {
        request.title += " - " + doc_->congregations().displayNameOfKey(w.congregation);
    }
    request.weekIndex = k;
    request.currentTalk = w.talk;
    request.speakerKey = w.speaker;
    request.congregationKey = w.speaker == 0 ? w.congregation : 0;
    request.wishListFilter = w.speaker == 0 && w.congregation == 0;
    const std::optional<int> talk = dialogs_->chooseTalk(request);
    if (!talk) {
        focusList();
        return;
    }
    doc_->weeks().week(k).talk = static_cast<std::uint16_t>(*talk);
    changedWeek(k);
}

void IncomingPageModel::pressChooseSpeaker() {
    if (!chooseSpeaker_.visible) {
        return;
    }
    const unsigned k = selectedWeek();
    const data::WeekRecord w = doc_->weeks().week(k);
    SpeakerChoiceRequest request;
    request.title = visitChooserTitle(*doc_, k);
    request.weekIndex = k;
    request.talk = w.talk;
    request.currentSpeaker = w.speaker;
    // A congregation that is no longer in the table does not narrow the choice.
    request.congregationKey =
        doc_->congregations().findByKey(w.congregation) > 0 ? w.congregation : 0;
    const std::optional<SpeakerChoice> choice = dialogs_->chooseSpeaker(request);
    if (choice && choice->speakerKey != 0) {
        data::WeekRecord& week = doc_->weeks().week(k);
        week.speaker = choice->speakerKey;
        const std::uint16_t at = doc_->brothers().findByKey(choice->speakerKey);
        if (at != data::BrotherTable::kNotFound) {
            week.congregation = doc_->brothers().at(at).congregationKey;
        }
        if (choice->talk) {
            week.talk = static_cast<std::uint16_t>(*choice->talk);
        }
    }
    // The chooser may have set the talk on its way even when it was then cancelled.
    changedWeek(k);
}

void IncomingPageModel::pressExchange() {
    if (!exchange_.visible) {
        return;
    }
    const unsigned k = selectedWeek();
    const data::WeekRecord w = doc_->weeks().week(k);
    if (w.talk != 0 && w.speaker != 0 && w.congregation != 0) {
        exchangeSource_ = k;
        updateControls();
        notifyChanged();
        focusList();
        return;
    }
    CongregationChoiceRequest request;
    request.title = visitChooserTitle(*doc_, k);
    request.weekIndex = k;
    request.talk = w.talk;
    const std::optional<CongregationChoice> choice = dialogs_->chooseVisitingCongregation(request);
    if (choice && choice->congregationKey != 0) {
        data::WeekRecord& week = doc_->weeks().week(k);
        week.congregation = choice->congregationKey;
        if (choice->speaker && choice->speaker->speakerKey != 0) {
            week.speaker = choice->speaker->speakerKey;
            if (choice->speaker->talk) {
                week.talk = static_cast<std::uint16_t>(*choice->speaker->talk);
            }
        }
    }
    changedWeek(k);
}

void IncomingPageModel::pressReset() {
    if (!reset_.visible) {
        return;
    }
    if (exchangeSource_) {
        exchangeSource_.reset();
        updateControls();
        notifyChanged();
        focusList();
        return;
    }
    const unsigned k = selectedWeek();
    data::WeekRecord& w = doc_->weeks().week(k);
    w.talk = 0;
    w.speaker = 0;
    w.congregation = 0;
    w.requested = 0;
    w.confirmed = 0;
    w.reminded = 0;
    changedWeek(k);
}

void IncomingPageModel::pressContact() {
    if (!contact_.visible) {
        return;
    }
    const data::WeekRecord& w = doc_->weeks().week(selectedWeek());
    dialogs_->showContact(w.speaker, w.congregation);
}

void IncomingPageModel::pressAvailability() {
    if (!availability_.visible) {
        return;
    }
    dialogs_->showAvailability(doc_->weeks().week(selectedWeek()).speaker);
}

void IncomingPageModel::pressSpeakerReview() {
    if (!speakerReview_.visible) {
        return;
    }
    dialogs_->showSpeakerReview(doc_->weeks().week(selectedWeek()).speaker);
}

void IncomingPageModel::pressTalkReview() {
    if (!talkReview_.visible) {
        return;
    }
    dialogs_->showTalkReview(doc_->weeks().week(selectedWeek()).talk);
}

} // namespace zelvo::planning
