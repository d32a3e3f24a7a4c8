#include "calendar/week_text.hpp"

#include <algorithm>

#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::calendar {
namespace {

constexpr int kLongMonthBefore = 2;     // strings 3-14: "Januar" ... "Dezember"
constexpr int kShortMonthBefore = 1214; // strings 1215-1226: "Jan" ... "Dez"

// The lower case of one code point, for the scripts a month name can be written in (Latin with
// the 1252 letters, Greek, Cyrillic). Code points without a simple lower case stay as they are.
char32_t lowerCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) { // İ
            return U'i';
        }
        if (c == 0x178) { // Ÿ
            return 0xFF;
        }
        if (c == 0x138 || c == 0x149 || c == 0x17F) { // ĸ ŉ ſ have no capital
            return c;
        }
        // Latin Extended-A pairs upper/lower as even/odd, except in two stretches where the
        // pairs start on an odd code point.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
            return c % 2 == 1 ? c + 1 : c;
        }
        return c % 2 == 0 ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) { // Greek capitals
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) { // Cyrillic А-Я
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) { // Cyrillic Ѐ-Џ
        return c + 0x50;
    }
    return c;
}

// Lower-cases a UTF-8 text; malformed bytes are copied as they are.
std::string toLowerUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        char32_t c = 0;
        if (text::decodeUtf8(text, i, c)) {
            text::appendUtf8(out, lowerCase(c));
        } else {
            out += text[at];
        }
    }
    return out;
}

void twoDigitsTo(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

void removeAll(std::string& text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

} // namespace

std::string mondayText(std::string_view mondayDateText, unsigned flags, int weekdayArg,
                       const WeekTextOptions& options) {
    if (!isValidDateText(mondayDateText)) {
        return {};
    }
    const std::string date =
        (flags & kWeekTextMonday) != 0
            ? std::string(mondayDateText)
            : meetingDate(mondayDateText, weekdayArg, options.serviceYear, options.own);
    // A valid Monday gives a valid meeting date, so the fields are digits.
    const DateFields f = readDateText(date);

    const std::string_view tag = options.languageTag;
    const bool dotStyle = tag == "Deu" || tag == "finnish" || tag == "hrvatski";
    const bool hrvatski = tag == "hrvatski";
    const bool lowerCaseMonth = tag == "spanish" || (tag == "rus" && options.alternativeFormat);

    const std::string& monthName = text::str(
        ((flags & kWeekTextShortMonth) != 0 ? kShortMonthBefore : kLongMonthBefore) + f.month);

    std::string out;
    out.reserve(24);
    if (options.alternativeFormat) {
        std::string lowered;
        const std::string& month = lowerCaseMonth ? (lowered = toLowerUtf8(monthName)) : monthName;
        if (hrvatski) {
            out += std::to_string(f.day);
            out += ". ";
        } else {
            twoDigitsTo(out, f.day);
            out += dotStyle ? ". " : " ";
        }
        out += month;
    } else if (hrvatski) {
        out += std::to_string(f.day);
        out += '.';
        out += std::to_string(f.month);
    } else {
        out += monthName;
        out += ' ';
        twoDigitsTo(out, f.day);
    }

    if ((flags & kWeekTextYear) != 0) {
        const bool thisCentury = f.year < options.todayTwoDigitYear + 5;
        out += dotStyle ? ". " : ", ";
        out += thisCentury ? "20" : "19";
        twoDigitsTo(out, f.year);
        if (tag == "rus" && options.alternativeFormat) {
            removeAll(out, ',');
        } else if (tag == "finnish" && options.alternativeFormat) {
            removeAll(out, ' ');
        } else if (hrvatski && !options.alternativeFormat) {
            removeAll(out, ' ');
        }
    }
    return out;
}

std::string weekText(unsigned weekNumber, unsigned flags, int weekdayArg,
                     const WeekTextOptions& options) {
    return mondayText(mondayOfWeek(weekNumber), flags, weekdayArg, options);
}

} // namespace zelvo::calendar
