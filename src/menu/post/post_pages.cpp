/*
 * Draws the pages of a picture post: a rank, the results of a level, or those of a survival level.
 * The shared Init places the page and sets up its player figure, then calls CreateContents, where
 * each kind of page unpacks its own parameters. A page whose parameters are missing draws little
 * or nothing. The survival page may also be made without a run, and then shows the stored score.
 */
#include "menu/post/post_pages.h"

#include "account/scores.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"

using Goals = ks::LevelProgressHelper;

// The area is set before anything is placed, since the player's rotating rectangle and the
// contents are laid out inside it.
void Widget_Post::Init(const ui::Param& param, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (!layer) return;
    // Its decoration is the page's own to draw: a page of figures has nothing to show without them.
    SetArea(layer, ui::UI::CalcRelativeRect(pos, _Width, _Height, parent));
    m_player.Init(_PlayerSceneName);
    m_player.EnableManipulating(Inside(_PlayerRotatingRect).rect(), layer);
    CreateContents(param);
}

void Widget_Post_Rank::CreateContents(const ui::Param& param) const {
    CreateDecor();
    const Params* params = param.As<Params>();
    // Without parameters the page keeps its decoration but shows no rank.
    if (!params) return;
    CreateImage(params->rankIcon, _RankIconPos);
    CreateNumber(params->rankNumber, _RankNumber);
}

void Widget_Post_LevelResults::CreateContents(const ui::Param& param) const {
    const auto [level, run] = param.ValueOr(Params());
    // Both are needed: if either is missing, not even the background is drawn.
    if (!level || !run) return;
    CreateImage(_Background);
    CreateImage(_CompleteIcon);
    CreateImageGroups(_ImageGroups);
    CreateImages(_Images);
    CreateTexts(_Texts);
    if (level->_Image) CreateImage(level->_Image.Scaled(_LevelImageScale), _LevelImage);
    CreateText(level->_Name, _LevelName);
    CreateNumber(run->metersRunned(), _Distance);
    CreateNumber(run->totalZombieKilled(), _ZombieKilled);
    CreateNumber(run->zombieKilled_Headshot(), _HeadShots);
    CreateNumber(run->zombieKilled_Grenade(), _GrenadeKills);

    const auto reward = Goals::GetLevelReward(level, run.get());
    // The level's reward may be null and then adds 0. A run total of 120 with a reward of 50 shows
    // 170; without the reward, 120.
    CreateMoney(run->GetRewards().total() + (reward ? reward->money().cash() : 0), _TotalCash);
}

void Widget_Post_SurvivalResults::CreateContents(const ui::Param& param) const {
    const auto [level, run] = param.ValueOr(Params());
    if (!level) return;
    // The score and its cup say it all: no captions.
    CreateImage(_Background);
    CreateImageGroups(_ImageGroups);
    CreateImages(_Images);
    if (level->_Image) CreateImage(level->_Image.Scaled(_LevelImageScale), _LevelImage);
    const ks::LevelProgress* goal = Goals::GetProgress(level);
    const int value = run ? Goals::GetSurvivalValue(goal, run.get()) : App::scores().GetLevelScore(level->_LevelID);
    // Without a goal or with a negative value, the page ends with its pictures. CreateScore relies
    // on this check, as it uses the goal without testing it.
    if (!goal || value < 0) return;

    CreateScore(*level, value);
    const std::array cups{_BronzeCupImage, _SilverCupImage, _GoldCupImage};
    // The cup number is an index into the array: 0 is bronze, 1 silver, 2 gold. A negative number
    // means no cup.
    if (const int cup = Goals::GetCupNumber(goal, value); cup >= 0) CreateImage(cups[cup], _CupPos);
}

// Each kind of survival has its own icon and place for the value. The run without weapons is
// measured by distance too, and cash is drawn as money. Other level types get neither icon nor
// value.
void Widget_Post_SurvivalResults::CreateScore(const LevelDesc& level, int value) const {
    using enum ks::LevelProgress::LevelType;
    switch (Goals::GetProgress(&level)->levelType()) {
        case Distance_Survival:
        case NoWeapon_Survival:
            CreateImage(_SurvivialDistanceIcon);
            CreateNumber(value, _SurvivialDistanceValue);
            break;
        case Kill_Survival:
            CreateImage(_SurvivialKillIcon);
            CreateNumber(value, _SurvivialKillValue);
            break;
        case Collect_Survival:
            CreateImage(_SurvivialCollectIcon);
            CreateNumber(value, _SurvivialCollectValue);
            break;
        case Cash_Survival:
            CreateImage(_SurvivialCashIcon);
            CreateMoney(value, _SurvivialCashValue);
            break;
        default: break;
    }
}
