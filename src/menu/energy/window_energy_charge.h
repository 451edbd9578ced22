/*
 * Separates the authored layout, in the underscore fields, from the runtime state. Init builds the
 * controls from the layout and keeps references to those that change later. OnEvent starts an
 * action, and ManualUpdate carries it through and refreshes what is visible.
 */
#pragma once

#include "menu/energy/reward_video.h"
#include "ui/window.h"

class Widget_EnergyIndicator;

/// Refills the energy: for coins, for a video, or free the first time that it has run out.
class Window_EnergyCharge : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonCharge;
    ui::TextButton::InspectorParams2 _ButtonContinue;
    ui::TextButton::InspectorParams2 _ButtonWatch;
    ui::TextButton::InspectorParams2 _ButtonWatchUnavailable;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::MoneyControl::InspectorParams _FullChargeCost;
    ui::TimeControl::InspectorParams _EneryChargeTimer;
    ui::StaticText::InspectorParams _FullEnergyText;
    ui::StaticText::InspectorParams _ChargingText;
    // Length of each shown or hidden phase of the charging text, in the units of
    // App::realDeltaTime; at zero the text stays hidden.
    float _ChargingBlinkTime = 0;
    engine::Ref<Widget_EnergyIndicator> _EnergyIndicatorWidget;
    ui::InspectorPos _EnergyIndicatorPos;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonCharge, _ButtonContinue, _ButtonWatch, _ButtonWatchUnavailable,
                          _ButtonClose, _FullChargeCost, _EneryChargeTimer, _FullEnergyText, _ChargingText,
                          _ChargingBlinkTime, _EnergyIndicatorWidget, _EnergyIndicatorPos)

    void Init(ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent("close_chargeEnergyWindow"); }

private:
    void ChargeForCoins();
    void ChargeForFree();
    void WatchVideo();
    void BeginCharging();
    void UpdateCharging();
    void PayVideos();
    void ShowChoices() const;

    // True from BeginCharging until the indicator's animation ends; meanwhile no video is paid and
    // the choices are not refreshed.
    bool m_charging = false;
    // Set back to zero by each charge; it times the blinking, not the end of the charge.
    float m_chargingTime = 0;
    RewardVideo m_video;
    engine::Ref<Widget_EnergyIndicator> m_energyIndicator;
    engine::Ref<ui::TimeControl> m_timer;
    engine::Ref<ui::StaticText> m_fullEnergy;
    engine::Ref<ui::StaticText> m_chargingText;
    engine::Ref<ui::TextButton> m_buttonCharge;
    engine::Ref<ui::TextButton> m_buttonView;  ///< Null where there are no videos at all.
    engine::Ref<ui::TextButton> m_buttonContinue;
    engine::Ref<ui::MoneyControl> m_cost;
};
