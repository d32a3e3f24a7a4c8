/*
 * Checks the planning rules against weeks laid straight into the week table of a PlanningDoc: the
 * status of a week, availability, double duties, the markers and colours, and what special weeks
 * permit. The table-driven cases carry a function that fills the record, and the test then asks
 * the rule about that week. Name markers and summary marks both rest on unavailability and on a
 * second duty in the same week, and unavailability wins where both hold. A new case should
 * therefore leave out other conflicts that could hide the one it is about.
 */
#include "planning/planning_rules.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "planning_fixture.hpp"

namespace zelvo::planning {
namespace {

using data::WeekRecord;
using testing::kAndreas;
using testing::kHost;
using testing::kJuergen;
using testing::kKlaus;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;
using testing::PlanningFolder;

// A planned week: the visiting speaker with his talk, chairman, host and reader set.
void complete(WeekRecord& w) {
    // Klaus, Jürgen and Stefan get one duty each, so the week starts without a double duty.
    // Andreas stays free and can be sent out as a speaker without causing a clash.
    w.speaker = kKlaus;
    w.talk = 19;
    w.congregation = kVisitingCongregation;
    w.chairman = kJuergen;
    w.host = kHost;
    w.reader = kStefan;
    // With 0 here the same week would be kStatusUnconfirmed instead of kStatusReserved.
    w.confirmed = 1;
}

// Fills one outgoing slot. The defaults supply a talk and a destination, so a case that wants an
// incomplete entry passes 0 for one of them.
void outgoing(WeekRecord& w, std::size_t slot, std::uint16_t key, std::uint16_t talk = 12,
              std::uint16_t congregation = kVisitingCongregation) {
    w.outSpeaker[slot] = key;
    w.outTalk[slot] = talk;
    w.outCongregation[slot] = congregation;
}

// One week to classify. Besides the record, plan receives the document and the week index, because
// unavailability is kept in the document and not in the week record.
struct StatusCase {
    const char* name;
    std::function<void(WeekRecord&, PlanningDoc&, unsigned k)> plan;
    int status;
    // By default hospitality and readers are both planned, so a missing host or reader counts as a
    // gap unless the case switches them off.
    PlanningFolder folder = {};
};

class WeekStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(WeekStatusTest, ClassifiesTheWeek) {
    const StatusCase& c = GetParam();
    PlanningDoc p(c.folder);
    const unsigned k = p.current() + 3;
    // The plan changes the record in the table through a reference, so no store() is needed before
    // the status is asked for.
    c.plan(p.week(k), p, k);
    EXPECT_EQ(weekStatus(p.doc(), k), c.status);
}

using D = data::WeekRecord;
const auto kNothing = [](D&, PlanningDoc&, unsigned) {};

INSTANTIATE_TEST_SUITE_P(PlanningRules, WeekStatusTest,
                         ::
                             testing::Values(StatusCase{"Empty", kNothing, kStatusEmpty},
                                             StatusCase{"OnlyVisitingCongregation",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // A congregation without a speaker does not count as
                                                            // planning yet, whereas a host alone, in the next
                                                            // case, does.
                                                            w.congregation = kVisitingCongregation;
                                                        },
                                                        kStatusEmpty},
                                             StatusCase{"OnlyHost",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            w.host = kHost;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{"ConventionAlone",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // 0x02 marks a convention. No duty is expected in
                                                            // such a week, so it counts as reserved with nothing
                                                            // filled in.
                                                            w.flags = 0x03;
                                                        },
                                                        kStatusReserved},
                                             StatusCase{"ConventionWithOutgoingSpeaker",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            w.flags = 0x03;
                                                            // Jürgen has no second duty here. Sending a speaker
                                                            // out during a convention is a clash by itself.
                                                            outgoing(w, 0, kJuergen);
                                                        },
                                                        kStatusClash},
                                             StatusCase{"OtherEventWithOutgoingSpeaker",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // 0x08 marks another kind of event, and an outgoing
                                                            // speaker clashes with it just as with a convention.
                                                            w.flags = 0x09;
                                                            outgoing(w, 0, kJuergen);
                                                        },
                                                        kStatusClash},
                                             StatusCase{"OtherEventWithEverythingButOutgoing",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            // Confirmation plays no part in an event week:
                                                            // without the event flag these same fields would
                                                            // give kStatusUnconfirmed.
                                                            w.confirmed = 0;
                                                            w.flags = 0x09;
                                                        },
                                                        kStatusReserved},
                                             StatusCase{"ServiceWeekPlanningNothing",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // 0x04 marks a service week. None of the planning
                                                            // bits 0x10, 0x20 and 0x40 is set, so no home duty
                                                            // is expected and the week is reserved.
                                                            w.flags = 0x05;
                                                        },
                                                        kStatusReserved},
                                             StatusCase{"ServiceWeekWaitingForItsChairman",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // 0x10 says that this service week has a chairman.
                                                            // Nobody is entered yet, so the week is open.
                                                            w.flags = 0x05 | 0x10;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{"ServiceWeekWithItsChairman",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            w.flags = 0x05 | 0x10;
                                                            // The chairman is the one duty the flags ask for.
                                                            // Speaker, host and reader may stay empty, although
                                                            // the folder settings plan hosts and readers.
                                                            w.chairman = kJuergen;
                                                        },
                                                        kStatusReserved},
                                             StatusCase{"ServiceWeekWaitingForItsHost",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // 0x20 asks for a host as well, so the chairman who
                                                            // was enough in the case before now fills one of two
                                                            // duties.
                                                            w.flags = 0x05 | 0x10 | 0x20;
                                                            w.chairman = kJuergen;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{
                                                 "CompleteAndConfirmed",
                                                 [](D& w, PlanningDoc&, unsigned) { complete(w); },
                                                 kStatusReserved},
                                             StatusCase{"CompleteNotConfirmed",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            w.confirmed = 0;
                                                        },
                                                        kStatusUnconfirmed},
                                             StatusCase{"NoHostWhileHospitalityIsPlanned",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            // The gap counts because the settings plan
                                                            // hospitality; the case with both settings off
                                                            // accepts the same gap.
                                                            w.host = 0;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{"NoReaderWhileReadersArePlanned",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            w.reader = 0;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{"NoHostOrReaderWhenNeitherIsPlanned",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            // Host and reader are both missing, but the folder
                                                            // of this case plans neither, so the week is still
                                                            // complete.
                                                            w.host = 0;
                                                            w.reader = 0;
                                                        },
                                                        kStatusReserved,
                                                        PlanningFolder{false, false}},
                                             StatusCase{"NoChairman",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            w.chairman = 0;
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{"UnavailableVisitingSpeaker",
                                                        [](D& w, PlanningDoc& p, unsigned k) {
                                                            complete(w);
                                                            // The week is complete and confirmed, and the
                                                            // unavailable speaker still decides the status.
                                                            p.unavailable(kKlaus, k);
                                                        },
                                                        kStatusMissingSpeaker},
                                             StatusCase{"VisitingSpeakerIsAlsoChairman",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            // Klaus is already the visiting speaker, so this
                                                            // gives him two duties in the same week.
                                                            w.chairman = kKlaus;
                                                        },
                                                        kStatusClash},
                                             StatusCase{"UnavailableSpeakerInALaterOutgoingSlot",
                                                        [](D& w, PlanningDoc& p, unsigned k) {
                                                            complete(w);
                                                            outgoing(w, 0, kAndreas);
                                                            // Slots 1 and 2 stay empty, so the search must not
                                                            // stop at the first speaker or at the first free
                                                            // slot.
                                                            outgoing(w, 3, kStefan);
                                                            // Stefan is the reader after complete(). Moving that
                                                            // duty to Jürgen leaves the outgoing talk as his
                                                            // only one, so his unavailability is what the case
                                                            // shows.
                                                            w.reader = kJuergen;
                                                            p.unavailable(kStefan, k);
                                                        },
                                                        kStatusMissingSpeaker},
                                             StatusCase{"OutgoingSpeakerIsAlsoReader",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            complete(w);
                                                            // Stefan is also the reader set by complete(), so
                                                            // the outgoing talk is his second duty.
                                                            outgoing(w, 0, kStefan);
                                                        },
                                                        kStatusClash},
                                             StatusCase{"SameBrotherInTwoOutgoingSlotsIsNoClash",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            outgoing(w, 0, kAndreas);
                                                            // Two outgoing talks are the same kind of duty and
                                                            // do not count as a double duty. The home duties are
                                                            // still open, hence partly planned.
                                                            outgoing(w, 1, kAndreas);
                                                        },
                                                        kStatusPartlyPlanned},
                                             StatusCase{
                                                 "FirstOutgoingWithoutTalk",
                                                 [](D& w, PlanningDoc&, unsigned) {
                                                     complete(w);
                                                     // Talk 0 means that none is chosen. The unfinished
                                                     // outgoing entry decides the status even though the
                                                     // home duties are complete and confirmed.
                                                     outgoing(w, 0, kAndreas, 0);
                                                 },
                                                 kStatusOutgoingIncomplete},
                                             StatusCase{"FirstOutgoingWithoutDestination",
                                                        [](D& w, PlanningDoc&, unsigned) {
                                                            // The talk is 12 but the destination is 0. The home
                                                            // duties are empty too, and the unfinished outgoing
                                                            // entry comes before the partly planned status they
                                                            // would give.
                                                            outgoing(w, 0, kAndreas, 12, 0);
                                                        },
                                                        kStatusOutgoingIncomplete},
                                             StatusCase{"UnavailableChairmanDoesNotChangeTheStatus",
                                                        [](D& w, PlanningDoc& p, unsigned k) {
                                                            complete(w);
                                                            // The status looks at the availability of visiting
                                                            // and outgoing speakers. For a chairman,
                                                            // unavailability shows in the marker at his name
                                                            // instead.
                                                            p.unavailable(kJuergen, k);
                                                        },
                                                        kStatusReserved}),
                         [](const ::testing::TestParamInfo<StatusCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(PlanningRules, WeeksOutsideTheWindowAreEmpty) {
    PlanningDoc p;
    // One week before the first week held and one 1000 weeks after it. The table has no record for
    // either, and the answer must be the empty status rather than a failure.
    const unsigned before = p.doc().firstWeekHeld() - 1;
    EXPECT_EQ(weekStatus(p.doc(), before), kStatusEmpty);
    EXPECT_EQ(weekStatus(p.doc(), p.doc().firstWeekHeld() + 1000), kStatusEmpty);
}

TEST(PlanningRules, AvailabilityFollowsTheMarksOfTheWeek) {
    PlanningDoc p;
    const unsigned k = p.current() + 2;
    // The fixture records the week as index plus 1. Checking k + 1 as well catches a rule that
    // mixes up the two numberings.
    p.unavailable(kStefan, k);
    EXPECT_FALSE(available(p.doc(), kStefan, k));
    EXPECT_TRUE(available(p.doc(), kStefan, k + 1));
    EXPECT_TRUE(available(p.doc(), kJuergen, k));
    // Key 0 stands for nobody and counts as available, so an unfilled duty does not look like a
    // missing brother.
    EXPECT_TRUE(available(p.doc(), 0, k));
}

// kind is the duty on whose behalf the question is asked and is left out of the search. other is
// the expected answer, kNoDuty where no different duty is found.
struct DutyCase {
    const char* name;
    std::function<void(WeekRecord&)> plan;
    std::uint16_t key;
    int kind;
    int other;
};

class OtherDutyTest : public ::testing::TestWithParam<DutyCase> {};

TEST_P(OtherDutyTest, FindsTheFirstOtherDutyInOrder) {
    const DutyCase& c = GetParam();
    PlanningDoc p;
    const unsigned k = p.current();
    c.plan(p.week(k));
    EXPECT_EQ(otherDuty(p.doc(), c.key, k, c.kind), c.other);
}

INSTANTIATE_TEST_SUITE_P(
    PlanningRules, OtherDutyTest,
    ::testing::Values(DutyCase{"OutgoingBeforeIncoming",
                               [](WeekRecord& w) {
                                   w.speaker = kKlaus;
                                   // Slot 4 makes the search go beyond the first outgoing slot.
                                   // kNoDuty leaves no kind out, so the answer shows which of the
                                   // two duties is looked at first.
                                   outgoing(w, 4, kKlaus);
                               },
                               kKlaus, kNoDuty, kOutgoingSpeaker},
                      DutyCase{"OwnKindIsSkipped",
                               [](WeekRecord& w) {
                                   w.speaker = kKlaus;
                                   // The same week as above, but with the outgoing kind left out,
                                   // so the search goes on to the visiting speaker.
                                   outgoing(w, 4, kKlaus);
                               },
                               kKlaus, kOutgoingSpeaker, kIncomingSpeaker},
                      DutyCase{"ChairmanBeforeReader",
                               [](WeekRecord& w) {
                                   w.chairman = kJuergen;
                                   // Jürgen is no visiting speaker this week, so leaving that kind
                                   // out removes nothing and the order between chairman and reader
                                   // decides.
                                   w.reader = kJuergen;
                               },
                               kJuergen, kIncomingSpeaker, kChairman},
                      DutyCase{"ReaderWhenChairmanAsks",
                               [](WeekRecord& w) {
                                   w.chairman = kJuergen;
                                   // The chairman's duty is the one left out here, so the reader's
                                   // duty remains.
                                   w.reader = kJuergen;
                               },
                               kJuergen, kChairman, kReader},
                      DutyCase{"OnlyDutyIsTheOwnKind", [](WeekRecord& w) { w.chairman = kJuergen; },
                               kJuergen, kChairman, kNoDuty},
                      DutyCase{"TwoOutgoingSlots",
                               [](WeekRecord& w) {
                                   outgoing(w, 0, kAndreas);
                                   // The whole kind is left out, not a single slot, so the second
                                   // outgoing talk is not reported as another duty.
                                   outgoing(w, 5, kAndreas);
                               },
                               kAndreas, kOutgoingSpeaker, kNoDuty},
                      DutyCase{"KeyZeroNeverHasADuty", [](WeekRecord& w) { w.chairman = 0; }, 0,
                               kNoDuty, kNoDuty}),
    [](const ::testing::TestParamInfo<DutyCase>& c) { return std::string(c.param.name); });

TEST(PlanningRules, BrotherWithTwoDutiesIsMarkedOnBothPagesAndClashes) {
    PlanningDoc p;
    const unsigned k = p.current() + 1;
    complete(p.week(k));
    // Klaus stays the visiting speaker from complete(). Each of the two kinds therefore finds the
    // other one, and the marker appears whichever page asks.
    p.week(k).chairman = kKlaus;
    EXPECT_EQ(nameMarker(p.doc(), kKlaus, k, kIncomingSpeaker), "# ");
    EXPECT_EQ(nameMarker(p.doc(), kKlaus, k, kChairman), "# ");
    EXPECT_EQ(weekStatus(p.doc(), k), kStatusClash);
}

TEST(PlanningRules, UnavailableWinsOverDoubleBookedInTheMarker) {
    PlanningDoc p;
    const unsigned k = p.current() + 1;
    complete(p.week(k));
    // Jürgen is now chairman and reader, which gives the double-duty marker. Once he is
    // unavailable the same question returns the other marker, as just one is shown at a time.
    p.week(k).reader = kJuergen;
    EXPECT_EQ(nameMarker(p.doc(), kJuergen, k, kChairman), "# ");
    p.unavailable(kJuergen, k);
    EXPECT_EQ(nameMarker(p.doc(), kJuergen, k, kChairman), "* ");
    // Stefan is the reader in week k, but week k + 1 is untouched, so no marker is due there.
    EXPECT_EQ(nameMarker(p.doc(), kStefan, k + 1, kChairman), "");
    EXPECT_EQ(nameMarker(p.doc(), 0, k, kChairman), "");
}

TEST(PlanningRules, SummaryMarksOfTheCells) {
    PlanningDoc p;
    data::CZvDoc& doc = p.doc();
    const unsigned k = p.current() + 4;
    WeekRecord& w = p.week(k);
    complete(w);
    // The reasons for a mark are added from the weakest to the strongest: not confirmed, then
    // clash, then unavailable. The earlier ones stay in place, so each step shows which one wins.
    w.confirmed = 0;
    EXPECT_EQ(incomingSpeakerMark(doc, k), Mark::NotConfirmed);
    w.reader = kKlaus;
    EXPECT_EQ(incomingSpeakerMark(doc, k), Mark::Clash);
    p.unavailable(kKlaus, k);
    EXPECT_EQ(incomingSpeakerMark(doc, k), Mark::Unavailable);
    EXPECT_EQ(dutyMark(doc, kKlaus, k, kReader), Mark::Unavailable);
    EXPECT_EQ(dutyMark(doc, kJuergen, k, kChairman), Mark::None);
    EXPECT_EQ(dutyMark(doc, 0, k, kChairman), Mark::None);

    const unsigned e = k + 1;
    WeekRecord& event = p.week(e);
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::None);
    outgoing(event, 0, kAndreas);
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::None);
    event.flags = 0x03;
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::Clash);
    event.flags = 0x09;
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::Clash);
    // 0x01 alone does not make a week special, so the clash now has to come from Andreas being
    // chairman as well as outgoing speaker.
    event.flags = 0x01;
    event.chairman = kAndreas;
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::Clash);
    p.unavailable(kAndreas, e);
    EXPECT_EQ(outgoingSpeakerMark(doc, e), Mark::Unavailable);

    // An unmarked cell has no colour at all, so a caller must handle nullopt apart from the three
    // colours.
    EXPECT_EQ(markColour(Mark::None), std::nullopt);
    EXPECT_EQ(markColour(Mark::Unavailable), reports::rgb(255, 0, 0));
    EXPECT_EQ(markColour(Mark::NotConfirmed), reports::rgb(0, 0, 255));
    EXPECT_EQ(markColour(Mark::Clash), reports::rgb(200, 2, 200));
}

TEST(PlanningRules, DutyCountLooksAt55WeeksFromTheCurrentWeek) {
    PlanningDoc p;
    const unsigned c = p.current();
    // The week before the current one lies outside the window and adds nothing.
    p.week(c - 1).chairman = kJuergen;
    p.week(c).chairman = kJuergen;
    p.week(c + 10).reader = kJuergen;
    // Together with the reader's duty this makes two duties in week c + 10, which add one to the
    // count. Weeks c, c + 10 and c + 54 make 3.
    outgoing(p.week(c + 10), 0, kJuergen);
    p.week(c + 54).speaker = kJuergen;
    // The window runs from c to c + 54, so this is the first week past its end.
    p.week(c + 55).chairman = kJuergen;
    EXPECT_EQ(dutyCount(p.doc(), kJuergen), 3);
    EXPECT_EQ(dutyCount(p.doc(), kStefan), 0);
    EXPECT_EQ(dutyCount(p.doc(), 0), 0);
}

// A flags value with the expected answers. Permitted and needed are separate questions for the
// reader: 0x05 | 0x60 permits one without needing one.
struct FlagCase {
    std::uint16_t flags;
    bool chairman;
    bool host;
    bool reader;
    bool readerNeeded;
};

class WeekFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(WeekFlagTest, SpecialWeeksPermitOnlyWhatTheyPlan) {
    const FlagCase& c = GetParam();
    EXPECT_EQ(homeDutyPermitted(c.flags, HomeDuty::Chairman), c.chairman);
    EXPECT_EQ(homeDutyPermitted(c.flags, HomeDuty::Host), c.host);
    EXPECT_EQ(homeDutyPermitted(c.flags, HomeDuty::Reader), c.reader);
    EXPECT_EQ(readerNeeded(c.flags), c.readerNeeded);
}

// The bits 0x10, 0x20 and 0x40 plan chairman, host and reader, and they matter in service weeks
// and other events. For example, 0x09 | 0x30 permits chairman and host but no reader. With 0x09 |
// 0x40 the reader is both permitted and needed. The first two cases are ordinary weeks, which
// permit all three duties without planning bits.
INSTANTIATE_TEST_SUITE_P(PlanningRules, WeekFlagTest,
                         ::testing::Values(FlagCase{0x00, true, true, true, true},
                                           FlagCase{0x01, true, true, true, true},
                                           // A convention permits nothing, whatever is planned.
                                           FlagCase{0x03 | 0x70, false, false, false, false},
                                           FlagCase{0x05, false, false, false, false},
                                           FlagCase{0x05 | 0x10, true, false, false, false},
                                           FlagCase{0x05 | 0x60, false, true, true, false},
                                           FlagCase{0x09, false, false, false, false},
                                           FlagCase{0x09 | 0x40, false, false, true, true},
                                           FlagCase{0x09 | 0x30, true, true, false, false}),
                         [](const ::testing::TestParamInfo<FlagCase>& c) {
                             // gtest needs a distinct name for each case, and 0x03 | 0x70 becomes
                             // Flags73. Even a full 16-bit value takes 9 characters and the
                             // terminator, so it fits.
                             char name[16];
                             std::snprintf(name, sizeof name, "Flags%02X", c.param.flags);
                             return std::string(name);
                         });

TEST(PlanningRules, SpecialWeekBits) {
    EXPECT_TRUE(isConventionWeek(0x02));
    EXPECT_TRUE(isServiceWeek(0x04));
    EXPECT_TRUE(isOtherEventWeek(0x08));
    // Planning bits do not make a week special as long as 0x02, 0x04 and 0x08 are all clear.
    EXPECT_FALSE(isSpecialWeek(0x01 | 0x70));
    EXPECT_TRUE(isSpecialWeek(0x08));
}

TEST(PlanningRules, DutyNamesAndLegends) {
    EXPECT_EQ(dutyName(kIncomingSpeaker), "Redner");
    EXPECT_EQ(dutyName(kOutgoingSpeaker), "Redner außerhalb");
    EXPECT_EQ(dutyName(kChairman), "Vorsitzender");
    EXPECT_EQ(dutyName(kReader), "Leser");
    // The numbers 0 and 5 belong to no duty and give an empty text instead of a failure.
    EXPECT_EQ(dutyName(0), "");
    EXPECT_EQ(dutyName(5), "");
    EXPECT_EQ(unavailableLegend(MarkerPage::Incoming), "( * = Fehlender Redner ! )");
    EXPECT_EQ(unavailableLegend(MarkerPage::Outgoing), "( * = Fehlender Redner ! )");
    EXPECT_EQ(unavailableLegend(MarkerPage::Chairman), "* = Vorsitzender ist nicht verfügbar!");
    EXPECT_EQ(unavailableLegend(MarkerPage::Reader),
              "* = Angeforderter Redner ist nicht verfügbar!");
    EXPECT_EQ(clashLabelIdle(), "# Planungsfehler");
    EXPECT_EQ(clashLabelProblem(), "# Planungsproblem");
}

TEST(PlanningRules, ClashStateWatchReportsOnlyChanges) {
    ClashStateWatch watch;
    // A new watch starts without a clash, so the first rebuild without one is no change. The
    // result says whether the state changed, not what it is: going back to false returns true as
    // well.
    EXPECT_FALSE(watch.rebuilt(false));
    EXPECT_TRUE(watch.rebuilt(true));
    EXPECT_FALSE(watch.rebuilt(true));
    EXPECT_TRUE(watch.rebuilt(false));
    EXPECT_FALSE(watch.state());
}

} // namespace
} // namespace zelvo::planning
