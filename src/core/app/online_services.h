#pragma once

#include <memory>

#include "online/stats/engine_stat.h"
#include "online/stats/facebook_stat.h"

namespace ks {

class Opponents;
class Scores;

/// Starts and drives what sits on top of the profile: the game server, the social network, statistics receivers,
/// scores, opponents, tournaments and adverts. Each of them does nothing before its `Init`. `App` owns the only one.
class OnlineServices {
public:
    OnlineServices();
    ~OnlineServices();

    Scores& scores() { return *m_scores; }
    Opponents& opponents() { return *m_opponents; }

    void Init();
    void ManualUpdate();
    void OnApplicationPause(bool pause);
    /// Starts afresh from the profile that a cloud load has brought.
    void Reload();

private:
    void AddFacebookStats();
    void ShareSocialChanges();

    std::unique_ptr<Scores> m_scores;
    std::unique_ptr<Opponents> m_opponents;
    EngineStat m_engineStat;
    bmor::stat::Facebook m_facebookStat;
    bool m_facebookStatsAdded = false;
    int m_facebookPassport = 0;
    /// The game server was given the social login; taken back when the login goes.
    bool m_authShared = false;
};

}  // namespace ks
