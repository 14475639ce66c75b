#pragma once
// Calendar time as the game saves and compares it: DateTime is a count of 100-ns ticks since
// 0001-01-01 00:00 (proleptic Gregorian) with a kind; TimeSpan is a signed 64-bit tick count.
// Now()/UtcNow() read DeviceClock, which tests set and move instead of sleeping.
// Out-of-range results throw std::out_of_range; malformed text throws std::invalid_argument.

#include <compare>
#include <cstdint>
#include <string>

namespace ly {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // The double forms round to the nearest tick.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalDays() const { return double(_ticks) / TicksPerDay; }

    // Components carry the sign of the span, as the usual time-span type does.
    constexpr int Days() const { return int(_ticks / TicksPerDay); }
    constexpr int Hours() const { return int(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    // Reads the ToString form back (the day part and the fraction are optional).
    static TimeSpan Parse(const std::string& text);

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    std::int64_t _ticks = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    // Local time read from DeviceClock.
    static DateTime Now();
    static DateTime UtcNow();
    // Local midnight of today.
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    ly::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return FromTicks(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    // The double forms round to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return FromTicks(value._ticks, kind); }
    // Unspecified times are taken as local, as the usual date-time type does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    // Comparisons look at the ticks only, never at the kind.
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" for UTC or the device's offset (+hh:mm) for local.
    std::string ToRoundTripString() const;
    // Reads ToRoundTripString text back. A local time keeps its wall-clock ticks whatever offset it
    // was written with, as the binary save keeps them.
    static DateTime ParseRoundTrip(const std::string& text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// The clock DateTime::Now() and UtcNow() read. By default the system clock and zone; tests pin it,
// move it and choose the zone offset (local = UTC + offset).
class DeviceClock {
public:
    static DateTime UtcNow();
    // The local offset in force at a UTC instant.
    static TimeSpan LocalOffsetAt(DateTime utc);

    static void SetUtcNow(DateTime utc);
    static void Advance(TimeSpan span);
    static void SetLocalOffset(TimeSpan offset);
    static void UseSystemClock();
};

}  // namespace ly
