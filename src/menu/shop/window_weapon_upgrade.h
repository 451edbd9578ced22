#pragma once

#include "account/money.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/weapon_state.h"
#include "ui/window.h"

class Widget_Shop_Item;
class Widget_UpgradeParam;

/// Sells the next step of each of a weapon's four parameters, and shows the one that is under way. It never refreshes
/// itself: after any change it posts "recreate_weapon_update_window", which its owner answers with `Reopen`.
class Window_WeaponUpgrade : public ui::Window {
public:
    struct WeaponUpgradeParams {
        engine::Ref<ks::ShopItemBase> shopItem;
        bool forCash = false;
    };

    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::Number::InspectorParams _Money;
    ui::Number::InspectorParams _Coins;
    ui::Image::InspectorParams2 _MoneyBack;
    ui::Image::InspectorParams2 _CoinsBack;
    engine::Ref<Widget_Shop_Item> _WeaponWidget;
    ui::InspectorPos _WeaponWidgetPos;
    engine::Ref<Widget_UpgradeParam> _UpgradeParamWidget;
    ui::InspectorPos _UpgradeDamagePos;
    ui::InspectorPos _UpgradeAccuracyPos;
    ui::InspectorPos _UpgradeRangePos;
    ui::InspectorPos _UpgradeClipPos;
    // These four lie over the row of the running upgrade.
    ui::TimeControl::InspectorParams _UpgradeTimer;
    ui::Image::InspectorParams2 _UpgradeTimerIcon;
    ui::MoneyControl::InspectorParams _FinishUpgradeCost;
    ui::TextButton::InspectorParams2 _FinishUpgrade;
    ui::Style_Image _UpgradeEffect;
    float _UpgradeEffectTime = 0;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonClose, _Money, _Coins, _MoneyBack, _CoinsBack, _WeaponWidget,
                          _WeaponWidgetPos, _UpgradeParamWidget, _UpgradeDamagePos, _UpgradeAccuracyPos,
                          _UpgradeRangePos, _UpgradeClipPos, _UpgradeTimer, _UpgradeTimerIcon, _FinishUpgradeCost,
                          _FinishUpgrade, _UpgradeEffect, _UpgradeEffectTime)

    /// Replaces the owner's custom window by a new one for the entry, if there is one. A flash goes on in the new one.
    static void Reopen(ui::Screen& owner, engine::Ref<Window_WeaponUpgrade> source, ks::ShopItemBase* entry);

    void Init(ks::ShopItemBase* entry, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("close_weaponUpgrade_window"); }

    void ShowUpgradeEffect() { Flash(_UpgradeEffectTime); }

private:
    using ParamType = ks::WeaponState::ParamType;

    void CreateRow(const ks::WeaponState& state, ParamType type, const ui::InspectorPos& pos);
    void CreateRunningRow(const ks::WeaponState& state, ParamType type, const ui::InspectorPos& pos,
                          ks::TimeSpan timeLeft);
    /// Nothing unless this weapon is being upgraded.
    std::optional<ks::TimeSpan> timeLeft() const;
    void Flash(float seconds);
    /// True if an upgrade of this weapon has ended and was not yet celebrated.
    bool TakeFinishedUpgrade();

    void UpgradeWeapon(ParamType type, const ui::Event& e);
    void FinishUpgrade();
    void RequestRecreate() const { FireEvent({"recreate_weapon_update_window", m_shopItem}); }

    ks::UID m_weaponUID;
    engine::Ref<ks::ShopItemBase> m_shopItem;
    engine::Ref<ui::Number> m_cash;
    engine::Ref<ui::Number> m_coins;
    std::optional<ks::Money> m_lastMoney;
    engine::Ref<Widget_Shop_Item> m_weaponWidget;
    engine::Ref<Widget_UpgradeParam> m_upgradeWidget;
    engine::Ref<ui::TimeControl> m_upgradeTimer;
    float m_upgradeTime = 0;  ///< Seconds that the running upgrade takes in all.
    /// The request that had to wait for another upgrade.
    ui::Event m_finishUpgradeFireEvent;
    engine::Ref<ui::Image> m_upgradeEffect;
    float m_buyEffectTime = 0;
};
