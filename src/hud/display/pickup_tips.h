#pragma once

#include <deque>
#include <vector>

#include "actors/player/player.h"
#include "hud/display/tip.h"
#include "level/goals/level_progress.h"

namespace ks {
class LevelStates;
}

namespace hud {

/// Shows what the runner has picked up, one thing after another.
class PickupTips {
public:
    struct InspectorParams {
        /// Its own picture is that of one clip.
        Tip::InspectorParams _PickedItemTip;
        /// Its own picture is that of `_Cash1Bonus`.
        Tip::InspectorParams _PickedCashTip;
        ui::Style_Image _Ammo2TipImage;
        ui::Style_Image _Ammo3TipImage;
        ui::Style_Image _GrenadeTipImage;
        ui::Style_Image _MedKitTipImage;
        ui::Style_Image _FoodTipImage;
        ui::Style_Image _RandomTipImage;
        ui::Style_Image _BackpackFullTipImage;
        ui::Style_Image _Cash2TipImage;
        ui::Style_Image _Cash3TipImage;
        // Cash is told apart by its amount.
        engine::Ref<ks::Pickable> _Cash1Bonus;
        engine::Ref<ks::Pickable> _Cash2Bonus;
        engine::Ref<ks::Pickable> _Cash3Bonus;
        AUTHORED_FIELDS(_PickedItemTip, _PickedCashTip, _Ammo2TipImage, _Ammo3TipImage, _GrenadeTipImage,
                        _MedKitTipImage, _FoodTipImage, _RandomTipImage, _BackpackFullTipImage, _Cash2TipImage,
                        _Cash3TipImage, _Cash1Bonus, _Cash2Bonus, _Cash3Bonus)
    };

    /// `params` must outlive it.
    PickupTips(const InspectorParams& params, ui::Layer& layer, ks::LevelProgress::LevelType levelType);

    void Add(const std::vector<Player::PickedItem>& items);
    void ManualUpdate(const ks::LevelStates& run, int clipSize, float dt);

private:
    void Show(const Player::PickedItem& item, const ks::LevelStates& run, int clipSize);
    void ShowBox(int boxesPicked);
    ui::Style_Image AmmoPicture(int clips) const;
    ui::Style_Image CashPicture(int amount) const;

    const InspectorParams& m_params;
    ks::LevelProgress::LevelType m_levelType;
    Tip m_pickedItemTip;
    Tip m_pickedCashTip;
    std::deque<Player::PickedItem> m_pickedItems;
};

}  // namespace hud
