// The automatic choice of chairman, reader and host for one week.
#include "planning/duty_rotation.hpp"

#include <gtest/gtest.h>

#include "data/records.hpp"
#include "planning/planning_rules.hpp"
#include "planning_fixture.hpp"
#include "rotation_support.hpp"
#include "support/case_name.hpp"

namespace zelvo::planning {
namespace {

using testing::kAndreas;
using testing::kJuergen;
using testing::kStefan;

class DutyRotationTest : public ::testing::Test {
protected:
    DutyRotationTest() {
        testing::giveDuties(doc(), {kStefan, kJuergen, kAndreas},
                            data::kDutyChairman | data::kDutyReader);
    }
    data::CZvDoc& doc() { return p.doc(); }
    unsigned w() const { return p.current() + 4; }

    testing::PlanningDoc p;
};

// A, B and C in list order (Groß, Müller, Weiß): A served three weeks ago, B ten, C never.
TEST_F(DutyRotationTest, WhoNeverServedComesFirstThenWhoWaitedLongest) {
    p.week(w() - 3).chairman = kStefan;
    p.week(w() - 10).chairman = kJuergen;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kAndreas);

    p.unavailable(kAndreas, w());
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kJuergen);

    // Only the chairman field counts for the chairman: B as reader last week changes nothing.
    p.week(w() - 1).reader = kJuergen;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kJuergen);
}

TEST_F(DutyRotationTest, WhenNobodyServedTheListOrderDecides) {
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kStefan);
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Reader, w()), kStefan);
}

TEST_F(DutyRotationTest, TheBrotherWhoseLatestServiceIsEarliestIsChosen) {
    p.week(w() - 2).chairman = kJuergen;
    p.week(w() - 1).chairman = kAndreas;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kStefan);
    p.week(w() - 3).chairman = kStefan;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kStefan);
    p.week(w() - 3).chairman = 0;
    p.week(w() - 5).chairman = kJuergen;
    p.week(w() - 2).chairman = kStefan;
    // Müller's latest is now w-5, the earliest of the three.
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), kJuergen);
}

// The week's other duties keep a brother out, whatever their kind.
struct OtherDutyCase {
    const char* name;
    void (*place)(data::WeekRecord&, std::uint16_t);
    RotationDuty duty;
};

class DutyRotationOtherDutyTest : public DutyRotationTest,
                                  public ::testing::WithParamInterface<OtherDutyCase> {};

TEST_P(DutyRotationOtherDutyTest, ABrotherWithAnotherDutyThatWeekIsPassedOver) {
    // Groß would be first in list order.
    GetParam().place(p.week(w()), kStefan);
    EXPECT_EQ(automaticChoice(doc(), GetParam().duty, w()), kJuergen);
}

INSTANTIATE_TEST_SUITE_P(
    Duties, DutyRotationOtherDutyTest,
    ::testing::Values(OtherDutyCase{"IncomingSpeakerAsChairman",
                                    [](data::WeekRecord& r, std::uint16_t k) { r.speaker = k; },
                                    RotationDuty::Chairman},
                      OtherDutyCase{"ReaderAsChairman",
                                    [](data::WeekRecord& r, std::uint16_t k) { r.reader = k; },
                                    RotationDuty::Chairman},
                      OtherDutyCase{
                          "OutgoingSpeakerAsChairman",
                          [](data::WeekRecord& r, std::uint16_t k) { r.outSpeaker[3] = k; },
                          RotationDuty::Chairman},
                      OtherDutyCase{"ChairmanAsReader",
                                    [](data::WeekRecord& r, std::uint16_t k) { r.chairman = k; },
                                    RotationDuty::Reader},
                      OtherDutyCase{"IncomingSpeakerAsReader",
                                    [](data::WeekRecord& r, std::uint16_t k) { r.speaker = k; },
                                    RotationDuty::Reader}),
    testing::CaseName());

TEST_F(DutyRotationTest, OnlyBrothersWithTheDutyBitWhoAreNotSuspended) {
    testing::PlanningDoc q;
    testing::giveDuties(q.doc(), {kJuergen}, data::kDutyChairman);
    testing::giveDuties(q.doc(), {kAndreas}, data::kDutyReader);
    const unsigned week = q.current();
    EXPECT_EQ(automaticChoice(q.doc(), RotationDuty::Chairman, week), kJuergen);
    EXPECT_EQ(automaticChoice(q.doc(), RotationDuty::Reader, week), kAndreas);

    q.doc().brothers().at(q.doc().brothers().findByKey(kJuergen)).flags |= data::kBrotherSuspended;
    EXPECT_EQ(automaticChoice(q.doc(), RotationDuty::Chairman, week), 0);
}

struct SpecialWeekCase {
    const char* name;
    std::uint16_t flags;
    bool chairman;
    bool reader;
    bool host;
};

class DutyRotationSpecialWeekTest : public DutyRotationTest,
                                    public ::testing::WithParamInterface<SpecialWeekCase> {};

TEST_P(DutyRotationSpecialWeekTest, SpecialWeeksPermitOnlyWhatTheirBitsAllow) {
    const SpecialWeekCase& c = GetParam();
    p.week(w()).flags = c.flags;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()) != 0, c.chairman);
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Reader, w()) != 0, c.reader);
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Host, w()) != 0, c.host);
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, DutyRotationSpecialWeekTest,
    ::testing::Values(
        SpecialWeekCase{"Ordinary", 0, true, true, true},
        SpecialWeekCase{"Convention", data::kWeekConvention | 0x70, false, false, false},
        SpecialWeekCase{"ServiceWeek", data::kWeekServiceWeek, false, false, false},
        SpecialWeekCase{"ServiceWeekWithChairman",
                        data::kWeekServiceWeek | data::kWeekChairmanPlanned, true, false, false},
        SpecialWeekCase{"OtherEventWithReader", data::kWeekOtherEvent | data::kWeekReaderPlanned,
                        false, true, false},
        SpecialWeekCase{"OtherEventWithHost", data::kWeekOtherEvent | data::kWeekHospitalityPlanned,
                        false, false, true}),
    testing::CaseName());

TEST_F(DutyRotationTest, AHostWhoseNameStartsWithTildeIsNeverChosen) {
    const std::uint16_t hidden = testing::addHost(p, "~Müller");
    ASSERT_NE(hidden, 0);
    const std::uint16_t other = testing::addHost(p, "Zander");
    // Becker served last week and Zander never: Zander; with Zander gone, Becker again,
    // although "~Müller" never served.
    p.week(w() - 1).host = testing::kHost;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Host, w()), other);
    p.week(w() - 2).host = other;
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Host, w()), other);
    p.week(w() - 2).host = 0;
    doc().hosts().remove(static_cast<std::size_t>(doc().hosts().findByKey(other) - 1));
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Host, w()), testing::kHost);
}

TEST_F(DutyRotationTest, HostsNeedNoAvailabilityAndNoFreeWeek) {
    // A host key that equals a brother key with marks and duties is still a host.
    p.unavailable(testing::kHost, w());
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Host, w()), testing::kHost);
}

TEST_F(DutyRotationTest, NoCandidateMeansNobody) {
    for (const std::uint16_t key : {kStefan, kJuergen, kAndreas}) {
        p.unavailable(key, w());
    }
    EXPECT_EQ(automaticChoice(doc(), RotationDuty::Chairman, w()), 0);
    testing::PlanningDoc empty;
    EXPECT_EQ(automaticChoice(empty.doc(), RotationDuty::Reader, empty.current()), 0);
}

} // namespace
} // namespace zelvo::planning
