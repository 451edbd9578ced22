/*
 * Holds the record members that need the full level type or the application's UTC clock.
 */
#include "account/profile/records.h"

#include "core/ksi_app.h"
#include "level/level.h"

namespace ks {

AccountRecords::LevelState::LevelState(State state, Level* level, int missionNumber)
    : m_level(level), m_state(state), m_missionNumber(missionNumber) {}

Level* AccountRecords::LevelState::level() const { return m_level; }

TimeSpan AccountRecords::CurrentWeaponUpgrade::timeLeft() const {
    // An upgrade past its end answers zero, never a negative span.
    return std::max(endTime - ksi::App::timeUTC(), TimeSpan());
}

}  // namespace ks
