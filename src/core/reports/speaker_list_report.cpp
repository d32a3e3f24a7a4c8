#include "reports/speaker_list_report.hpp"

#include "calendar/weeks.hpp"
#include "data/czv_doc.hpp"
#include "reports/print_job_memo.hpp"
#include "text/utf8.hpp"

#include <memory>

namespace zelvo::reports {

namespace {

constexpr std::string_view kSpeakers = "Redner";
constexpr std::string_view kFree = "Frei";
constexpr std::string_view kServant = " ( DAG )";
constexpr std::string_view kTalksLabel = "Vorträge -";
constexpr std::string_view kHall = "Königreichssaal";
constexpr int kTalksPerLine = 20;

// Where a page begins: at the head of entry `entry`, or inside its talks at line `line`.
struct PageStart {
    std::size_t entry = 0;
    int line = 0;
};

struct SpeakerListPlan {
    std::vector<SpeakerListEntry> entries;
    std::vector<PageStart> pages;
};

std::vector<int> talkNumbers(const data::TalkSet& talks) {
    std::vector<int> out;
    for (int n = 1; n <= 256; ++n)
        if (talks.test(n))
            out.push_back(n);
    return out;
}

class SpeakerListPass : public PlannedListPass<PageStart> {
public:
    SpeakerListPass(const data::CZvDoc& doc, Canvas& canvas, const SpeakerListRequest& request,
                    const ListEnvironment& env)
        : PlannedListPass(doc, canvas, env, RowRule::TextAndSpeaker), request_(request),
          title_(speakerListTitle(doc, request)) {}

    int run(PageSelection selection) {
        const std::shared_ptr<const SpeakerListPlan> plan = planned();
        const int count = static_cast<int>(plan->pages.size());
        for (int p = 0; p < count; ++p)
            if (selection.contains(p + 1))
                drawPage(*plan, p);
        return count;
    }

private:
    // The entries and where each page begins, kept for the rest of a print job.
    std::shared_ptr<const SpeakerListPlan> planned() {
        const std::string key =
            "speakers/" + std::to_string(reinterpret_cast<std::uintptr_t>(&doc_)) + "/" +
            std::to_string(request_.congregation) + "/" + std::to_string(request_.circuit) + "/" +
            std::to_string(request_.own) + "/" + std::to_string(layout_.resolutionY) + "/" +
            std::to_string(row());
        if (auto kept = PrintJobMemo::find<SpeakerListPlan>(key))
            return kept;
        auto plan = std::make_shared<SpeakerListPlan>();
        plan->entries = speakerListEntries(doc_, request_);
        entries_ = &plan->entries;
        starts_ = &plan->pages;
        walk(0, {0, 0});
        entries_ = nullptr;
        starts_ = nullptr;
        std::shared_ptr<const SpeakerListPlan> done = std::move(plan);
        PrintJobMemo::keep(key, done);
        return done;
    }

    void drawPage(const SpeakerListPlan& plan, int page) {
        entries_ = &plan.entries;
        drawing_ = true;
        walk(page, plan.pages[static_cast<std::size_t>(page)]);
        drawing_ = false;
        entries_ = nullptr;
    }

    bool congregationFilter() const { return request_.own || request_.congregation != 0; }

    // Walks from the start of page `page` to the end of the report, or, when drawing, to the
    // end of that page.
    void walk(int page, PageStart start) {
        openPage(page, start, title_);
        if (page_ == 0 && !request_.own && request_.congregation != 0) {
            if (drawing_)
                drawCongregationBlock();
            layout_.cursor += 4 * row();
        }
        std::size_t e = start.entry;
        if (start.line > 0 && e < entries_->size()) {
            continuation(e);
            talks(e, start.line);
            ++e;
        }
        for (; e < entries_->size() && !stop_; ++e) {
            if (full() && !nextPage({e, 0}, title_))
                return;
            head(e, !request_.own);
            layout_.cursor += 3 * row() / 2;
            talks(e, 0);
        }
    }

    // The heading line, and the address line where there is one (it takes a row).
    void head(std::size_t e, bool withAddress) {
        const SpeakerListEntry& entry = (*entries_)[e];
        const int y0 = cursorY();
        if (drawing_) {
            data::ContactLines contacts;
            if (!entry.free)
                contacts = doc_.brothers().contactLines(entry.brother);
            headingLine(y0,
                        [&](int y, Colour colour) { headingTexts(entry, contacts, y, colour); });
            if (withAddress && !entry.free)
                addressLine(entry, contacts, y0);
        }
        if (withAddress && !entry.free)
            layout_.cursor += row();
    }

    void continuation(std::size_t e) {
        layout_.cursor = 3 * row();
        head(e, true);
        layout_.cursor += 3 * row() / 2;
    }

    void headingTexts(const SpeakerListEntry& entry, const data::ContactLines& contacts, int y,
                      Colour colour) {
        const int rx = inch();
        if (entry.free) {
            put(FontRole::Speaker, colour, 0, y, kFree);
            return;
        }
        const data::BrotherEntry& b = doc_.brothers().at(entry.brother);
        std::string name = doc_.brothers().displayName(entry.brother, false);
        if ((b.flags & data::kBrotherServant) != 0)
            name += kServant;
        put(FontRole::Speaker, colour, 0, y, name);
        if (congregationFilter()) {
            if (text::utf8Length(contacts.lines[3]) > 5)
                put(FontRole::Text, colour, 3 * rx, y, contacts.lines[3]);
        } else {
            put(FontRole::Text, colour, 2 * rx + rx / 2, y,
                doc_.congregations().displayNameOfKey(b.congregationKey));
        }
        put(FontRole::Speaker, colour, 7 * rx + rx / 2, y, contacts.lines[0], HAlign::Right);
    }

    void addressLine(const SpeakerListEntry& entry, const data::ContactLines& contacts, int y) {
        const int rx = inch();
        const data::AddressLines address = doc_.brothers().addressLines(entry.brother);
        put(FontRole::Text, rx / 10, y, address.lines[0]);
        put(FontRole::Text, 3 * rx, y, address.lines[1]);
        put(FontRole::Text, 7 * rx + rx / 2, y, contacts.lines[1], HAlign::Right);
    }

    // The talk numbers, 20 to a line, from line `fromLine`; a speaker whose talks run past the
    // page goes on at the top of the next with his heading again.
    void talks(std::size_t e, int fromLine) {
        const int rx = inch();
        const std::vector<int> numbers = talkNumbers((*entries_)[e].talks);
        const auto lineY = [&] { return cursorY() - 3 * row() / 2; };
        if (drawing_ && fromLine == 0)
            put(FontRole::Description, rx / 10, lineY(), kTalksLabel);
        for (std::size_t i = static_cast<std::size_t>(fromLine) * kTalksPerLine; i < numbers.size();
             ++i) {
            const int column = static_cast<int>(i % kTalksPerLine);
            if (drawing_)
                put(FontRole::SmallText, rx + column * rx / 3, lineY(),
                    talkLabel(doc_, numbers[i]));
            if (column != kTalksPerLine - 1)
                continue;
            layout_.cursor += row();
            if (layout_.cursor > 10 * layout_.resolutionY && i + 1 < numbers.size()) {
                const int line = static_cast<int>((i + 1) / kTalksPerLine);
                if (!nextPage({e, line}, title_))
                    return;
                continuation(e);
            }
        }
        layout_.cursor += 4 * row() / 3;
    }

    // Under the title of the first page: the hall, the meeting times of this year and the
    // next, and the congregation's talk coordinator with his address and contacts.
    void drawCongregationBlock() {
        const auto& table = doc_.congregations();
        const int found = table.findByKey(request_.congregation);
        if (found <= 0)
            return;
        const auto index = static_cast<std::size_t>(found - 1);
        const auto stored = table.readRecord(index);
        const data::CongregationEntry& c = table.at(index);
        const int rx = inch();
        const int x0 = rx / 10;
        const int x1 = 3 * rx;
        const int x2 = 5 * rx + rx / 2;
        const auto y = [&](int halfRows) {
            return layout_.rowOriginY + layout_.pageTop + halfRows * row() / 2;
        };
        const unsigned current = doc_.currentWeek();
        const bool odd = calendar::isOddYearWeek(current, doc_.settings().serviceYear != 0);
        const std::string thisYear = (odd ? c.meetingTimeOdd : c.meetingTimeEven) + " ( " +
                                     calendar::meetingYearText(current, doc_.ownMeetingDays()) +
                                     " )";
        const std::string nextYear =
            (odd ? c.meetingTimeEven : c.meetingTimeOdd) + " ( " +
            calendar::meetingYearText(current + 52, doc_.ownMeetingDays()) + " )";
        const std::uint16_t coordinator = c.talkCoordinatorKey;
        const data::AddressLines address = doc_.brothers().addressLinesOfKey(coordinator);
        const data::ContactLines contacts = doc_.brothers().contactLinesOfKey(coordinator);

        put(FontRole::Text, x0, y(3), kHall);
        if (text::utf8Length(thisYear) > 12)
            put(FontRole::Text, x1, y(3), thisYear);
        put(FontRole::Text, x2, y(3), doc_.brothers().displayNameOfKey(coordinator, false));
        if (stored.matches()) {
            put(FontRole::Text, x0, y(5), stored.record.address1);
            put(FontRole::Text, x0, y(7), stored.record.address2);
            put(FontRole::Text, x0, y(9), stored.record.phone1);
            put(FontRole::Text, x0, y(11), stored.record.phone2);
        }
        if (text::utf8Length(nextYear) > 15)
            put(FontRole::Text, x1, y(5), nextYear);
        put(FontRole::Text, x2, y(5), address.lines[0]);
        put(FontRole::Text, x2, y(7), address.lines[1]);
        put(FontRole::Text, x2, y(9), contacts.lines[0]);
        put(FontRole::Text, x1, y(11), contacts.lines[3]);
        put(FontRole::Text, x2, y(11), contacts.lines[1]);
    }

    SpeakerListRequest request_;
    std::string title_;
    const std::vector<SpeakerListEntry>* entries_ = nullptr;
};

} // namespace

SpeakerListRequest ownSpeakersRequest(const data::CZvDoc& doc) {
    SpeakerListRequest r;
    r.congregation = static_cast<std::uint16_t>(doc.ownCongregation());
    r.own = true;
    return r;
}

int talksInUse(const data::CZvDoc& doc) {
    const auto empty = [&](int number) {
        const std::uint16_t index = doc.talks().find(number);
        return index == data::TalkCatalogue::kNotFound || doc.talks().at(index).title.empty();
    };
    for (int n = 1; n < 200; ++n) {
        if (empty(n) && empty(n + 1))
            return n - 1 <= 150 ? 200 : n - 1;
    }
    return 200;
}

std::vector<SpeakerListEntry> speakerListEntries(const data::CZvDoc& doc,
                                                 const SpeakerListRequest& request) {
    std::vector<SpeakerListEntry> out;
    const auto& brothers = doc.brothers();
    const auto& congregations = doc.congregations();
    const auto own = static_cast<std::uint16_t>(doc.ownCongregation());
    data::TalkSet given;
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const data::BrotherEntry& b = brothers.at(i);
        if ((b.flags & data::kBrotherSuspended) != 0)
            continue;
        if (request.own ? b.congregationKey != own
                        : request.congregation != 0 && b.congregationKey != request.congregation)
            continue;
        if (request.circuit != 0 && congregations.circuitOf(b.congregationKey) != request.circuit)
            continue;
        SpeakerListEntry entry{i, false, b.talks};
        if (!request.own && b.congregationKey == own && !brothers.givesOutsideTalks(i))
            entry.talks = {};
        if (!entry.talks.any())
            continue;
        for (std::size_t k = 0; k < given.bits.size(); ++k)
            given.bits[k] = static_cast<std::uint8_t>(given.bits[k] | entry.talks.bits[k]);
        out.push_back(entry);
    }
    if (request.own) {
        SpeakerListEntry free{0, true, {}};
        const int inUse = talksInUse(doc);
        for (int n = 1; n <= inUse; ++n)
            if (!given.test(n))
                free.talks.set(n);
        if (free.talks.any())
            out.push_back(free);
    }
    return out;
}

std::string speakerListTitle(const data::CZvDoc& doc, const SpeakerListRequest& request) {
    if (request.own)
        return doc.congregations().displayNameOfKey(doc.ownCongregation());
    if (request.congregation != 0)
        return doc.congregations().displayNameOfKey(request.congregation);
    if (request.circuit != 0)
        return std::string(kSpeakers) + " - " + doc.circuits().nameOfKey(request.circuit);
    return std::string(kSpeakers);
}

int drawSpeakerListReport(const data::CZvDoc& doc, Canvas& canvas,
                          const SpeakerListRequest& request, const ListEnvironment& env,
                          PageSelection pages) {
    return SpeakerListPass(doc, canvas, request, env).run(pages);
}

} // namespace zelvo::reports
