#pragma once

#include "ui/window.h"

/// Offers to finish the running upgrade for coins, over the upgrade window in which the player asked for another.
class Window_UnfinishedWeaponUpgrade : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonFinish;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::MoneyControl::InspectorParams _FinishUpgradeCost;
    ui::InspectorRect _WeaponIcon;
    ui::TimeControl::InspectorParams _UpgradeTimer;
    ui::Image::InspectorParams2 _UpgradeTimerIcon;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonFinish, _ButtonClose, _FinishUpgradeCost, _WeaponIcon, _UpgradeTimer,
                          _UpgradeTimerIcon)

    void Init(ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("close_unfinishedWeaponUpgrade"); }

private:
    engine::Ref<ui::TimeControl> m_upgradeTimer;
};
