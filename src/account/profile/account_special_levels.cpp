/*
 * Offers special levels one at a time, moving from None or Complete through Awaiting to
 * ReadyToPlay. SpecialLevel_Update drives the waiting and has to be called repeatedly, as there is
 * no timer. SpecialLevel_OnComplete ends a level and looks for the next at once.
 */
#include <limits>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "actors/equipment/suit.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"
#include "level/level.h"

namespace ks {
namespace {

using State = Account::SpecialLevels::State;

// Special levels begin for a player who is either doing well or struggling.
constexpr int LEVELS_TO_QUALIFY = 10;
// Reaching either threshold is enough.
constexpr int DEATHS_TO_QUALIFY = 15;
constexpr int DAYS_BETWEEN_LEVELS = 2;

std::vector<Level*> LoadSpecialLevels() {
    std::vector<Level*> levels;
    if (const auto* authored = engine::Resources::Load<AccountSpecialLevels>(AccountSpecialLevels::RESOURCE)) {
        levels.assign(authored->_SpecialLevels.begin(), authored->_SpecialLevels.end());
    }
    // Empty entries go first, so indices count only real levels and the search can dereference
    // each one.
    std::erase(levels, nullptr);
    return levels;
}

}  // namespace

void Account::SpecialLevel_Update() {
    if (m_specialLevels.state == State::None || m_specialLevels.state == State::Complete) {
        SelectCurrentSpecialLevel(-1);
    } else if (m_specialLevels.state == State::Awaiting && ksi::App::timeUTC() > m_specialLevels.startLevelTime) {
        m_specialLevels.state = State::ReadyToPlay;
    }
}

void Account::SpecialLevel_OnComplete() {
    if (!isSpecialLevelReady()) return;
    // Has to be set before the search, which adds the waiting days only in this state.
    m_specialLevels.state = State::Complete;
    SelectCurrentSpecialLevel(-1);
}

Level* Account::currentSpecialLevel() const { return m_specialLevels.currentLevel; }

// Can be negative between the opening time and the next SpecialLevel_Update.
TimeSpan Account::nextSpecialLevelTimeLeft() const {
    return m_specialLevels.state == State::Awaiting ? m_specialLevels.startLevelTime - ksi::App::timeUTC() : TimeSpan();
}

/// Searches the list, round from `levelIndex` or with -1 from after the current level, for one with gear to show off.
bool Account::SelectCurrentSpecialLevel(int levelIndex) {
    if (CalculateCompletedLevels() < LEVELS_TO_QUALIFY && m_statistics.deathCount < DEATHS_TO_QUALIFY) return false;
    const std::vector<Level*> levels = LoadSpecialLevels();
    const int count = static_cast<int>(levels.size());
    if (count == 0) return false;

    int& current = m_specialLevels.currentLevelIndex;
    if (levelIndex < 0 && current >= 0) levelIndex = current = SaturatingAdd(current, 1);
    // Keeps start + count within int; an index out of range starts again from 0.
    const bool usable = levelIndex >= 0 && levelIndex <= std::numeric_limits<int>::max() - count;
    const int start = usable ? levelIndex : 0;

    for (int i = start; i < start + count; ++i) {
        // With 4 levels and start 3, i runs from 3 to 6 and visits 3, 0, 1, 2. A match at 5 is
        // level 1, and 5 is stored, so the next search starts at 6, level 2.
        Level* level = levels[i % count];
        if (!LacksGearOf(*level)) continue;

        const DateTime opens = LocalMidnight(m_specialLevels.state == State::Complete ? DAYS_BETWEEN_LEVELS : 0);
        m_specialLevels = {opens <= ksi::App::timeUTC() ? State::ReadyToPlay : State::Awaiting, i, level, opens};
        return true;
    }
    return false;
}

// One missing piece is enough. A level that overrides no gear gives false and is never chosen.
bool Account::LacksGearOf(const Level& level) const {
    return (level._OverrideWeapon && !HasWeapon(level._OverrideWeapon->prefabUID())) ||
           (level._OverrideSuit && !HasSuit(level._OverrideSuit->prefabUID())) ||
           (level._OverrideItem && !HasFunItem(level._OverrideItem->prefabUID()));
}

}  // namespace ks
