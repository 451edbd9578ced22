#pragma once

#include "actors/equipment/weapon_state.h"
#include "menu/widgets/widget.h"

class SpecialOfferShopItem;

namespace ks {
class ShopItemBase;
}

/// The card of one catalogue entry: its picture, texts and price, whether the player owns or wears it, and the buttons
/// that act on it. It only fires events, each with an `ItemToBuy`; its owner decides what they do.
class Widget_Shop_Item : public Widget {
public:
    /// Upgrade is the card inside the upgrade window, which has no buttons.
    enum class ViewType { Shop, Progress, Upgrade };

    using Button = ui::TextButton::InspectorParams2;
    using Picture = ui::Image::InspectorParams2;
    using Text = ui::StaticText::InspectorParams;

    Picture _BackgroundBought;
    Picture _BackgroundEquipped;
    ui::InspectorRect _ItemIconPos;
    ui::InspectorPos _ItemBannerPos;
    ui::InspectorPos _ItemAbitityIconPos;
    Text _ItemNamePos;
    Text _Decription1Pos;
    Text _Decription2Pos;
    Text _AlternativeDecription1Pos;  ///< A weapon's, above its rows.

    Button _ButtonBuy;
    Button _ButtonBuyUnavailable;
    Button _ButtonEquip;
    Button _ButtonUnequip;
    Button _ButtonUpgrade;
    Button _ButtonWatch;
    Button _ButtonWatchUnavailable;
    Text _Price;  ///< The store's.
    ui::InspectorPos _PricePos;
    ui::InspectorPos _CashCoinsAmountPos;

    // A row's label ends, and its cells begin, half of `_ParamDist` from its position.
    ui::InspectorPos _Damage;
    ui::InspectorPos _Accuracy;
    ui::InspectorPos _Range;
    ui::InspectorPos _Clip;
    ui::InspectorPos _BackpackSlots1;
    Text _ParamLabel;
    int _ParamDist = 0;
    ui::Style_Image _ParamCellEmpty;
    ui::Style_Image _ParamCellFilled;
    ui::Style_Image _ParamCellFilledYellow;
    ui::Style_Image _ParamCellFilledBlue;
    ui::Style_Image _ParamCellFilledStake;
    ui::Style_Image _ParamCellBought;
    ui::Style_Image _ParamCellPlus;

    // A running upgrade, in the shop and elsewhere.
    ui::TimeControl::InspectorParams _UpgradeTimer;
    Picture _UpgradeTimerIcon;
    ui::TimeControl::InspectorParams _UpgradeTimerProgress;
    Picture _UpgradeTimerIconProgress;

    AUTHORED_FIELDS_AFTER(Widget, _BackgroundBought, _BackgroundEquipped, _ItemIconPos, _ItemBannerPos,
                          _ItemAbitityIconPos, _ItemNamePos, _Decription1Pos, _Decription2Pos,
                          _AlternativeDecription1Pos, _ButtonBuy, _ButtonBuyUnavailable, _ButtonEquip, _ButtonUnequip,
                          _ButtonUpgrade, _ButtonWatch, _ButtonWatchUnavailable, _Price, _PricePos, _CashCoinsAmountPos,
                          _Damage, _Accuracy, _Range, _Clip, _BackpackSlots1, _ParamLabel, _ParamDist, _ParamCellEmpty,
                          _ParamCellFilled, _ParamCellFilledYellow, _ParamCellFilledBlue, _ParamCellFilledStake,
                          _ParamCellBought, _ParamCellPlus, _UpgradeTimer, _UpgradeTimerIcon, _UpgradeTimerProgress,
                          _UpgradeTimerIconProgress)

    /// Without a valid entry the card is an empty rectangle.
    void Init(ks::ShopItemBase* entry, ViewType view, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);
    void ManualUpdate() override;
    void ManualDestroy() override;

private:
    using Cells = std::vector<ui::Style_Image>;
    using ParamType = ks::WeaponState::ParamType;

    ui::Event EventOfCard(const char* name) const;
    void CreateOfferTile(const SpecialOfferShopItem& offer);
    void CreateDescription() const;

    // Each of these five answers the background that suits the card's state.
    const Picture& CreateActions(ViewType view);
    const Picture& CreateWearableActions(bool owned, bool equipped, bool removable) const;
    const Picture& CreateWeaponActions(ViewType view);
    const Picture& CreateBackpackActions() const;
    const Picture& CreatePurchase() const;

    void CreateAmount(const ks::Money& amount) const;
    void CreateUpgradeTimer(ViewType view);
    const ui::Style_Image& DamageCellOf(const ::Weapon& model) const;
    Cells CellsOf(const ks::WeaponState& state, ParamType type, const ui::Style_Image& filled) const;
    void CreateRow(const std::string& label, const Cells& cells, const ui::InspectorPos& pos) const;

    engine::Ref<ks::ShopItemBase> m_entry;
    ks::UID m_item;  ///< Empty unless the entry is a single item.
    engine::Ref<ui::TimeControl> m_upgradeTimer;
    engine::Ref<ui::Image> m_upgradeTimerIcon;
    engine::Ref<ui::EventTransmitter> m_offerTouches;  ///< Only on an offer's tile.
    bool m_onTouch = false;                            ///< The tile holds a touch that began on it.
};
