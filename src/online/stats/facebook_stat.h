#pragma once

#include "online/stats/stat_system.h"

namespace bmor::stat {

/// Forwards every event to the social network's app events, and translates some into that service's standard ones.
class Facebook final : public ks::stat::IStatisticsSystem {
public:
    /// Does nothing until the social network client is initialised.
    void Init();

    void OnPause(bool pause) override;
    void SendEvent(const std::string& eventName, const ks::stat::EventPropertyCollection& properties) override;

private:
    void StartSession();

    bool m_initialized = false;
    bool m_onSession = false;
};

}  // namespace bmor::stat
