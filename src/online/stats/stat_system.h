#pragma once

#include <string>

#include "online/stats/event_properties.h"

namespace ks {

namespace stat {

/// A receiver of statistics events. It may not register receivers while it is given one.
class IStatisticsSystem {
public:
    virtual ~IStatisticsSystem() = default;

    virtual void OnPause(bool /*pause*/) {}
    virtual void OnQuit() {}
    virtual void SendEvent(const std::string& eventName, const EventPropertyCollection& properties) = 0;
    /// Sends what the receiver holds back now; neither of the game's receivers holds anything back.
    virtual void FlushEvents() {}
};

}  // namespace stat

/// The statistics hub: adds the default properties to every event and hands it to the receivers. It also keeps the
/// player's user id, the session and the count of days played, which travel with the cloud save.
class StatSystem {
public:
    /// A resume within this many seconds of the session's start begins a new session.
    static constexpr int MAX_SESSION_TIMEOUT = 60;

    static void Init();
    /// Reads the stored state, restarts the session and counts the day; again after a cloud load.
    static void Load();
    static void Save();

    /// The receiver must outlive the hub's use of it.
    static void AddSystem(stat::IStatisticsSystem& system);
    static void SendEvent(const std::string& eventName, stat::EventPropertyCollection properties = {});
    /// Sends "install" once for each store.
    static void SendCheckedInstall();

    static void OnApplicationPause(bool pause);
    static void OnApplicationQuit();

    /// Counts a new local calendar day, if one has begun.
    static void UpdateDate();
    /// Consecutive days played: 0 on the first day and after a gap.
    static int cumulativeDay();
    /// Day changes seen while playing.
    static int totalDays();

    static const std::string& lastPlayedLevelID();
    static void SetLastPlayedLevelID(std::string id);
};

}  // namespace ks
