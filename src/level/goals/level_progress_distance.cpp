/*
 * Computes zombie density for goals of a set length, which daily challenges take from the player's
 * rank.
 */
#include "level/goals/level_progress_distance.h"

#include "account/account.h"
#include "core/ksi_app.h"

namespace ks {

float LevelProgress_Distance::EnemyCoeffAtDistance(float metres) const {
    // The virtual distance() lets a daily challenge stretch the curve: metre 250 of 500 reads it
    // at 0.5.
    return _EnemyOverDistance.Evaluate(FractionOf(metres, distance()));
}

void LevelProgress_DailyChallenge::Init() {
    const int rank = ksi::App::account().mission()->rank();
    // Outside the list the defaults apply, and _DefaultRespawn stays as authored.
    if (rank < 0 || rank >= std::ssize(_RankParams)) {
        m_params = {};
        return;
    }
    m_params = _RankParams[rank];
    _DefaultRespawn = m_params._Respawn;
}

float LevelProgress_DailyChallenge::EnemyCoeffAtDistance(float metres) const {
    return LevelProgress_Distance::EnemyCoeffAtDistance(metres) * m_params._EnemyMultiplier;
}

}  // namespace ks
