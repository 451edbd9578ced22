/*
 * Converts between tick counts, calendar dates, texts and a packed 64-bit form. Calendar work goes
 * through std::chrono, whose days count from 1970, so ticks are shifted by the epoch constants on
 * the way in and out. Both parsers walk a Scanner over the text into DateFields, and give a value
 * only if the whole text was read and the fields form a real date. Changes between local time and
 * UTC ask the C library for the device's offset at an instant.
 */
#include "core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "engine/host/time.h"

namespace ks {

namespace {

constexpr std::int64_t UNIX_EPOCH_DAYS = 719'162;
constexpr std::int64_t UNIX_EPOCH_TICKS = UNIX_EPOCH_DAYS * TimeSpan::TICKS_PER_DAY;
// MAX_TICKS, about 3.2e18, is below 2^62, about 4.6e18, so ticks leave the top two bits free for
// the kind.
constexpr int KIND_SHIFT = 62;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::chrono::year_month_day CalendarDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // Day 719,162 gives 1970-01-01. The division drops the time of day; it rounds down because a
    // DateTime never holds negative ticks.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

/// How far the device's zone is ahead of UTC at a UTC instant.
std::int64_t ZoneOffsetTicks(std::int64_t utcTicks) {
    const std::time_t unixTime = (utcTicks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    // tm_gmtoff is in seconds, positive east of Greenwich, and includes any daylight saving in
    // force at that instant. If the conversion fails, the zone counts as UTC.
    return localtime_r(&unixTime, &local) ? local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND : 0;
}

/// Reads a text from left to right. The first thing that does not fit fails the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }
    bool succeeded() const { return !m_failed && atEnd(); }
    bool atDigit() const { return !atEnd() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    // Takes the word only if it comes next. A miss changes neither the text nor the failure flag,
    // so callers can try alternatives in turn.
    bool Accept(std::string_view word) {
        if (!m_rest.starts_with(word)) return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    void Expect(std::string_view word) { m_failed |= !Accept(word); }

    // Stops at maxDigits even if more digits follow. Too few digits set the flag but still return
    // what was read, so a caller can read all its fields and test succeeded() once at the end.
    int Number(int minDigits, int maxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && atDigit(); ++digits, m_rest.remove_prefix(1)) {
            value = value * 10 + (m_rest.front() - '0');
        }
        m_failed |= digits < minDigits;
        return value;
    }

    int Number(int digits) { return Number(digits, digits); }

    /// 1 to 12, or 0 for no month's name.
    int MonthName() {
        // The test itself consumes the text. The search ends at the first hit, so at most one name
        // is taken: "Mar" has index 2 and gives 3.
        const auto name = std::ranges::find_if(MONTH_NAMES, [this](std::string_view word) { return Accept(word); });
        return name == MONTH_NAMES.end() ? 0 : static_cast<int>(name - MONTH_NAMES.begin()) + 1;
    }

private:
    std::string_view m_rest;
    bool m_failed = false;
};

struct DateFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    std::optional<DateTime> ToDateTime(DateTimeKind kind) const {
        // Year 0 is a valid chrono year but lies before the zero tick. ok() refuses days such as
        // 30 February and the month 0 of an unknown name. A leap second, written as 60, is refused
        // too.
        if (year < 1 || !CalendarDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return {};
        return DateTime(year, month, day, hour, minute, second, kind);
    }
};

// Each digit is worth a tenth of the one before: "25" gives 2,000,000 + 500,000 ticks. From the
// eighth digit on the unit is 0, so finer digits are consumed without effect. At least one digit
// must follow the point.
TimeSpan ReadSecondFraction(Scanner& scanner) {
    std::int64_t ticks = 0;
    std::int64_t unit = TimeSpan::TICKS_PER_SECOND;
    do {
        unit /= 10;
        ticks += scanner.Number(1) * unit;
    } while (scanner.atDigit());
    return TimeSpan(ticks);
}

// An empty result means that no zone was written, which leaves the scanner's flag alone. The colon
// and the minutes may be left out: "+05:30" and "+0530" give 330 minutes, "-08" gives -480.
std::optional<TimeSpan> ReadZone(Scanner& scanner) {
    if (scanner.Accept("Z")) return TimeSpan();
    const bool behind = scanner.Accept("-");
    if (!behind && !scanner.Accept("+")) return {};
    int minutes = scanner.Number(2) * 60;
    if (scanner.Accept(":") || scanner.atDigit()) minutes += scanner.Number(2);
    return TimeSpan::FromMinutes(behind ? -minutes : minutes);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The date has to exist; the parsers make sure of that in ToDateTime. Days before 1970 are
    // negative here, and the epoch ticks added below bring the total back above zero.
    const std::int64_t days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    const std::int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    *this = DateTime(UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND, kind);
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return {UNIX_EPOCH_TICKS + Ticks(engine::Time::utcNow().time_since_epoch()).count(), DateTimeKind::Utc};
}

std::int64_t DateTime::ToBinary() const {
    // Ticks are never negative and fit below the kind, so the two can be joined with a plain OR.
    const std::int64_t ticks = m_kind == DateTimeKind::Local ? ToUniversalTime().m_ticks : m_ticks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(m_kind) << KIND_SHIFT |
                                     static_cast<std::uint64_t>(ticks));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & TICKS_MASK);
    switch (bits >> KIND_SHIFT) {
        case 0: return {ticks, DateTimeKind::Unspecified};
        case 1: return {ticks, DateTimeKind::Utc};
        // Local times were stored as UTC, so they are shifted by this device's offset at that
        // instant. After a move to another zone the clock reading differs from the saved one, but
        // the instant is the same.
        default: return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    }
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    // The weekday is skipped without being compared with the date, and it may be absent.
    const std::size_t weekdayEnd = text.find(", ");
    Scanner scanner(weekdayEnd == std::string_view::npos ? text : text.substr(weekdayEnd + 2));
    DateFields fields;
    fields.day = scanner.Number(1, 2);
    scanner.Expect(" ");
    fields.month = scanner.MonthName();
    scanner.Expect(" ");
    fields.year = scanner.Number(4);
    scanner.Expect(" ");
    fields.hour = scanner.Number(2);
    scanner.Expect(":");
    fields.minute = scanner.Number(2);
    scanner.Expect(":");
    fields.second = scanner.Number(2);
    scanner.Expect(" GMT");
    // Text left over after "GMT" fails the reading as well.
    if (!scanner.succeeded()) return {};
    return fields.ToDateTime(DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Scanner scanner(text);
    DateFields fields;
    TimeSpan fraction;
    fields.year = scanner.Number(4);
    scanner.Expect("-");
    fields.month = scanner.Number(2);
    scanner.Expect("-");
    fields.day = scanner.Number(2);
    if (scanner.Accept("T") || scanner.Accept(" ")) {
        fields.hour = scanner.Number(2);
        scanner.Expect(":");
        fields.minute = scanner.Number(2);
        if (scanner.Accept(":")) fields.second = scanner.Number(2);
        if (scanner.Accept(".")) fraction = ReadSecondFraction(scanner);
    }
    const std::optional<TimeSpan> zone = ReadZone(scanner);
    const std::optional<DateTime> time = fields.ToDateTime(zone ? DateTimeKind::Utc : DateTimeKind::Local);
    if (!time || !scanner.succeeded()) return {};
    // With a zone the fields were labelled UTC, so subtracting the zone finishes the work: 14:05
    // at +02:00 becomes 12:05. Without one they were labelled local, and ToUniversalTime applies
    // the device's offset.
    return (*time + fraction - zone.value_or(TimeSpan())).ToUniversalTime();
}

std::string DateTime::ToDisplayString() const {
    return fmt::format("{} {} {:04} {:02}:{:02}", day(), MONTH_NAMES[month() - 1], year(), hour(), minute());
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return {m_ticks + ZoneOffsetTicks(m_ticks), DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant we are looking for: a first guess lands on the right side of a clock change.
    const std::int64_t guess = m_ticks - ZoneOffsetTicks(m_ticks);
    // Take a zone that goes from +1 to +2 hours at 01:00 UTC. For a reading of 01:30 just before
    // the change, the first lookup gives +2 and a guess of 23:30; the second lookup finds +1
    // there, so the result is 00:30.
    return {m_ticks - ZoneOffsetTicks(guess), DateTimeKind::Utc};
}

int DateTime::year() const { return static_cast<int>(CalendarDate(m_ticks).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day())); }

}  // namespace ks
