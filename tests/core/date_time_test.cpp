/*
 * Checks how dates are stored, moved between UTC and local time, and read from server texts. The
 * fixture sets the process's time zone first, since the local results depend on it.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace ks {
namespace {

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second, DateTimeKind::Utc};
}

/// An hour ahead of UTC, and two from the last Sunday of March.
class DateTimeTest : public ::testing::Test {
    void SetUp() override {
        // The rule is spelled out in full, so no time zone database is needed, and tzset makes the
        // C library take it up.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
};

TEST_F(DateTimeTest, TheStoredFormHoldsTheUtcInstantAndTheKind) {
    const DateTime epoch = Utc(1970, 1, 1);
    // The low 62 bits count steps of 100 nanoseconds from the year 1, and the top two hold the
    // kind: bit 62 for UTC, bit 63 for local.
    EXPECT_EQ(epoch.ToBinary(), 621'355'968'000'000'000 + (std::int64_t{1} << 62));
    EXPECT_EQ(epoch.ToLocalTime().ToBinary(), 621'355'968'000'000'000 + INT64_MIN);
    EXPECT_EQ(DateTime::FromBinary(epoch.ToLocalTime().ToBinary()).ToDisplayString(), "1 Jan 1970 01:00");
    EXPECT_EQ(DateTime::FromBinary(0).ToDisplayString(), "1 Jan 0001 00:00");
    // Adding far too many days stops at the last year instead of overflowing.
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX).AddDays(1e30).year(), 9999);
}

TEST_F(DateTimeTest, LocalMidnightFollowsTheClockChange) {
    // 23:30 UTC is already 00:30 on 29 March here, so the local day begins at 23:00 UTC on the
    // 28th.
    const DateTime today = Utc(2026, 3, 28, 23, 30).ToLocalTime().date();
    EXPECT_EQ(today.ToUniversalTime(), Utc(2026, 3, 28, 23));
    // The clocks go forward on the 29th, so the next midnight comes 23 hours later.
    EXPECT_EQ(today.AddDays(1).ToUniversalTime(), Utc(2026, 3, 29, 22));
    EXPECT_EQ(today.AddHours(1.5).ToUniversalTime(), Utc(2026, 3, 29, 0, 30));
}

TEST_F(DateTimeTest, ReadsServerDates) {
    EXPECT_EQ(DateTime::ParseHttpDate("Thu, 29 Feb 2024 08:49:37 GMT"), Utc(2024, 2, 29, 8, 49, 37));
    for (const char* bad : {"", "yesterday", "Sun, 29 Feb 2026 08:49:37 GMT", "Sun, 06 Nov 99999 08:49:37 GMT",
                            "Sun, 06 Nov 0000 08:49:37 GMT", "Sun, 06 Xyz 1994 08:49:37 GMT",
                            "Sun, 06 Nov 1994 24:49:37 GMT", "Sun, 06 Nov 1994 08:49:37"}) {
        EXPECT_FALSE(DateTime::ParseHttpDate(bad)) << bad;
    }

    // Offsets may be written with or without a colon; the last text has none and is read as local
    // time, an hour ahead in winter.
    for (const char* text :
         {"2016-03-07T14:05:00Z", "2016-03-07T16:35+02:30", "2016-03-07T09:05:00.000-0500", "2016-03-07 15:05:00"}) {
        EXPECT_EQ(DateTime::ParseIso8601(text), Utc(2016, 3, 7, 14, 5)) << text;
    }
    EXPECT_EQ(DateTime::ParseIso8601("2016-03-07T14:05:00.25Z")->millisecond(), 250);
    EXPECT_FALSE(DateTime::ParseIso8601("2016-13-07") || DateTime::ParseIso8601("2016-03-07T14:05Zx"));
}

}  // namespace
}  // namespace ks
