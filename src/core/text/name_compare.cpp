#include "text/name_compare.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <locale>
#include <stdexcept>

#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::text {

struct NameCollation::LocaleRules {
    explicit LocaleRules(const std::string& name)
        : locale(name), ctype(std::use_facet<std::ctype<wchar_t>>(locale)),
          collate(std::use_facet<std::collate<wchar_t>>(locale)) {}

    std::locale locale;
    const std::ctype<wchar_t>& ctype;
    const std::collate<wchar_t>& collate;
};

namespace {

std::string defaultKey(std::string_view name) {
    return lowerAscii(utf8ToCp1252Lossy(trimmed(name)));
}

// UTF-8 to wide characters; a malformed or truncated sequence gives U+FFFD for its first byte.
std::wstring widen(std::string_view s) {
    std::wstring out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        out += decodeUtf8(s, i, cp) ? static_cast<wchar_t>(cp) : static_cast<wchar_t>(0xFFFD);
    }
    return out;
}

// defaultKey() of a text already trimmed, written at `to` without its two strings: ASCII
// letters are folded in place, and only runs of bytes above 127 go through the code page
// conversion. A UTF-8 sequence has no byte below 128, so no run cuts one in two and every
// byte maps as in the whole text; each character takes at least one byte and gives one, so
// the key is never longer than the text. Returns the end of what was written.
char* appendDefaultKey(std::string_view t, char* to) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            *to++ = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            ++i;
            continue;
        }
        // A Latin-1 letter in two bytes (U+00A0-U+00FF) is its own code in 1252.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < t.size()) {
            const auto next = static_cast<unsigned char>(t[i + 1]);
            const unsigned cp = (c & 0x1Fu) << 6 | (next & 0x3Fu);
            if ((next & 0xC0) == 0x80 && cp >= 0xA0) {
                *to++ = static_cast<char>(cp);
                i += 2;
                continue;
            }
        }
        std::size_t end = i + 1;
        while (end < t.size() && static_cast<unsigned char>(t[end]) >= 0x80) {
            ++end;
        }
        const std::string run = utf8ToCp1252Lossy(t.substr(i, end - i));
        to = std::copy(run.begin(), run.end(), to);
        i = end;
    }
    return to;
}

int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

std::string_view collationLocaleFor(std::string_view tag) {
    for (const auto& entry : kCollationLocales) {
        if (entry.tag == tag) {
            return entry.posixName;
        }
    }
    return {};
}

NameCollation NameCollation::forLanguageTag(std::string_view tag) {
    const std::string_view name = collationLocaleFor(tag);
    if (name.empty()) {
        return NameCollation{};
    }
    return forLocaleName(std::string(name));
}

NameCollation NameCollation::forLocaleName(const std::string& posixName) {
    NameCollation collation;
    if (posixName.empty()) {
        return collation;
    }
    try {
        collation.rules_ = std::make_shared<const LocaleRules>(posixName);
        collation.localeName_ = posixName;
    } catch (const std::exception&) {
        // Not installed on this machine: sort by the default rule rather than not at all.
        collation.rules_.reset();
        collation.localeName_.clear();
    }
    return collation;
}

int NameCollation::compare(std::string_view a, std::string_view b) const {
    if (!rules_) {
        const std::string ka = defaultKey(a);
        const std::string kb = defaultKey(b);
        // Unsigned bytes, so that letters above 127 sort after the ASCII ones; a name that is
        // a prefix of the other sorts first.
        const std::size_t n = std::min(ka.size(), kb.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto ca = static_cast<unsigned char>(ka[i]);
            const auto cb = static_cast<unsigned char>(kb[i]);
            if (ca != cb) {
                return ca < cb ? -1 : 1;
            }
        }
        return ka.size() == kb.size() ? 0 : (ka.size() < kb.size() ? -1 : 1);
    }
    std::wstring wa = widen(trimmed(a));
    std::wstring wb = widen(trimmed(b));
    rules_->ctype.tolower(wa.data(), wa.data() + wa.size());
    rules_->ctype.tolower(wb.data(), wb.data() + wb.size());
    return sign(rules_->collate.compare(wa.data(), wa.data() + wa.size(), wb.data(),
                                        wb.data() + wb.size()));
}

std::string NameCollation::sortKey(std::string_view name) const {
    std::string key;
    appendSortKey(name, key);
    return key;
}

void NameCollation::appendSortKey(std::string_view name, std::string& out) const {
    if (!rules_) {
        const std::string_view t = trimmed(name);
        const std::size_t base = out.size();
        out.resize(base + t.size());
        char* const end = appendDefaultKey(t, out.data() + base);
        out.resize(static_cast<std::size_t>(end - out.data()));
        return;
    }
    std::wstring w = widen(trimmed(name));
    rules_->ctype.tolower(w.data(), w.data() + w.size());
    const std::wstring t = rules_->collate.transform(w.data(), w.data() + w.size());
    // Big-endian code units keep the order of the transformed text under byte comparison.
    out.reserve(out.size() + t.size() * 4);
    for (const wchar_t c : t) {
        const auto u = static_cast<std::uint32_t>(c);
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((u >> shift) & 0xFF);
        }
    }
}

void NameCollation::appendSortKey(std::string_view first, std::string_view separator,
                                  std::string_view second, std::string& out) const {
    std::array<std::string_view, 3> parts = {first, separator, second};
    // The blanks that trimming the joined text takes off, part by part from either end.
    for (auto& part : parts) {
        const auto from = part.find_first_not_of(kWhiteSpace);
        part = from == std::string_view::npos ? std::string_view() : part.substr(from);
        if (!part.empty()) {
            break;
        }
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        const auto last = it->find_last_not_of(kWhiteSpace);
        *it = last == std::string_view::npos ? std::string_view() : it->substr(0, last + 1);
        if (!it->empty()) {
            break;
        }
    }
    // Parts keyed one by one give the key of the whole unless a run of bytes above 127 spans
    // two of them; a locale's key is of the whole text only.
    bool joinFirst = rules_ != nullptr;
    unsigned char before = 0;
    for (const auto& part : parts) {
        if (part.empty()) {
            continue;
        }
        joinFirst =
            joinFirst || (before >= 0x80 && static_cast<unsigned char>(part.front()) >= 0x80);
        before = static_cast<unsigned char>(part.back());
    }
    if (joinFirst) {
        std::string joined(first);
        joined.append(separator).append(second);
        appendSortKey(joined, out);
        return;
    }
    const std::size_t base = out.size();
    out.resize(base + parts[0].size() + parts[1].size() + parts[2].size());
    char* to = out.data() + base;
    for (const auto& part : parts) {
        to = appendDefaultKey(part, to);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

} // namespace zelvo::text
