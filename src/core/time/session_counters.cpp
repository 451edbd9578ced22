/*
 * Adds the seconds since launch to the stored total and reports the next mark once the sum reaches
 * it. LoadTimeEvents has to come first, as the other calls build on what it reads.
 */
#include "core/time/session_counters.h"

#include <array>

#include "account/account.h"
#include "engine/math/scalar.h"
#include "online/stats/ks_stat.h"

namespace ks {

namespace {

struct TimeMark {
    int seconds;
    void (*report)();
};

constexpr std::array<TimeMark, 3> TIME_MARKS = {
    {{900, KS_STAT::OnTimeEvent_15}, {1800, KS_STAT::OnTimeEvent_30}, {3600, KS_STAT::OnTimeEvent_60}}};

}  // namespace

void SessionCounters::LoadTimeEvents(Account& account) {
    Account::LocalSettings settings = account.localSettings();
    m_cumulativeSessionTime = settings.cumulativeSessionTime;
    m_sentEventCount = static_cast<int>(settings.timeEvent);
    settings.sessionNumber = engine::TruncateToInt(settings.sessionNumber + 1.0);
    account.setLocalSettings(settings);
}

void SessionCounters::SaveTimeEvents(Account& account, double realTime) const {
    Account::LocalSettings settings = account.localSettings();
    // The loaded total itself stays unchanged: realTime covers the whole launch, so adding it in
    // at each save would count the same seconds again.
    settings.cumulativeSessionTime = engine::TruncateToInt(realTime + m_cumulativeSessionTime);
    settings.timeEvent = static_cast<Account::LocalSettings::TimeEvent>(m_sentEventCount);
    account.setLocalSettings(settings);
    account.SaveLocalSettings();
}

void SessionCounters::ManualUpdate(Account& account, double realTime) {
    // The count comes from stored settings and is checked before it is used as an index; 3 means
    // that all marks are sent.
    if (m_sentEventCount < 0 || m_sentEventCount >= std::ssize(TIME_MARKS)) return;
    const TimeMark& mark = TIME_MARKS[m_sentEventCount];
    if (realTime + m_cumulativeSessionTime < mark.seconds) return;
    mark.report();
    ++m_sentEventCount;
    SaveTimeEvents(account, realTime);
}

}  // namespace ks
