/*
 * Checks DateTime and TimeSpan arithmetic, conversion between kinds, the settable DeviceClock and
 * the round-trip text. The clock and its local offset are shared by the whole process, so each
 * test that changes them first creates a DeviceClockReset. DateTime equality looks at ticks alone,
 * which lets expected values be written without a kind; where the kind matters, it is checked
 * separately.
 */
#include "platform/engine/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ly {
namespace {

// Works from its destructor, so the system clock also comes back when a test is left early by an
// exception.
struct DeviceClockReset {
    ~DeviceClockReset() { DeviceClock::UseSystemClock(); }
};

TEST(DateTimeTest, CalendarFieldsAndArithmeticOverLeapDaysAndYearEnds) {
    // One hour after 23:30 on 28 February 2024 is 00:30 on the 29th, and two days after it is 1
    // March, since the leap day takes one of them.
    const DateTime leap(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(leap.AddHours(1).Day(), 29);
    EXPECT_EQ(leap.AddDays(1).Month(), 2);
    EXPECT_EQ(leap.AddDays(2).Month(), 3);
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 12, 23).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 and 2100 are not.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);

    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // February 2026 has 28 days, so the gap is 6 + 24 + 6 = 36 hours. Days and Hours split that
    // into 1 and 12, while TotalHours gives it whole.
    const TimeSpan gap = DateTime(2026, 3, 1, 6, 0, 0) - DateTime(2026, 2, 27, 18, 0, 0);
    EXPECT_EQ(gap.Days(), 1);
    EXPECT_EQ(gap.Hours(), 12);
    EXPECT_DOUBLE_EQ(gap.TotalHours(), 36);
    EXPECT_EQ((-gap).Hours(), -12) << "components carry the span's sign";
    // A tick is 100 ns, so this is half a tick and must round up to 1, not be cut to 0.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1) << "doubles round to the nearest tick";
    EXPECT_EQ(DateTime(2026, 1, 1, 10, 0, 0).Date(), DateTime(2026, 1, 1));
}

TEST(DateTimeTest, KindsConvertThroughTheDeviceOffsetAndCompareByTicksOnly) {
    DeviceClockReset reset;
    // With +7 hours, 20:00 UTC becomes 03:00 on the next day, so the conversion has to carry into
    // the date.
    DeviceClock::SetLocalOffset(TimeSpan::FromHours(7));
    const DateTime utc(2026, 5, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2026, 5, 2, 3, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Unspecified counts as local on the way to UTC, and a UTC time stays put.
    EXPECT_EQ(DateTime(2026, 5, 2, 3, 0, 0).ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local), utc) << "same ticks, another kind";
}

TEST(DateTimeTest, DeviceClockCanBeSetAndMovedByTests) {
    DeviceClockReset reset;
    DeviceClock::SetLocalOffset(TimeSpan::FromHours(-3));
    // 01:00 UTC less 3 hours is 22:00 on the day before. The UTC and local dates differ, which
    // shows that Today follows local time.
    DeviceClock::SetUtcNow(DateTime(2026, 12, 24, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 24, 1, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 23, 22, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 23));
    DeviceClock::Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 24)) << "local midnight passed";
}

TEST(DateTimeTest, RoundTripTextKeepsTicksAndKind) {
    DeviceClockReset reset;
    // 330 minutes is 5:30, so the "+05:30" suffix below also proves the minutes of an offset.
    DeviceClock::SetLocalOffset(TimeSpan::FromMinutes(330));
    const DateTime cases[] = {
        DateTime::FromTicks(DateTime(2026, 7, 4, 12, 34, 56).Ticks() + 1234567, DateTimeKind::Utc),
        DateTime(2026, 7, 4, 12, 34, 56, DateTimeKind::Local),
        DateTime(1, 1, 1),
        DateTime::MaxValue(),
    };
    for (const DateTime& value : cases) {
        const DateTime back = DateTime::ParseRoundTrip(value.ToRoundTripString());
        EXPECT_EQ(back.Ticks(), value.Ticks()) << value.ToRoundTripString();
        EXPECT_EQ(back.Kind(), value.Kind()) << value.ToRoundTripString();
    }
    EXPECT_EQ(cases[0].ToRoundTripString(), "2026-07-04T12:34:56.1234567Z");
    EXPECT_EQ(cases[1].ToRoundTripString(), "2026-07-04T12:34:56.0000000+05:30");
    // In turn: no time part, a point without digits, month 13, and eight fraction digits where
    // ticks fill seven.
    for (const char* bad :
         {"2026-07-04", "2026-07-04T12:34:56.", "2026-13-04T12:34:56", "2026-07-04T12:34:56.12345678"})
        EXPECT_THROW(DateTime::ParseRoundTrip(bad), std::invalid_argument) << bad;

    // Puts a sign, whole days and a part finer than a millisecond into one span, so losing one of
    // them in the text fails the comparison.
    const TimeSpan span = -(TimeSpan::FromDays(2) + TimeSpan::FromMilliseconds(1.5));
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
}

}  // namespace
}  // namespace ly
