/*
 * Declares a widget with two groups of fields: the authored layout, read while Init builds the
 * bar, and references to the controls that ManualUpdate refreshes later. Pictures and buttons need
 * no reference, as they don't change after Init.
 */
#pragma once

#include "menu/widgets/widget.h"

// References are all this header needs; the source file includes the full type to call it.
class Widget_EnergyIndicator;

/// The bar across the top of a screen: the player's money, supplies and energy, with the ways to more of them.
class HasItemIndicator : public Widget {
public:
    ui::Number::InspectorParams _Money;
    ui::Number::InspectorParams _Coins;
    ui::Number::InspectorParams _Grenades;
    ui::Number::InspectorParams _FirstAidKits;
    ui::Number::InspectorParams _Batteries;
    ui::Image::InspectorParams2 _MoneyBack;
    ui::Image::InspectorParams2 _CoinsBack;
    ui::Image::InspectorParams2 _GrenadesBack;
    ui::Image::InspectorParams2 _FirstAidKitsBack;
    ui::Image::InspectorParams2 _BatteriesBack;
    // The three buttons are left out when Init is told to lock them.
    ui::TextButton::InspectorParams2 _BuyMoneyButton;
    ui::TextButton::InspectorParams2 _BuyBatterieButton;
    ui::TextButton::InspectorParams2 _ChargeEnergyButton;  ///< Fires "chargeEnergy", which the owner answers.
    engine::Ref<Widget_EnergyIndicator> _EnergyIndicatorWidget;
    ui::InspectorPos _EnergyIndicatorPos;
    // Takes the place of the energy widget, as does the VIP picture.
    ui::Image::InspectorParams2 _UnlimitedEnergy;
    ui::Image::InspectorParams2 _VIP;
    AUTHORED_FIELDS_AFTER(Widget, _Money, _Coins, _Grenades, _FirstAidKits, _Batteries, _MoneyBack, _CoinsBack,
                          _GrenadesBack, _FirstAidKitsBack, _BatteriesBack, _BuyMoneyButton, _BuyBatterieButton,
                          _ChargeEnergyButton, _EnergyIndicatorWidget, _EnergyIndicatorPos, _UnlimitedEnergy, _VIP)

    void Init(ui::Layer* layer, bool lockButtons);
    // Does nothing until Init has had a layer.
    void ManualUpdate() override;

    bool onBlinkCharging() const;
    void ShowBlinkChargeAnimation(int oldEnergy) const;

private:
    void CreateButtons() const;
    void CreateEnergy();

    // These five are set together in Init, so a layer means that all of them were created.
    engine::Ref<ui::Number> m_cash;
    engine::Ref<ui::Number> m_coins;
    engine::Ref<ui::Number> m_grenades;
    engine::Ref<ui::Number> m_firstAidKits;
    engine::Ref<ui::Number> m_batteries;
    // Stays null for VIP or unlimited energy, so test it before each use.
    engine::Ref<Widget_EnergyIndicator> m_energyIndicator;
};
