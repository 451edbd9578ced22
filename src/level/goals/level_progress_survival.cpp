/*
 * Translates a survival goal's authored type into the common level type, and finds the zombie
 * density from stages laid end to end.
 */
#include "level/goals/level_progress_survival.h"

namespace ks {

LevelProgress::LevelType LevelProgress_Survivial::levelType() const {
    switch (_Type) {
        case SurvivialType::Distance: return LevelType::Distance_Survival;
        case SurvivialType::Kill: return LevelType::Kill_Survival;
        case SurvivialType::Collect: return LevelType::Collect_Survival;
        case SurvivialType::NoWeapon: return LevelType::NoWeapon_Survival;
        case SurvivialType::CollectBackpack: return LevelType::Backpack_Survival;
        case SurvivialType::Cash: return LevelType::Cash_Survival;
    }
    return LevelType::None;
}

float LevelProgress_Survivial::EnemyCoeffAtDistance(float distance) const {
    float start = 0;
    for (const InspectorSurvivialStage& stage : _SurvivialStages) {
        const float end = start + stage._Distance;
        // With stages of 100 and 200 metres, metre 150 lies 50 metres into the second and reads
        // its curve at 0.25.
        if (distance <= end) return stage._EnemyOverDistance.Evaluate(FractionOf(distance - start, stage._Distance));
        start = end;
    }
    // Beyond the last stage the density stays at the end of its curve.
    return _SurvivialStages.empty() ? 0 : _SurvivialStages.back()._EnemyOverDistance.Evaluate(1);
}

}  // namespace ks
