/*
 * Ties a mission to its three task values and judges completion by comparing each value with its
 * target.
 */
#include "account/profile/mission_state.h"

namespace ks {

// Without a mission GetTask returns null, so no task counts as complete.
MissionState::MissionState(Mission* mission, int missionNumber) {
    if (!mission) return;
    m_uid = mission->prefabUID();
    m_mission = mission;
    m_missionNumber = missionNumber;
}

bool MissionState::complete() const { return IsTaskComplete(0) && IsTaskComplete(1) && IsTaskComplete(2); }

bool MissionState::IsTaskComplete(int index) const {
    const Mission::Task* task = GetTask(index);
    // The null test also keeps a bad index away from m_taskValues.
    return task && m_taskValues[index] >= task->_Value;
}

const Mission::Task* MissionState::GetTask(int index) const {
    if (!m_mission) return nullptr;
    switch (index) {
        case 0: return &m_mission->_Task1;
        case 1: return &m_mission->_Task2;
        case 2: return &m_mission->_Task3;
        default: return nullptr;
    }
}

}  // namespace ks
