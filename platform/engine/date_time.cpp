/*
 * Implements date arithmetic on tick counts, the text forms of spans and date-times, and the clock
 * behind Now. Two inverse helpers convert between civil dates and day numbers; a DateTime stores
 * only ticks and a kind, so its calendar accessors repeat that conversion on each call. Small
 * checking helpers turn overflow and out-of-range values into exceptions before a result is
 * stored. One shared ClockState decides whether the time is the system's, shifted or pinned, and
 * which zone offset applies.
 */
#include "platform/engine/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace ly {
namespace {

constexpr std::int64_t kMaxTicks = DateTime::MaxTicks;

// Days since 0001-01-01 for a proleptic Gregorian date (year >= 1).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Days before each month in a common year. The month is used as an index, so it must already
    // be known to be 1 to 12.
    static const int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t y = year - 1;
    // Leap days are counted over the completed years only; the current year's own is added below
    // from March on. For 2000-03-01: 1999 * 365 + 499 - 19 + 4 + 59 + 0 = 730178, plus 1 for the
    // leap day gives 730179.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kCumulative[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day, dayOfYear;
};

Civil CivilFromDays(std::int64_t days) {
    // Peel off 400-, 100-, 4- and 1-year cycles.
    std::int64_t n400 = days / 146097;
    days %= 146097;
    // A 400-year cycle has one day more than four centuries (146097 = 4 * 36524 + 1), so its last
    // day would divide to 4. The clamp keeps that 31 December in the fourth century.
    std::int64_t n100 = std::min<std::int64_t>(days / 36524, 3);
    days -= n100 * 36524;
    // No clamp is needed here: at most 36524 days remain, and 36524 / 1461 is 24.
    std::int64_t n4 = days / 1461;
    days %= 1461;
    // The same clamp as for centuries: 1461 = 4 * 365 + 1, so the last day of a leap year would
    // otherwise start a fifth year.
    std::int64_t n1 = std::min<std::int64_t>(days / 365, 3);
    days -= n1 * 365;
    int year = int(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int dayOfYear = int(days) + 1;
    int month = 1;
    // Each step removes one whole month, leaving the zero-based day within the month reached.
    while (month < 12 && days >= DateTime::DaysInMonth(year, month))
        days -= DateTime::DaysInMonth(year, month++);
    return {year, month, int(days) + 1, dayOfYear};
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("date-time out of range");
    return ticks;
}

std::int64_t AddChecked(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    // The builtin reports the overflow, whereas a plain signed addition that overflowed would be
    // undefined behaviour.
    if (__builtin_add_overflow(a, b, &result)) throw std::out_of_range("tick count overflow");
    return result;
}

std::int64_t RoundToTicks(double value, std::int64_t scale) {
    // Halves round away from zero. The range test below is written negated so that NaN, which
    // fails both comparisons, is rejected too.
    double ticks = std::round(value * double(scale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks > -9223372036854775808.0 && ticks < 9223372036854775808.0))
        throw std::out_of_range("time value out of range");
    return std::int64_t(ticks);
}

std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("time of day out of range");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t DateTicks(int year, int month, int day) {
    // The year and month are tested first because DaysInMonth has no valid answer for them
    // otherwise.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("date out of range");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

// Parses exactly `count` decimal digits at text[pos].
std::optional<int> Digits(const std::string& text, std::size_t pos, int count) {
    // Text that is too short yields nothing, so the parsers may ask for a field beyond the end and
    // check the results afterwards.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Fraction digits after a '.', up to seven, scaled to ticks; advances pos.
// An optional ".fffffff" at `pos`: 0 when there is none, nothing when it is malformed.
std::optional<std::int64_t> OptionalFractionTicks(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '.') return 0;
    ++pos;
    std::int64_t ticks = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // An eighth digit would be finer than a tick, so it makes the text malformed instead of
        // being rounded.
        if (++digits > 7) return std::nullopt;
        ticks = ticks * 10 + (text[pos++] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Pads to seven places: ".5" is read as 5 and becomes 5000000 ticks, half a second.
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
}

std::string FormatFraction(std::int64_t ticksOfSecond) {
    char buffer[16];
    // The zero padding keeps the place value: 1234 ticks print as ".0001234". The argument must be
    // below one second for the width to stay at seven digits.
    std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(ticksOfSecond));
    return buffer;
}

// pinnedUtcTicks counts only while pinned is set, and shiftTicks only while it is not. An empty
// localOffset means the system zone.
struct ClockState {
    bool pinned = false;
    std::int64_t pinnedUtcTicks = 0;
    std::int64_t shiftTicks = 0;
    std::optional<TimeSpan> localOffset;
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

std::int64_t SystemUtcTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The ratio describes 100-ns units; anything finer that the system clock supplies is cut off.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    return DateTime::UnixEpochTicks + ticks.count();
}

TimeSpan SystemOffsetAt(std::int64_t utcTicks) {
    std::time_t seconds = std::time_t((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // If the system cannot convert the instant, local time is taken to equal UTC.
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

}  // namespace

// TimeSpan

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(RoundToTicks(value, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(RoundToTicks(value, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(RoundToTicks(value, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(RoundToTicks(value, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(RoundToTicks(value, TicksPerDay)); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(AddChecked(_ticks, other._ticks)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw std::out_of_range("tick count overflow");
    return TimeSpan(result);
}
// Going through the checked subtraction makes the lowest span throw, since its positive
// counterpart does not fit in 64 bits.
TimeSpan TimeSpan::operator-() const { return TimeSpan() - *this; }

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that the most negative span prints too.
    std::uint64_t magnitude = _ticks < 0 ? 0 - std::uint64_t(_ticks) : std::uint64_t(_ticks);
    // A span of 90061 seconds splits into 1 day and a rest of 3661 seconds, printed as
    // "1.01:01:01". The day part is left out when it is zero, and so is the fraction.
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", int(rest / TicksPerHour),
                  int(rest / TicksPerMinute % 60), int(rest / TicksPerSecond % 60));
    std::string text = _ticks < 0 ? "-" : "";
    if (days) text += std::to_string(days) + ".";
    text += buffer;
    if (rest % TicksPerSecond) text += FormatFraction(std::int64_t(rest % TicksPerSecond));
    return text;
}

TimeSpan TimeSpan::Parse(const std::string& text) {
    // It always throws; the declared return type just lets the parser write "return fail()".
    auto fail = [&]() -> TimeSpan { throw std::invalid_argument("not a time span: " + text); };
    std::size_t pos = 0;
    bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    std::uint64_t days = 0;
    std::size_t dot = text.find('.', pos), colon = text.find(':', pos);
    // A dot before the first colon ends the day part, while a later one starts the fraction. In
    // "1.02:03:04.5" the first dot is at 1 and the first colon at 4, so 1 is the day count.
    if (dot != std::string::npos && dot < colon) {
        // At least one day digit is required, and the limit of eight keeps the accumulation far
        // from overflow.
        if (dot == pos || dot - pos > 8) return fail();
        for (; pos < dot; ++pos) {
            if (text[pos] < '0' || text[pos] > '9') return fail();
            days = days * 10 + std::uint64_t(text[pos] - '0');
        }
        ++pos;
    }
    auto hours = Digits(text, pos, 2), minutes = Digits(text, pos + 3, 2), seconds = Digits(text, pos + 6, 2);
    // The digit results are tested first: once the seconds exist, the text reaches at least pos +
    // 8 and both separators can be indexed.
    if (!hours || !minutes || !seconds || text[pos + 2] != ':' || text[pos + 5] != ':' || *hours > 23 ||
        *minutes > 59 || *seconds > 59)
        return fail();
    pos += 8;
    auto fractionTicks = OptionalFractionTicks(text, pos);
    if (!fractionTicks) return fail();
    const std::int64_t fraction = *fractionTicks;
    // Trailing characters after a complete span make the whole text invalid.
    if (pos != text.size()) return fail();
    // Ten million days is beyond any span; the check keeps the multiplication in range.
    if (days > 10'675'199) return fail();
    std::int64_t magnitude = std::int64_t(days) * TicksPerDay + *hours * TicksPerHour +
                             *minutes * TicksPerMinute + *seconds * TicksPerSecond + fraction;
    return TimeSpan(negative ? -magnitude : magnitude);
}

// DateTime

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), _kind(kind) {}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    // An enum can hold a number cast from elsewhere, so the kind is checked as well as the ticks.
    if (int(kind) < 0 || int(kind) > 2) throw std::out_of_range("date-time kind out of range");
    DateTime value;
    value._ticks = CheckedTicks(ticks);
    value._kind = kind;
    return value;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return DeviceClock::UtcNow(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Stored ticks are never negative, so the division gives the whole days since 0001-01-01 that
// CivilFromDays expects.
int DateTime::Year() const { return CivilFromDays(_ticks / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(_ticks / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(_ticks / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const { return CivilFromDays(_ticks / TimeSpan::TicksPerDay).dayOfYear; }
// 0001-01-01 was a Monday.
ly::DayOfWeek DateTime::DayOfWeek() const { return ly::DayOfWeek((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

// The double forms below all end here, so they share its overflow and range checks and keep the
// kind.
DateTime DateTime::AddTicks(std::int64_t ticks) const { return FromTicks(AddChecked(_ticks, ticks), _kind); }
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundToTicks(value, TimeSpan::TicksPerDay));
}
DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t result;
    // Subtracting directly avoids negating the span, which is impossible for the lowest one.
    if (__builtin_sub_overflow(_ticks, span.Ticks(), &result)) throw std::out_of_range("tick count overflow");
    return FromTicks(result, _kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The zone offset is known per UTC instant: take it at the instant this wall time would be under
    // the offset in force at the wall time read as UTC (right except within an hour of a change).
    DateTime wall = FromTicks(_ticks, DateTimeKind::Utc);
    // With a fixed offset of +2 h, a wall time of 12:00 first gives 10:00 as the likely UTC
    // instant. The offset looked up there is the one subtracted, so the result is 10:00 UTC.
    TimeSpan offset = DeviceClock::LocalOffsetAt(wall - DeviceClock::LocalOffsetAt(wall));
    return wall - offset;
}

DateTime DateTime::ToLocalTime() const {
    // Only local times return unchanged. An unspecified time is read as UTC here, whereas
    // ToUniversalTime reads it as local.
    if (_kind == DateTimeKind::Local) return *this;
    DateTime utc = FromTicks(_ticks, DateTimeKind::Utc);
    return FromTicks((utc + DeviceClock::LocalOffsetAt(utc)).Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToRoundTripString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    std::string text = buffer + FormatFraction(_ticks % TimeSpan::TicksPerSecond);
    if (_kind == DateTimeKind::Utc) return text + "Z";
    if (_kind == DateTimeKind::Local) {
        // The offset is looked up at the instant this local time stands for, then cut to whole
        // minutes.
        std::int64_t offsetMinutes =
            DeviceClock::LocalOffsetAt(ToUniversalTime()).Ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed separately because -30 minutes divided by 60 is 0 and would lose it;
        // this way it prints as "-00:30".
        std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                      int(magnitude / 60), int(magnitude % 60));
        text += buffer;
    }
    return text;
}

DateTime DateTime::ParseRoundTrip(const std::string& text) {
    auto fail = [&]() -> DateTime { throw std::invalid_argument("not a round-trip date-time: " + text); };
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The fields sit at fixed columns. If the seconds were read, the text has at least 19
    // characters, so the separator positions exist.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return fail();
    std::size_t pos = 19;
    auto fractionTicks = OptionalFractionTicks(text, pos);
    if (!fractionTicks) return fail();
    const std::int64_t fraction = *fractionTicks;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = DateTimeKind::Utc;
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        // The offset is checked for its shape and then dropped: it marks the time as local but
        // does not move the ticks.
        auto offsetHours = Digits(text, pos + 1, 2), offsetMinutes = Digits(text, pos + 4, 2);
        if (!offsetHours || !offsetMinutes || text[pos + 3] != ':') return fail();
        kind = DateTimeKind::Local;
        pos += 6;
    }
    // Text left over after the fraction and the suffix is rejected.
    if (pos != text.size()) return fail();
    try {
        // Digits accepts values such as month 13; the constructor rejects them. Its range error is
        // turned into the parse error, so callers see one exception type for bad text.
        return DateTime(*year, *month, *day, *hour, *minute, *second, kind).AddTicks(fraction);
    } catch (const std::out_of_range&) {
        return fail();
    }
}

// DeviceClock

DateTime DeviceClock::UtcNow() {
    const ClockState& clock = Clock();
    // A pinned clock stands still and ignores the shift, although a shift made earlier stays
    // stored.
    std::int64_t ticks = clock.pinned ? clock.pinnedUtcTicks : SystemUtcTicks() + clock.shiftTicks;
    return DateTime::FromTicks(ticks, DateTimeKind::Utc);
}

TimeSpan DeviceClock::LocalOffsetAt(DateTime utc) {
    const ClockState& clock = Clock();
    // A chosen offset applies to every instant, so it has no daylight-saving changes; the system
    // zone is asked per instant.
    return clock.localOffset ? *clock.localOffset : SystemOffsetAt(utc.Ticks());
}

void DeviceClock::SetUtcNow(DateTime utc) {
    Clock().pinned = true;
    // A time that is not UTC is converted with the offset in force now, so a test that passes a
    // local time must call SetLocalOffset first.
    Clock().pinnedUtcTicks = utc.ToUniversalTime().Ticks();
}

void DeviceClock::Advance(TimeSpan span) {
    ClockState& clock = Clock();
    // A pinned time is range-checked as it moves. A running clock only accumulates the shift, and
    // the resulting date is checked when UtcNow builds it.
    if (clock.pinned)
        clock.pinnedUtcTicks = CheckedTicks(AddChecked(clock.pinnedUtcTicks, span.Ticks()));
    else
        clock.shiftTicks = AddChecked(clock.shiftTicks, span.Ticks());
}

void DeviceClock::SetLocalOffset(TimeSpan offset) { Clock().localOffset = offset; }

// Drops the pin, the shift and the chosen offset together. The state is shared by the whole
// process, so a test's settings last until this is called.
void DeviceClock::UseSystemClock() { Clock() = ClockState(); }

}  // namespace ly
