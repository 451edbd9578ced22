#pragma once

#include <optional>

#include "level/goals/level_progress_survival.h"

namespace ks {

class Level;
class LevelStates;

/// The questions that the profile, the screens and the statistics ask about a goal. Every pointer may be null.
class LevelProgressHelper {
public:
    using CheckPoint = LevelProgress_Survivial::CheckPoint;

    static LevelProgress* GetProgress(const Level* level);

    /// The level keeps a score, which a backpack level does not.
    static bool IsSurvival(const LevelProgress* goal);
    /// Entering costs a battery.
    static bool IsBattery(const LevelProgress* goal);
    static bool IsSweep(const LevelProgress* goal);
    static bool IsDailyChallenge(const LevelProgress* goal);
    static bool IsTournament(const LevelProgress* goal);

    /// The run's score in the goal's unit; -1 for a goal that keeps none.
    static int GetSurvivalValue(const LevelProgress* goal, const LevelStates* lstates);
    /// The last check point reached, or -1.
    static int GetReachedSurvivalCheckPointIndex(const LevelProgress* goal, int value);
    static const CheckPoint* GetReachedSurvivalCheckPoint(const LevelProgress* goal, int value);
    static const CheckPoint* GetReachedSurvivalCheckPoint(const LevelProgress* goal, const LevelStates* lstates);
    static std::optional<Reward> GetSurvivalReward(const LevelProgress* goal, const LevelStates* lstates);
    /// What the run has earned besides its cash.
    static std::optional<Reward> GetLevelReward(const Level* level, const LevelStates* lstates);
    /// -1 none, 0 bronze, 1 silver, 2 gold.
    static int GetCupNumber(const LevelProgress* goal, int value);
    /// 0 to 1, for a goal that has an end.
    static float GetLevelProgress(const LevelProgress* goal, const LevelStates* lstates);
};

}  // namespace ks
