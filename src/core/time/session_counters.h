#pragma once

namespace ks {

class Account;

/// Counts this device's launches and play time in the profile's local settings, and reports once each
/// when the play time passes 15, 30 and 60 minutes. `realTime` is the seconds since this launch.
class SessionCounters {
public:
    /// Takes over the earlier sessions' total and counts a new session.
    void LoadTimeEvents(Account& account);
    void SaveTimeEvents(Account& account, double realTime) const;
    /// Reports at most one mark a call.
    void ManualUpdate(Account& account, double realTime);

private:
    int m_cumulativeSessionTime = 0;
    int m_sentEventCount = 0;
};

}  // namespace ks
