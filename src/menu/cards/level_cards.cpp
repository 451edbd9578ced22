/*
 * Fills three cards about a level from its description: one with its goal, one with its picture
 * and one with the results of a run. Each Init sets up the widget first and adds images, texts and
 * numbers only if that succeeds, so a failed InitWidget leaves the card without them.
 */
#include "menu/cards/level_cards.h"

#include <array>

#include "account/account.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"

namespace {

using Goals = ks::LevelProgressHelper;

const char* NameOf(ks::Level::Difficulty difficulty) {
    // The order has to match the values of Level::Difficulty, which serve as the index. A value
    // outside the list gives an empty text.
    static constexpr std::array NAMES{"EASY", "NORMAL", "HARD", "NIGHTMARE", "IMPOSSIBLE"};
    const auto index = static_cast<std::size_t>(difficulty);
    return index < NAMES.size() ? NAMES[index] : "";
}

}  // namespace

void Widget_Level::Init(const LevelDesc* level, bool showLevelName, const ui::InspectorPos& pos, const ui::Rect& parent,
                        ui::Layer* layer) {
    if (!level || !InitWidget(pos, parent, layer)) return;
    const engine::Ref<ui::Image> icon = CreateImage(level->_Icon, _LevelIcon);
    if (showLevelName) CreateText(level->_Name, _LevelName);
    CreateText(NameOf(level->_Difficulty), _LevelDifficulty);
    CreateImage(_LevelStage);
    CreateText(level->_Description, _LevelInfo);
    CreateText(level->_Description2, _LevelInfo2);
    if (level->_Icon && Goals::IsBattery(Goals::GetProgress(level))) {
        // The count is placed relative to the icon's rectangle, so the icon has to be created
        // first.
        At(icon->rect()).CreateText(std::to_string(App::account().batteries()), _BatteryCount);
    }
}

void Widget_LevelPicture::Init(const LevelDesc* level, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!level) return;
    const bool named = !Goals::IsDailyChallenge(Goals::GetProgress(level));
    // Cleared before InitWidget, so that the widget is set up without the groups. This empties the
    // widget's own list for good.
    if (!named) _ImageGroups.clear();
    if (!InitWidget(pos, parent, layer)) return;
    CreateImage(level->_Image, _LevelImage);
    CreateImages(level->_Images);
    if (named) CreateText(level->_Name, _LevelName);
}

void Widget_LevelStat::Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
                            const ui::Rect& parent, ui::Layer* layer) {
    if (!level || !states || !InitWidget(pos, parent, layer)) return;
    const engine::Ref<ui::Image> picture = CreateImage(level->_Image, _LevelImage);
    const ui::Rect whole = picture->rect();
    // The corner stays and only the size changes: 200 by 100 at a scale of 0.5 becomes 100 by 50.
    picture->SetRect({whole.x, whole.y, whole.width * _LevelImageScale, whole.height * _LevelImageScale});
    if (states->safePlaceReached()) CreateImage(_CompleteIcon);

    const ks::LevelStates::LevelReward cash = states->GetRewards();
    CreateNumber(states->metersRunned(), _Distance);
    CreateNumber(states->totalZombieKilled(), _ZombieKilled);
    CreateMoney(cash.zombieKilled(), {._Pos = _ZombieCash});
    CreateNumber(states->zombieKilled_Headshot(), _HeadShots);
    CreateMoney(cash.zombieKilled_Headshot(), {._Pos = _HeadShotsCash});
    CreateNumber(states->zombieKilled_Grenade(), _GrenadeKills);
    CreateMoney(cash.zombieKilled_Grenade(), {._Pos = _GrenadeCash});

    // Adds the cash of the level's own reward to that of the run, or nothing if there is no such
    // reward. Coins in it are not part of this sum.
    CreateMoney(cash.total() + Goals::GetLevelReward(level, states).value_or(ks::Reward()).money().cash(), _TotalCash);
    // The icon stands for a multiplier of exactly 2. The total above is not multiplied here.
    if (App::account().GetLevelRewardMultiplier() == 2) CreateImage(_DoubleRewardIcon);
}
