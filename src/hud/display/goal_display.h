/*
 * Declares the HUD element that shows progress towards the level's goal, along with its authored
 * layout. The owner builds it once for a goal, feeds it distance progress through SetLevelProgress
 * and calls ManualUpdate to redraw. Which references are set after construction tells the two
 * forms apart, so no separate mode is stored.
 */
#pragma once

#include "level/goals/level_progress.h"
#include "ui/rect_helper.h"

namespace ks {
class LevelStates;
}

namespace hud {

/// How far the level's goal has got: a bar for a distance, a count out of a target, or a survival score.
class GoalDisplay {
public:
    // Holds the layouts for every kind of goal at once; a given display reads just those of its
    // own goal.
    struct InspectorParams {
        ui::Image::InspectorParams _LevelProgressBackground;
        ui::Image::InspectorParams _LevelProgressIndicator;     ///< Inside the background, when full.
        ui::Image::InspectorParams _LevelProgressDistanceIcon;  ///< Its size is in screen pixels.
        // Also used by the survival goal without weapons.
        ui::Image::InspectorParams _SurvivalDistanceBackground;
        ui::Image::InspectorParams _SurvivalKillBackground;
        // Shared by the food and the backpack goals, which differ in their icon.
        ui::Image::InspectorParams _SurvivalCollectBackground;
        ui::Image::InspectorParams _SurvivalBonusBackground;
        // Serves the survival goals other than cash, which has the bonus counter below.
        ui::Number::InspectorParams _SurvivalCounter;
        ui::Number::InspectorParams _SurvivalBonusCounter;
        ui::Image::InspectorParams _CollectProgressBackground;
        ui::Number::InspectorParams _CollectCounter;
        ui::Number::InspectorParams _CollectTargetCount;
        ui::Image::InspectorParams _KillProgressBackground;
        ui::Number::InspectorParams _KillCounter;
        ui::Number::InspectorParams _KillTargetCount;
        // Inside the background, each for the goals that count this.
        ui::Image::InspectorParams _DistanceIcon;
        // Used both for a kill target and for kill survival.
        ui::Image::InspectorParams _KillIcon;
        ui::Image::InspectorParams _FoodIcon;
        ui::Image::InspectorParams _CashIcon;
        ui::Image::InspectorParams _BoxIcon;
        // A field added above has to be named here as well to be part of the list.
        AUTHORED_FIELDS(_LevelProgressBackground, _LevelProgressIndicator, _LevelProgressDistanceIcon,
                        _SurvivalDistanceBackground, _SurvivalKillBackground, _SurvivalCollectBackground,
                        _SurvivalBonusBackground, _SurvivalCounter, _SurvivalBonusCounter, _CollectProgressBackground,
                        _CollectCounter, _CollectTargetCount, _KillProgressBackground, _KillCounter, _KillTargetCount,
                        _DistanceIcon, _KillIcon, _FoodIcon, _CashIcon, _BoxIcon)
    };

    // Reads params during construction only. The target value matters just to the collect and kill
    // goals.
    GoalDisplay(const InspectorParams& params, ui::Layer& layer, const ks::LevelProgress& goal, int targetValue);

    /// From 0 to 1. The bar never goes back.
    void SetLevelProgress(float progress) { m_currentProgress = std::max(m_currentProgress, progress); }
    // Only the collect goal looks at foodHeld.
    void ManualUpdate(const ks::LevelStates& run, int foodHeld);

private:
    void CreateBar(const InspectorParams& params);
    void CreateCounter(const ui::Image::InspectorParams& background, const ui::Image::InspectorParams& icon,
                       const ui::Number::InspectorParams& counter);
    void UpdateBar();
    int Count(const ks::LevelStates& run, int foodHeld) const;

    ui::RectHelper m_screen;
    engine::Ref<const ks::LevelProgress> m_goal;
    // Both the printed target and the cap on the count in Count.
    int m_levelTargetValue;
    // Null when the goal has a bar or no display.
    engine::Ref<ui::Number> m_counter;
    // Set together with the icon, so testing this one covers both.
    engine::Ref<ui::Image> m_levelProgressIndicator;
    engine::Ref<ui::Image> m_levelProgressIcon;
    // Copied from the params, which are not kept.
    engine::Vec2 m_iconSize;
    // Only ever raised: 0.4 followed by 0.3 leaves 0.4.
    float m_currentProgress = 0;
};

}  // namespace hud
