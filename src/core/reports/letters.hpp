#pragma once
// The two one-page letters: report 5, the note that asks one of our own speakers to give a
// talk in another congregation, and report 6, the letter to the speaker invited to us for one
// week. Both also give their text as an e-mail draft for the addressee.
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::platform {
class Clock;
}
namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

inline constexpr int kRequestNoteReport = 5;
inline constexpr int kInvitationLetterReport = 6;

// Everything a pass draws with besides the document and the device.
struct LetterEnvironment {
    const ReportFonts& fonts;
    ScreenContext screen;
    const platform::Clock& clock; // the printed stamp's date
};

// The talk elsewhere a request note is for: the week and the outgoing slot (0..5).
struct RequestNoteChoice {
    unsigned week = 0;
    unsigned slot = 0;
};

// The talk review hands its choice as (slot << 16) | week index.
inline RequestNoteChoice requestNoteChoiceOf(std::uint32_t chosen) {
    return {chosen & 0xFFFFu, (chosen >> 16) & 0xFFFFu};
}

// Report 5. Draws its one page when the selection holds page 1; returns the page count, 1.
int drawRequestNote(const data::CZvDoc& doc, Canvas& canvas, RequestNoteChoice choice,
                    const LetterEnvironment& env, PageSelection pages = PageSelection::all());

// Report 6 for the visiting talk of the week. An empty page when the week has no visiting
// speaker or no talk, or when our congregation's or the speaker's record cannot be read.
int drawInvitationLetter(const data::CZvDoc& doc, Canvas& canvas, unsigned week,
                         const LetterEnvironment& env, PageSelection pages = PageSelection::all());

// The paragraph of the letter to the invited speaker: the visit's date and talk, our meeting
// time, the hall's address and telephone. Empty when the letter would show an empty page.
std::string invitationParagraph(const data::CZvDoc& doc, unsigned week);

// The meeting sentence "Die Zusammenkunft beginnt um %1.  ", with the Portuguese form of one
// o'clock ("à 1", not "às 1") when the language tag is "ptg".
std::string meetingSentence(const std::string& languageTag, const std::string& meetingTime);

// An e-mail draft: the addressee's address (may be empty: the mail program asks), subject and
// body in plain text, lines separated by "\n".
struct MailDraft {
    std::string to;
    std::string subject;
    std::string body;
    bool operator==(const MailDraft&) const = default;
};

// The request note as a message to our speaker; an empty draft (empty subject) when the slot
// holds no speaker.
MailDraft requestNoteMail(const data::CZvDoc& doc, RequestNoteChoice choice);
// The letter as a message to the invited speaker; an empty draft when the letter would be an
// empty page.
MailDraft invitationMail(const data::CZvDoc& doc, unsigned week);

// When the letter shown has nobody to write to, and when no mail program takes the draft.
inline constexpr std::string_view kNoMailDraftMessage =
    "Für dieses Schreiben gibt es keinen Empfänger.";
inline constexpr std::string_view kMailProgramMissingMessage =
    "Das E-Mail-Programm konnte nicht geöffnet werden.";

// The draft of the letter the view shows (report 5 or 6 with its parameters); an empty draft
// for any other report.
MailDraft mailDraftOfReport(const data::CZvDoc& doc, int report, std::uint16_t startWeek,
                            std::uint16_t selection);

// The draft as a mailto: address (RFC 6068): the address, then "?subject=" and "&body=", each
// percent-encoded as UTF-8, line breaks as %0D%0A.
std::string mailtoUrl(const MailDraft& draft);

} // namespace zelvo::reports
