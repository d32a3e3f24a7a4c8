#include "reports/talk_speakers_report.hpp"

#include "data/czv_doc.hpp"
#include "reports/print_job_memo.hpp"
#include "text/strings.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zelvo::reports {

namespace {

constexpr std::string_view kTitle = "Liste der Öffentlichen Vorträge";
constexpr std::string_view kTalkHeading = "Vortrag %1";
constexpr int kCountedTalks = 200;

// Where a page begins: at the head of talk `talk` (from 1), or inside its speakers at speaker
// `speaker` (from 0).
struct PageStart {
    int talk = 1;
    std::size_t speaker = 0;
};

struct TalkSpeakersPlan {
    int talks = 0;
    std::vector<std::vector<std::size_t>> speakers;
    std::vector<PageStart> pages;
};

std::string talkTitle(const data::CZvDoc& doc, int number) {
    const std::uint16_t index = doc.talks().find(number);
    return index == data::TalkCatalogue::kNotFound ? std::string() : doc.talks().at(index).title;
}

class TalkSpeakersPass : public PlannedListPass<PageStart> {
public:
    TalkSpeakersPass(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env)
        : PlannedListPass(doc, canvas, env, RowRule::Text) {}

    int run(PageSelection selection) {
        const std::shared_ptr<const TalkSpeakersPlan> plan = planned();
        const int count = static_cast<int>(plan->pages.size());
        plan_ = plan.get();
        drawing_ = true;
        for (int p = 0; p < count; ++p)
            if (selection.contains(p + 1))
                walk(p, plan->pages[static_cast<std::size_t>(p)]);
        drawing_ = false;
        plan_ = nullptr;
        return count;
    }

private:
    std::shared_ptr<const TalkSpeakersPlan> planned() {
        const std::string key = "talks/" + std::to_string(reinterpret_cast<std::uintptr_t>(&doc_)) +
                                "/" + std::to_string(layout_.resolutionY) + "/" +
                                std::to_string(row());
        if (auto kept = PrintJobMemo::find<TalkSpeakersPlan>(key))
            return kept;
        auto plan = std::make_shared<TalkSpeakersPlan>();
        plan->talks = listedTalkCount(doc_);
        plan->speakers = speakersByTalk(doc_);
        plan_ = plan.get();
        starts_ = &plan->pages;
        walk(0, {1, 0});
        starts_ = nullptr;
        plan_ = nullptr;
        std::shared_ptr<const TalkSpeakersPlan> done = std::move(plan);
        PrintJobMemo::keep(key, done);
        return done;
    }

    void walk(int page, PageStart start) {
        openPage(page, start, kTitle);
        int t = start.talk;
        if (start.speaker > 0 && t <= plan_->talks) {
            continuation(t);
            speakers(t, start.speaker);
            ++t;
        }
        for (; t <= plan_->talks && !stop_; ++t) {
            if (full() && !nextPage({t, 0}, kTitle))
                return;
            layout_.cursor += row() / 2;
            heading(t);
            layout_.cursor += 4 * row() / 3;
            if (!list(t).empty())
                layout_.cursor += row();
            speakers(t, 0);
        }
    }

    const std::vector<std::size_t>& list(int talk) const {
        return plan_->speakers[static_cast<std::size_t>(talk - 1)];
    }

    void heading(int talk) {
        if (!drawing_)
            return;
        headingLine(cursorY(), [&](int y, Colour colour) {
            put(FontRole::Speaker, colour, 0, y, text::format(kTalkHeading, talkLabel(doc_, talk)));
            put(FontRole::Text, colour, inch(), y, talkTitle(doc_, talk));
        });
    }

    void continuation(int talk) {
        heading(talk);
        layout_.cursor += 7 * row() / 3;
    }

    // The speakers of the talk from `from` on, two to a row.
    void speakers(int talk, std::size_t from) {
        const std::vector<std::size_t>& who = list(talk);
        const int rx = inch();
        for (std::size_t k = from; k < who.size(); ++k) {
            if (drawing_) {
                const int x = rx / 10 + (k % 2 == 1 ? 4 * rx : 0);
                put(FontRole::SmallText, x, cursorY() - 5 * row() / 2, speakerText(who[k]));
            }
            if (k % 2 == 0 || k + 1 >= who.size())
                continue;
            layout_.cursor += row();
            if (layout_.cursor > 10 * layout_.resolutionY) {
                if (!nextPage({talk, k + 1}, kTitle))
                    return;
                continuation(talk);
            }
        }
    }

    std::string speakerText(std::size_t index) const {
        const data::BrotherEntry& b = doc_.brothers().at(index);
        std::string text = doc_.brothers().displayName(index, false);
        const std::string congregation = doc_.congregations().displayNameOfKey(b.congregationKey);
        if (!congregation.empty())
            text += " ( " + congregation + " )";
        return text;
    }

    const TalkSpeakersPlan* plan_ = nullptr;
};

} // namespace

int listedTalkCount(const data::CZvDoc& doc) {
    for (int n = 151; n <= kCountedTalks; ++n)
        if (talkTitle(doc, n).empty())
            return n - 1;
    return kCountedTalks;
}

std::vector<std::vector<std::size_t>> speakersByTalk(const data::CZvDoc& doc) {
    std::vector<std::vector<std::size_t>> out(kCountedTalks);
    const auto& brothers = doc.brothers();
    const auto own = doc.ownCongregation();
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const data::BrotherEntry& b = brothers.at(i);
        if ((b.flags & data::kBrotherSuspended) != 0 || !b.talks.any())
            continue;
        if (b.congregationKey == own && !brothers.givesOutsideTalks(i))
            continue;
        for (int n = 1; n <= kCountedTalks; ++n)
            if (b.talks.test(n))
                out[static_cast<std::size_t>(n - 1)].push_back(i);
    }
    return out;
}

std::array<int, 200> talkSpeakerCounts(const data::CZvDoc& doc) {
    std::array<int, 200> counts{};
    const auto lists = speakersByTalk(doc);
    for (std::size_t n = 0; n < counts.size(); ++n)
        counts[n] = static_cast<int>(lists[n].size());
    return counts;
}

int drawTalkSpeakersReport(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
                           PageSelection pages) {
    return TalkSpeakersPass(doc, canvas, env).run(pages);
}

} // namespace zelvo::reports
