#pragma once

#include "online/stats/stat_system.h"

namespace ks {

/// Forwards a fixed list of business events, with a few of their properties, to the analytics service.
class EngineStat final : public stat::IStatisticsSystem {
public:
    void SendEvent(const std::string& eventName, const stat::EventPropertyCollection& properties) override;
};

}  // namespace ks
