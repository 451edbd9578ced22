#pragma once

#include "account/money.h"
#include "menu/widgets/widget.h"

/// One parameter of a weapon: the prices of its next step, or the bar of the step that is under way.
class Widget_UpgradeParam : public Widget {
public:
    ui::Image::InspectorParams2 _Background2;
    ui::StaticText::InspectorParams _ParamName;
    ui::TextButton::InspectorParams2 _ButtonUpgradeCash;
    ui::TextButton::InspectorParams2 _ButtonUpgradeCoins;
    ui::Image::InspectorParams2 _FullUpgradeIcon;
    ui::InspectorPos _UpgradeCashCostPos;
    ui::InspectorPos _UpgradeCoinsCostPos;
    ui::StaticText::InspectorParams _OrText;
    ui::Image::InspectorParams2 _UpgradeProgress;
    int _UpgradeProgressWidth = 0;
    AUTHORED_FIELDS_AFTER(Widget, _Background2, _ParamName, _ButtonUpgradeCash, _ButtonUpgradeCoins, _FullUpgradeIcon,
                          _UpgradeCashCostPos, _UpgradeCoinsCostPos, _OrText, _UpgradeProgress, _UpgradeProgressWidth)

    /// `cost` holds both prices, of which the player pays one.
    void Init(ks::Money cost, const std::string& name, bool full, const ui::Event& forCash, const ui::Event& forCoins,
              const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    void Init(float progress, const std::string& name, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);
    void SetUpgradeProgress(float progress) const;

private:
    bool InitRow(const std::string& name, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    void CreateChoice(ks::Money price, const ui::TextButton::InspectorParams2& button, const ui::Event& e,
                      const ui::InspectorPos& pricePos) const;

    engine::Ref<ui::Image> m_upgradeProgress;
};
