/*
 * Answers questions about a goal from its level type or, where the type does not tell enough, from
 * its class. Scoring runs as a chain: the run's statistics give a value, the value gives the last
 * check point reached, and that gives the reward or the cup. A missing goal or missing statistics
 * pass down this chain as -1, null or an empty reward.
 */
#include "level/goals/level_progress_helper.h"

#include "level/generated_level_base.h"
#include "level/goals/level_progress_distance.h"
#include "level/level.h"
#include "level/level_states.h"

namespace ks {
namespace {

using enum LevelProgress::LevelType;

LevelProgress::LevelType TypeOf(const LevelProgress* goal) { return goal ? goal->levelType() : None; }

/// Null for a goal that keeps no score.
const LevelProgress_Survivial* AsSurvival(const LevelProgress* goal) {
    // The cast alone would not do: the collect and kill goals derive from LevelProgress_Survivial
    // as well, yet their types keep no score.
    return LevelProgressHelper::IsSurvival(goal) ? dynamic_cast<const LevelProgress_Survivial*>(goal) : nullptr;
}

}  // namespace

LevelProgress* LevelProgressHelper::GetProgress(const Level* level) {
    return level && level->_GeneratedLevel ? level->_GeneratedLevel->_LevelProgress.get() : nullptr;
}

bool LevelProgressHelper::IsSurvival(const LevelProgress* goal) {
    const auto type = TypeOf(goal);
    // Backpack_Survival and Sweep_Survival are left out despite their names, so they get no score,
    // check point or cup here.
    return type == Distance_Survival || type == Kill_Survival || type == Collect_Survival || type == Cash_Survival ||
           type == NoWeapon_Survival;
}

bool LevelProgressHelper::IsBattery(const LevelProgress* goal) {
    // Cash_Survival also counts as survival, so the two answers can both be true.
    return TypeOf(goal) == Cash_Survival || TypeOf(goal) == Backpack_Survival;
}

bool LevelProgressHelper::IsSweep(const LevelProgress* goal) {
    return TypeOf(goal) == Sweep || TypeOf(goal) == Sweep_Survival;
}

bool LevelProgressHelper::IsDailyChallenge(const LevelProgress* goal) {
    return dynamic_cast<const LevelProgress_DailyChallenge*>(goal) != nullptr;
}

bool LevelProgressHelper::IsTournament(const LevelProgress* goal) {
    // Decided by class, because a tournament's level type is that of its scoring, such as
    // Kill_Survival.
    const auto* survival = dynamic_cast<const LevelProgress_Survivial*>(goal);
    return survival && survival->isTournament();
}

int LevelProgressHelper::GetSurvivalValue(const LevelProgress* goal, const LevelStates* lstates) {
    // -1 and not 0, since 0 is a real score that reaches a check point set at 0.
    if (!lstates) return -1;
    switch (TypeOf(goal)) {
        case Distance_Survival:
        case NoWeapon_Survival: return lstates->metersRunned();
        case Kill_Survival: return lstates->totalZombieKilled();
        case Collect_Survival: return lstates->foodCollected();
        case Cash_Survival: return lstates->cashPicked();
        default: return -1;
    }
}

int LevelProgressHelper::GetReachedSurvivalCheckPointIndex(const LevelProgress* goal, int value) {
    const LevelProgress_Survivial* survival = AsSurvival(goal);
    if (!survival || value < 0) return -1;

    // Counts check points up to the first one missed, so they must be authored in ascending order.
    // With 100, 300 and 600, a value of 350 passes two and gives index 1; a value of 50 passes
    // none and gives -1.
    int passed = 0;
    while (passed < std::ssize(survival->_Rewards) && value >= survival->_Rewards[passed]._Distance) ++passed;
    return passed - 1;
}

const LevelProgressHelper::CheckPoint* LevelProgressHelper::GetReachedSurvivalCheckPoint(const LevelProgress* goal,
                                                                                         int value) {
    const int index = GetReachedSurvivalCheckPointIndex(goal, value);
    // An index of 0 or more proves that AsSurvival is not null. The result points into the goal's
    // own list, so it must not outlive the goal or a change to that list.
    return index < 0 ? nullptr : &AsSurvival(goal)->_Rewards[index];
}

const LevelProgressHelper::CheckPoint* LevelProgressHelper::GetReachedSurvivalCheckPoint(const LevelProgress* goal,
                                                                                         const LevelStates* lstates) {
    return GetReachedSurvivalCheckPoint(goal, GetSurvivalValue(goal, lstates));
}

std::optional<Reward> LevelProgressHelper::GetSurvivalReward(const LevelProgress* goal, const LevelStates* lstates) {
    const CheckPoint* checkPoint = GetReachedSurvivalCheckPoint(goal, lstates);
    return checkPoint ? std::optional(Reward(checkPoint->_Reward)) : std::nullopt;
}

std::optional<Reward> LevelProgressHelper::GetLevelReward(const Level* level, const LevelStates* lstates) {
    const LevelProgress* goal = GetProgress(level);
    if (!goal || !lstates) return {};
    // A survival run is paid for its check point even though it never reached a safe place; other
    // goals pay only on arrival.
    if (IsSurvival(goal)) return GetSurvivalReward(goal, lstates);
    return lstates->safePlaceReached() ? std::optional(Reward(level->_Reward)) : std::nullopt;
}

int LevelProgressHelper::GetCupNumber(const LevelProgress* goal, int value) {
    const int reached = GetReachedSurvivalCheckPointIndex(goal, value);
    if (reached < 0) return -1;

    const LevelProgress_Survivial& survival = *AsSurvival(goal);
    // Tried from gold downwards, so the best cup wins. With bronze, silver and gold at 1, 3 and 5,
    // index 4 gives silver and index 0 gives no cup.
    if (reached >= survival._GoldCupIndex) return 2;
    if (reached >= survival._SilverCupIndex) return 1;
    return reached >= survival._BronzeCupIndex ? 0 : -1;
}

float LevelProgressHelper::GetLevelProgress(const LevelProgress* goal, const LevelStates* lstates) {
    if (!lstates) return 0;
    // The target is generic because distances are floats and item counts are integers. FractionOf
    // caps the result, so 120 of 100 metres is still 1.
    const auto fraction = [](int done, auto target) {
        return LevelProgress::FractionOf(static_cast<float>(done), static_cast<float>(target));
    };

    if (const auto* run = dynamic_cast<const LevelProgress_Distance*>(goal)) {
        return fraction(lstates->metersRunned(), run->distance());
    }
    if (const auto* collect = dynamic_cast<const LevelProgress_Collect*>(goal)) {
        return fraction(lstates->foodCollected(), collect->itemCount());
    }
    if (const auto* kill = dynamic_cast<const LevelProgress_Kill*>(goal)) {
        return fraction(lstates->totalZombieKilled(), kill->killCount());
    }
    // Endless survival goals end up here, and so does the tutorial, which has a distance but is
    // not a LevelProgress_Distance.
    return 0;
}

}  // namespace ks
