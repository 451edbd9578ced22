#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

namespace ks {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A reading of a clock: ticks of 100 ns since 0001-01-01 00:00:00, and which clock it was. Comparisons and
/// differences look at the ticks alone, so convert both sides to one kind first. Results stay within years 1 to 9999.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // the end of 9999-12-31

    /// The zero time, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind)
        : m_ticks(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks)), m_kind(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's own clock. Game rules use the corrected `ksi::App::timeUTC()` instead.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// The stored form: ticks in bits 0 to 61, the kind above them. A local time stores the ticks of its UTC instant.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    /// "Sun, 06 Nov 1994 08:49:37 GMT", as UTC.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    /// "2016-03-07T14:05:00.5+02:00", as UTC. Time, seconds and zone are optional; no zone means local time.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    /// "7 Mar 2016 14:05", whatever the device's language.
    std::string ToDisplayString() const;

    /// An unspecified time is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr std::int64_t ticks() const { return m_ticks; }
    constexpr DateTimeKind kind() const { return m_kind; }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TICKS_PER_DAY); }
    /// 00:00 of the same day.
    constexpr DateTime date() const { return *this - timeOfDay(); }

    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    constexpr DateTime operator+(TimeSpan span) const { return {m_ticks + span.ticks(), m_kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return {m_ticks - span.ticks(), m_kind}; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace ks
