/*
 * Draws one of two things on the layer, chosen once by the goal's type: a bar with an icon riding
 * on its end, or a background with an icon and a number. The constructor creates the images, and
 * the references it fills decide what ManualUpdate refreshes from then on. A type without a case
 * gets neither, and its updates do nothing.
 */
#include "hud/display/goal_display.h"

#include "account/account.h"
#include "core/ksi_app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_states.h"

namespace hud {

using enum ks::LevelProgress::LevelType;

GoalDisplay::GoalDisplay(const InspectorParams& params, ui::Layer& layer, const ks::LevelProgress& goal,
                         int targetValue)
    : m_screen(&layer), m_goal(&goal), m_levelTargetValue(targetValue) {
    // Count switches on the same type, so a goal given a counter here must also have a meaningful
    // value there.
    switch (goal.levelType()) {
        case Distance:
        case Sweep: CreateBar(params); break;
        case Collect:
            CreateCounter(params._CollectProgressBackground, params._FoodIcon, params._CollectCounter);
            // The target never changes during the run, so no reference to this number is kept.
            m_screen.CreateNumber(targetValue, params._CollectTargetCount);
            break;
        case Kill:
            CreateCounter(params._KillProgressBackground, params._KillIcon, params._KillCounter);
            m_screen.CreateNumber(targetValue, params._KillTargetCount);
            break;
        case Distance_Survival:
        case NoWeapon_Survival:
            CreateCounter(params._SurvivalDistanceBackground, params._DistanceIcon, params._SurvivalCounter);
            break;
        case Kill_Survival:
            CreateCounter(params._SurvivalKillBackground, params._KillIcon, params._SurvivalCounter);
            break;
        case Collect_Survival:
            CreateCounter(params._SurvivalCollectBackground, params._FoodIcon, params._SurvivalCounter);
            break;
        case Cash_Survival:
            CreateCounter(params._SurvivalBonusBackground, params._CashIcon, params._SurvivalBonusCounter);
            break;
        case Backpack_Survival:
            CreateCounter(params._SurvivalCollectBackground, params._BoxIcon, params._SurvivalCounter);
            break;
        default: break;
    }
}

void GoalDisplay::CreateBar(const InspectorParams& params) {
    // The background comes first because its rectangle is the frame in which the indicator is laid
    // out.
    const ui::Rect background = m_screen.CreateImage(params._LevelProgressBackground)->rect();
    m_levelProgressIndicator = m_screen.At(background).CreateImage(params._LevelProgressIndicator);
    // Laid out on the whole screen, not in the background, since UpdateBar gives it screen
    // coordinates.
    m_levelProgressIcon = m_screen.CreateImage(params._LevelProgressDistanceIcon);
    m_iconSize = {params._LevelProgressDistanceIcon._Image._Width, params._LevelProgressDistanceIcon._Image._Height};
}

void GoalDisplay::CreateCounter(const ui::Image::InspectorParams& background, const ui::Image::InspectorParams& icon,
                                const ui::Number::InspectorParams& counter) {
    // The icon is placed relative to the background just created, and drawn after it.
    m_screen.At(m_screen.CreateImage(background)->rect()).CreateImage(icon);
    m_counter = m_screen.CreateNumber(0, counter);
}

void GoalDisplay::ManualUpdate(const ks::LevelStates& run, int foodHeld) {
    if (m_levelProgressIndicator) UpdateBar();
    if (m_counter) m_counter->setValue(Count(run, foodHeld));
}

void GoalDisplay::UpdateBar() {
    ui::Rect bar = m_levelProgressIndicator->rect();
    bar.width = std::trunc(bar.width * m_currentProgress);
    m_levelProgressIndicator->SetRect(bar);
    // Centres the icon on the bar's right end: with the end at x 200, the middle at y 20 and an
    // icon of 32 by 32, the corner is (184, 4).
    const engine::Vec2 corner = engine::Vec2(bar.xMax(), bar.center().y) - m_iconSize / 2.0F;
    m_levelProgressIcon->SetRect({corner.x, corner.y, m_iconSize.x, m_iconSize.y});
}

int GoalDisplay::Count(const ks::LevelStates& run, int foodHeld) const {
    switch (m_goal->levelType()) {
        // Capped so that the count never passes the target printed beside it: 12 held for a target
        // of 10 shows 10.
        case Collect: return std::min(foodHeld, m_levelTargetValue);
        case Kill: return std::min(run.totalZombieKilled(), m_levelTargetValue);
        // The cap here is the account's number of backpack slots, not the target value.
        case Backpack_Survival: return std::min(run.randomBoxPicked(), ksi::App::account().backpackSlotCount());
        // The remaining survival goals show the same value that FeatTips measures against its
        // check points.
        default: return ks::LevelProgressHelper::GetSurvivalValue(m_goal, &run);
    }
}

}  // namespace hud
