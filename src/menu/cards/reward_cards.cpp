/*
 * Builds the cards that show what a player has earned: a plain reward, the outcome of a survival
 * level, a cash bonus and a reward button. The first two share RewardCard's line helpers, which
 * take the next free entry of _Lines and advance the caller's counter only when they draw
 * something. The helpers do not check the size of _Lines, so each Init does so before calling
 * them.
 */
#include "menu/cards/reward_cards.h"

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"

namespace {

using Goals = ks::LevelProgressHelper;
using Currency = ui::MoneyControl::InspectorParams::Type;

/// The picture of the location that a check point opens, which counts as announcing it.
ui::Style_Image AnnounceLocation(const Goals::CheckPoint& checkPoint) {
    // Without an item, or with one that is no location, the picture is empty and the account's
    // last unlocked location stays as it is.
    if (!checkPoint._Item || !ks::ShopHelpers::GetLocation(checkPoint._Item->prefabUID())) return {};
    App::account().ClearLastUnlockedLocation();
    const ks::ShopItem* entry = ks::ShopHelpers::GetItem(checkPoint._Item->prefabUID());
    return entry ? entry->shopBanner() : ui::Style_Image();
}

}  // namespace

void RewardCard::CreateItemLine(const ks::Reward& reward, int& next) const {
    if (reward.itemCount() <= 0) return;
    const Line& line = _Lines[next++];
    CreateText(reward.itemName(), line._TextPos);
    CreateNumber(reward.itemCount(), {line._NumberPos, _NumberStyle});
}

void RewardCard::CreateMoneyLines(const ks::Reward& reward, int& next) const {
    const auto create = [&](const char* label, int amount, Currency currency) {
        // An amount of zero takes up no line, so coins move up when there is no cash.
        if (amount <= 0) return;
        const Line& line = _Lines[next++];
        CreateText(label, line._TextPos);
        CreateMoney(amount, {._Pos = line._NumberPos, ._Type = currency});
    };
    create("CASH BONUS", reward.money().cash(), Currency::Cash);
    create("COINS BONUS", reward.money().coins(), Currency::Coins);
}

void Widget_Rewards::Init(const ks::Reward& reward, const ui::InspectorPos& pos, const ui::Rect& parent,
                          ui::Layer* layer) {
    if (_Lines.size() < LINE_COUNT || !InitWidget(pos, parent, layer)) return;
    const bool hasItem = reward.itemCount() > 0;
    // Items of this kind are shown as a count of their own instead of a text line.
    const bool boxes = reward.itemType() == ks::Reward::ItemType::ShopItem;
    CreateImage(hasItem && reward.itemIcon() ? reward.itemIcon() : _DefaultIcon, _ItemIconPos);
    if (hasItem && boxes) CreateNumber(reward.itemCount(), _RandomBoxCount);

    // These conditions have to match the ones in CreateItemLine and CreateMoneyLines, or the lines
    // would be placed for the wrong count.
    const int lineCount = int{hasItem && !boxes} + int{reward.money().cash() > 0} + int{reward.money().coins() > 0};
    // A lone line goes to the second place, while two or three fill the places from the first.
    // Cash alone is drawn at _Lines[1].
    int next = lineCount == 1 ? 1 : 0;
    if (!boxes) CreateItemLine(reward, next);
    CreateMoneyLines(reward, next);
}

void Widget_RewardsSurvivial::Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
                                   const ui::Rect& parent, ui::Layer* layer) {
    const ks::LevelProgress* goal = Goals::GetProgress(level);
    // InitWidget comes first, so the widget itself is set up even when there is no goal or no
    // states.
    if (!InitWidget(pos, parent, layer) || !goal || !states) return;
    const int score = Goals::GetSurvivalValue(goal, states);

    ks::Reward reward;
    ui::Style_Image picture;
    // Before the first check point neither the score nor a reward is shown, and the picture is
    // left to the fallbacks below.
    if (const Goals::CheckPoint* reached = Goals::GetReachedSurvivalCheckPoint(goal, score)) {
        CreateScore(*level, score);
        reward = ks::Reward(reached->_Reward);
        picture = AnnounceLocation(*reached);
    }
    // Too few places drop only the text lines; the picture is still chosen and drawn.
    if (int next = 0; _Lines.size() >= LINE_COUNT) {
        CreateMoneyLines(reward, next);
        CreateItemLine(reward, next);
    }

    // A cup replaces the location's picture, though the location has by then been marked as
    // announced. Number 0 is bronze, 1 silver and anything higher gold; a negative one means no
    // cup. After these come the item's icon and then _NoCupImage.
    if (const int cup = Goals::GetCupNumber(goal, score); cup >= 0)
        picture = cup == 0 ? _BronzeCupImage : cup == 1 ? _SilverCupImage : _GoldCupImage;
    if (!picture) picture = reward.itemIcon();
    CreateImage(picture ? picture : _NoCupImage, _CupPos);
}

void Widget_RewardsSurvivial::CreateScore(const LevelDesc& level, int score) const {
    const auto create = [&](const auto& icon, const auto& number) {
        CreateImage(icon);
        CreateNumber(score, number);
    };
    using enum ks::LevelProgress::LevelType;
    // The progress can be read without a check because Init calls this only after finding a goal
    // for the same level.
    switch (Goals::GetProgress(&level)->levelType()) {
        case Distance_Survival:
        case NoWeapon_Survival: return create(_SurvivialDistanceIcon, _SurvivialDistanceValue);
        case Kill_Survival: return create(_SurvivialKillIcon, _SurvivialKillValue);
        case Collect_Survival: return create(_SurvivialCollectIcon, _SurvivialCollectValue);
        default: return;
    }
}

void Widget_RewardsBonus::Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
                               const ui::Rect& parent, ui::Layer* layer) {
    const ks::LevelProgress* goal = Goals::GetProgress(level);
    // The survival value itself is shown as the amount of cash.
    if (InitWidget(pos, parent, layer) && goal && states) CreateMoney(Goals::GetSurvivalValue(goal, states), _Cash);
}

void Widget_RewardButton::Init(const ui::Event& e, int reward, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    CreateButton(_ButtonAndroid, e);
    CreateText(_Text);
    // Without a reward the button keeps just its own text.
    if (reward <= 0) return;
    CreateMoney(reward, _Reward);
    CreateText(_RewardText);
}
