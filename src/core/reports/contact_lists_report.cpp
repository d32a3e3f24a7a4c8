#include "reports/contact_lists_report.hpp"

#include "data/czv_doc.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::reports {

namespace {

constexpr std::string_view kPhoneTitle = "Telefonliste - eingeladene Redner";
constexpr std::string_view kCoordinatorsTitle = "Vortrags-Koordinatoren";
constexpr std::string_view kTalk = "Vortrag";
constexpr std::string_view kNoCoordinator = "  -";
constexpr unsigned kPhoneDateFlags = 10;

class PhoneListPass : public ListPass {
public:
    PhoneListPass(const data::CZvDoc& doc, Canvas& canvas, const PhoneListRequest& request,
                  const ListEnvironment& env)
        : ListPass(doc, canvas, env, RowRule::QuarterInch) {
        const unsigned count = std::min(request.count, kMaxPhoneListWeeks);
        for (unsigned w = 0; w < count; ++w)
            if (doc_.weeks().week(request.firstWeek + w).speaker != 0)
                weeks_.push_back(request.firstWeek + w);
    }

    int run(PageSelection selection) {
        const int count = std::max(
            1, static_cast<int>((weeks_.size() + kPhoneEntriesPerPage - 1) / kPhoneEntriesPerPage));
        for (int p = 0; p < count; ++p) {
            if (!selection.contains(p + 1))
                continue;
            beginPage(p, true, kPhoneTitle);
            // The first entry's top lies one row below the title's baseline.
            layout_.cursor = row();
            const std::size_t first = static_cast<std::size_t>(p) * kPhoneEntriesPerPage;
            const std::size_t end = std::min(weeks_.size(), first + kPhoneEntriesPerPage);
            for (std::size_t i = first; i < end; ++i)
                entry(weeks_[i]);
        }
        return count;
    }

private:
    void entry(unsigned weekIndex) {
        const data::WeekRecord& week = doc_.weeks().week(weekIndex);
        const int rx = inch();
        const int y = layout_.topMarginPixels + layout_.pageTop + layout_.cursor;
        const auto text = [&](int x, int at, std::string_view s, HAlign h = HAlign::Left) {
            put(FontRole::Speaker, x, at, s, h, VAlign::Top);
        };
        const data::ContactLines contacts = doc_.brothers().contactLinesOfKey(week.speaker);
        std::vector<std::string> phones;
        for (std::size_t i = 0; i < 3; ++i)
            if (!contacts.lines[i].empty())
                phones.push_back(contacts.lines[i]);

        text(rx / 10, y, doc_.weekText(weekIndex + 1, kPhoneDateFlags));
        text(rx + rx / 3, y, doc_.brothers().displayNameOfKey(week.speaker, false));
        // The last telephone in the rightmost column, the others to its left.
        const int columns[] = {7 * rx + rx / 2, 6 * rx + 3 * rx / 10, 5 * rx + rx / 10};
        for (std::size_t c = 0; c < phones.size(); ++c)
            text(columns[c], y, phones[phones.size() - 1 - c], HAlign::Right);

        const int y2 = y + 5 * row() / 6;
        const std::string label = talkLabel(doc_, week.talk);
        if (week.talk != 0)
            text(rx / 3, y2, std::string(kTalk) + " " + label);
        text(rx + rx / 2, y2, doc_.congregations().displayNameOfKey(week.congregation));
        text(7 * rx + rx / 2, y2, contacts.lines[3], HAlign::Right);
        layout_.cursor += 2 * row();
    }

    std::vector<unsigned> weeks_;
};

class CoordinatorsPass : public ListPass {
public:
    CoordinatorsPass(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env)
        : ListPass(doc, canvas, env, RowRule::TextAndSpeaker) {}

    int run(PageSelection selection) {
        int page = 0;
        bool drawing = selection.contains(1);
        beginPage(page, drawing, kCoordinatorsTitle);
        const auto& table = doc_.congregations();
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (full()) {
                ++page;
                drawing = selection.contains(page + 1);
                beginPage(page, drawing, kCoordinatorsTitle);
            }
            if (drawing)
                block(table.at(i), table.displayName(i));
            layout_.cursor += 4 * row();
        }
        return page + 1;
    }

private:
    void block(const data::CongregationEntry& c, const std::string& name) {
        const int rx = inch();
        const int y0 = cursorY();
        const std::uint16_t who = c.talkCoordinatorKey;
        const bool known =
            who != 0 && doc_.brothers().findByKey(who) != data::BrotherTable::kNotFound;
        const Colour colour = env_.fonts.colour(FontRole::Speaker);
        data::ContactLines contacts;
        data::AddressLines address;
        if (known) {
            contacts = doc_.brothers().contactLinesOfKey(who);
            address = doc_.brothers().addressLinesOfKey(who);
        }
        headingLine(y0, [&](int y, Colour onLine) {
            put(FontRole::Speaker, onLine, 0, y,
                known ? doc_.brothers().displayNameOfKey(who, false) : std::string(kNoCoordinator));
            put(FontRole::Text, onLine, 2 * rx + rx / 2, y, name);
            if (known)
                put(FontRole::Text, onLine, 7 * rx + rx / 2, y, contacts.lines[0], HAlign::Right);
        });
        if (!known)
            return;
        put(FontRole::Text, colour, rx / 10, y0, address.lines[0]);
        put(FontRole::Text, colour, 7 * rx + rx / 2, y0, contacts.lines[1], HAlign::Right);
        const int y1 = y0 + row();
        put(FontRole::Text, colour, rx / 10, y1, address.lines[1]);
        put(FontRole::Text, colour, 7 * rx + rx / 2, y1, contacts.lines[2], HAlign::Right);
        put(FontRole::Text, colour, 3 * rx, y1, contacts.lines[3]);
    }
};

} // namespace

int drawPhoneListReport(const data::CZvDoc& doc, Canvas& canvas, const PhoneListRequest& request,
                        const ListEnvironment& env, PageSelection pages) {
    return PhoneListPass(doc, canvas, request, env).run(pages);
}

int drawCoordinatorsReport(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
                           PageSelection pages) {
    return CoordinatorsPass(doc, canvas, env).run(pages);
}

} // namespace zelvo::reports
