#pragma once

#include <array>

#include "account/catalogue/mission.h"

namespace ks {

/// Progress through one mission, and with it the player's rank. Without a mission it is never complete.
class MissionState {
public:
    using TaskValues = std::array<int, Mission::TASK_COUNT>;

    MissionState() = default;
    MissionState(Mission* mission, int missionNumber);

    const UID& uid() const { return m_uid; }
    Mission* mission() const { return m_mission.get(); }
    /// Its place in the chain, from 0.
    int missionNumber() const { return m_missionNumber; }
    TaskValues& taskValues() { return m_taskValues; }
    const TaskValues& taskValues() const { return m_taskValues; }

    bool complete() const;
    int rank() const { return m_missionNumber + (complete() ? 1 : 0); }

    bool IsTaskComplete(int index) const;
    /// Null without a mission or outside 0 to 2.
    const Mission::Task* GetTask(int index) const;

    bool missionCompleteShown() const { return m_missionCompleteShown; }
    void SetMissionCompleteShown() { m_missionCompleteShown = true; }

private:
    UID m_uid;
    TaskValues m_taskValues{};
    engine::Ref<Mission> m_mission;
    int m_missionNumber = 0;
    bool m_missionCompleteShown = false;
};

}  // namespace ks
