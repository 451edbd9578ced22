#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "level/goals/level_progress.h"

namespace ks {

/// Reach the safe place, so many metres away.
class LevelProgress_Distance : public LevelProgress {
public:
    float _Distance = 0;
    engine::Curve _EnemyOverDistance;  ///< From the start, 0, to the finish, 1.
    AUTHORED_FIELDS_AFTER(LevelProgress, _Distance, _EnemyOverDistance)

    LevelType levelType() const override { return LevelType::Distance; }
    float EnemyCoeffAtDistance(float metres) const override;
    virtual float distance() const { return _Distance; }
};

/// Reach the safe place and let no zombie past.
class LevelProgress_Sweep : public LevelProgress_Distance {
public:
    LevelType levelType() const override { return LevelType::Sweep; }
};

/// A distance goal whose length and zombies follow the player's rank. Its type is Distance; only its class tells.
class LevelProgress_DailyChallenge : public LevelProgress_Distance {
public:
    /// The defaults serve a rank beyond the authored ones.
    struct RankParams {
        float _Distance = 500;
        float _EnemyMultiplier = 1;
        engine::Ref<Respawn> _Respawn;
        AUTHORED_FIELDS(_Distance, _EnemyMultiplier, _Respawn)
    };

    std::vector<RankParams> _RankParams;
    AUTHORED_FIELDS_AFTER(LevelProgress_Distance, _RankParams)

    void Init() override;
    float EnemyCoeffAtDistance(float metres) const override;
    float distance() const override { return m_params._Distance; }

private:
    RankParams m_params;
};

}  // namespace ks
