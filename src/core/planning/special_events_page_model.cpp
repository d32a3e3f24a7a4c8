#include "planning/special_events_page_model.hpp"

#include "data/czv_doc.hpp"
#include "data/event_table.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kRowDateForm = 0x0A; // short month name and year

} // namespace

CCovisit::CCovisit(data::CZvDoc& doc, platform::Prompt& prompt) : doc_(&doc), prompt_(&prompt) {}

std::string CCovisit::title() const {
    return "Kongresse, Dienstwochen, etc";
}

std::string CCovisit::addCaption() {
    return "Hinzufügen";
}

std::string CCovisit::editCaption() {
    return "Bearbeiten";
}

std::string CCovisit::removeCaption() {
    return "Löschen";
}

void CCovisit::initialise() {
    rebuild();
    notifyChanged();
}

void CCovisit::ok() {
    modified_ = false;
}

void CCovisit::cancel() {
    modified_ = false;
    selectedWeek_.reset();
    selectedRow_ = -1;
}

void CCovisit::refresh() {
    rebuild();
    notifyChanged();
}

void CCovisit::selectRow(int row) {
    const data::SpecialEventTable& events = doc_->specialEvents();
    if (row >= 0 && static_cast<std::size_t>(row) < events.size()) {
        selectedWeek_ = events.at(static_cast<std::size_t>(row)).weekIndex;
    } else {
        selectedWeek_.reset();
    }
    rebuild();
    notifyChanged();
}

std::unique_ptr<SpecialEventEditor> CCovisit::requestAdd() {
    return std::make_unique<SpecialEventEditor>(*doc_, *prompt_);
}

int CCovisit::selectedPosition() const {
    // Found by its week, so that a table changed since the last rebuild is no danger.
    return selectedWeek_ ? doc_->specialEvents().find(*selectedWeek_) - 1 : -1;
}

std::unique_ptr<SpecialEventEditor> CCovisit::requestEdit() {
    const int at = selectedPosition();
    if (at < 0) {
        return nullptr;
    }
    return std::make_unique<SpecialEventEditor>(
        *doc_, *prompt_, doc_->specialEvents().at(static_cast<std::size_t>(at)));
}

void CCovisit::applyEditor(const SpecialEventEditor& editor) {
    if (!editor.accepted()) {
        return;
    }
    const data::SpecialEventRecord& r = editor.record();
    if (!doc_->specialEvents().store(r, doc_->weeks())) {
        return; // the editor refuses an event the full table cannot take
    }
    selectedWeek_ = r.weekIndex;
    changed();
}

void CCovisit::pressRemove() {
    const int at = selectedPosition();
    if (at < 0) {
        return;
    }
    doc_->specialEvents().remove(static_cast<std::size_t>(at), doc_->weeks());
    selectedWeek_.reset();
    changed();
}

void CCovisit::changed() {
    modified_ = true;
    rebuild();
    // The other pages (and this one) show the new marking.
    requestRefreshAll();
    notifyChanged();
}

void CCovisit::rebuild() {
    const data::SpecialEventTable& events = doc_->specialEvents();
    rows_.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const data::SpecialEventRecord& e = events.at(i);
        rows_.push_back(doc_->weekText(e.weekIndex + 1u, kRowDateForm, 0) + "\t" + e.text);
    }
    // The selection follows its event's week; it goes when the event is gone (a reload).
    selectedRow_ = selectedPosition();
    if (selectedRow_ < 0) {
        selectedWeek_.reset();
    }
}

} // namespace zelvo::planning
