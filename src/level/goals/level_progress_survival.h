#pragma once

#include <vector>

#include "account/rewards/reward.h"
#include "engine/math/curve.h"
#include "level/goals/level_progress.h"
#include "ui/styles.h"

namespace ks {

/// An endless level: the street grows more crowded stage by stage, and check points pay by how well the run went.
class LevelProgress_Survivial : public LevelProgress {
public:
    enum class SurvivialType { Distance, Kill, Collect, NoWeapon, CollectBackpack, Cash };

    struct InspectorSurvivialStage {
        float _Distance = 0;  ///< The stage's length.
        engine::Curve _EnemyOverDistance;
        float _EnemyHealsMultiplier = 1;
        AUTHORED_FIELDS(_Distance, _EnemyOverDistance, _EnemyHealsMultiplier)
    };

    struct CheckPoint {
        int _Distance = 0;  ///< The score to reach: metres, kills, food or cash.
        InspectorReward _Reward;
        engine::Ref<PrefabUID> _Item;  ///< A location to unlock. Only the last check point reached pays.
        AUTHORED_FIELDS(_Distance, _Reward, _Item)
    };

    SurvivialType _Type = SurvivialType::Distance;
    std::vector<InspectorSurvivialStage> _SurvivialStages;
    std::vector<CheckPoint> _Rewards;
    int _BronzeCupIndex = 0;
    int _SilverCupIndex = 0;
    int _GoldCupIndex = 0;
    ui::Style_Image _RewardsLine;  ///< Shown by the loading screen in place of a tip.
    AUTHORED_FIELDS_AFTER(LevelProgress, _Type, _SurvivialStages, _Rewards, _BronzeCupIndex, _SilverCupIndex,
                          _GoldCupIndex, _RewardsLine)

    LevelType levelType() const override;
    float EnemyCoeffAtDistance(float distance) const override;
    virtual bool isTournament() const { return false; }
};

/// A survival level whose score goes to a tournament.
class LevelProgress_Tournament : public LevelProgress_Survivial {
public:
    bool isTournament() const override { return true; }
};

/// Pick up so much food; the street goes on until then.
class LevelProgress_Collect : public LevelProgress_Survivial {
public:
    int _CollectCount = 0;
    BonusSet _CollectItems;
    AUTHORED_FIELDS_AFTER(LevelProgress_Survivial, _CollectCount, _CollectItems)

    LevelType levelType() const override { return LevelType::Collect; }
    int itemCount() const { return _CollectCount; }
};

/// Kill so many zombies; the street goes on until then.
class LevelProgress_Kill : public LevelProgress_Survivial {
public:
    int _KillCount = 0;
    AUTHORED_FIELDS_AFTER(LevelProgress_Survivial, _KillCount)

    LevelType levelType() const override { return LevelType::Kill; }
    int killCount() const { return _KillCount; }
};

}  // namespace ks
