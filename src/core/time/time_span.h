#pragma once

#include <compare>
#include <cstdint>

namespace ks {

/// A signed length of time, counted in ticks of 100 ns. Lengths made from numbers are rounded to whole milliseconds
/// and limited to about ten thousand years, so that sums of spans and dates cannot overflow.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    static constexpr TimeSpan FromSeconds(double seconds) {
        constexpr double MAX_MILLISECONDS = 3.2e14;
        const double milliseconds = seconds * 1000;
        if (milliseconds != milliseconds) return {};  // not a number
        const double magnitude = milliseconds < 0 ? -milliseconds : milliseconds;
        const auto whole = static_cast<std::int64_t>(magnitude < MAX_MILLISECONDS ? magnitude + 0.5 : MAX_MILLISECONDS);
        return TimeSpan((milliseconds < 0 ? -whole : whole) * TICKS_PER_MILLISECOND);
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t ticks() const { return m_ticks; }

    // The parts as a clock shows them; each has the sign of the whole.
    constexpr int days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    constexpr int hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double totalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
    constexpr double totalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
    constexpr double totalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
    constexpr double totalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

}  // namespace ks
