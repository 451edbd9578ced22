/*
 * Builds one row of a weapon's upgrades in one of two forms: a choice of prices, or a progress
 * bar. Both start with InitRow, and only the second creates the image that SetUpgradeProgress
 * resizes.
 */
#include "menu/shop/widget_upgrade_param.h"

#include "account/account.h"
#include "core/app.h"
#include "engine/math/scalar.h"

void Widget_UpgradeParam::Init(ks::Money cost, const std::string& name, bool full, const ui::Event& forCash,
                               const ui::Event& forCoins, const ui::InspectorPos& pos, const ui::Rect& parent,
                               ui::Layer* layer) {
    if (!InitRow(name, pos, parent, layer)) return;
    // A parameter with no step left has an icon in place of prices.
    if (full) {
        CreateImage(_FullUpgradeIcon);
        return;
    }
    CreateChoice({cost.cash(), 0}, _ButtonUpgradeCash, forCash, _UpgradeCashCostPos);
    CreateChoice({0, cost.coins()}, _ButtonUpgradeCoins, forCoins, _UpgradeCoinsCostPos);
    // The word between the prices makes sense only when both are offered.
    if (cost.cash() > 0 && cost.coins() > 0) CreateText(_OrText);
}

void Widget_UpgradeParam::Init(float progress, const std::string& name, const ui::InspectorPos& pos,
                               const ui::Rect& parent, ui::Layer* layer) {
    if (!InitRow(name, pos, parent, layer)) return;
    m_upgradeProgress = CreateImage(_UpgradeProgress);
    SetUpgradeProgress(progress);
}

void Widget_UpgradeParam::SetUpgradeProgress(float progress) const {
    // A row of prices has no bar, so the call does nothing there.
    if (!m_upgradeProgress) return;
    ui::Rect bar = m_upgradeProgress->rect();
    // Worked out from the authored width, not the current one, so repeated calls don't add up: 200
    // at scale 1 and progress 0.25 gives 50. Progress outside 0 to 1 is clamped.
    bar.width = static_cast<float>(_UpgradeProgressWidth) * ui::UI::GetScaleH(_UpgradeProgress._Position._Scale) *
                engine::Clamp01(progress);
    m_upgradeProgress->SetRect(bar);
}

bool Widget_UpgradeParam::InitRow(const std::string& name, const ui::InspectorPos& pos, const ui::Rect& parent,
                                  ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return false;
    CreateImage(_Background2);
    CreateText(name, _ParamName);
    return true;
}

void Widget_UpgradeParam::CreateChoice(ks::Money price, const ui::TextButton::InspectorParams2& button,
                                       const ui::Event& e, const ui::InspectorPos& pricePos) const {
    // A zero price means that this currency is not offered, so neither button nor price appears.
    if (price == ks::Money::ZERO) return;
    CreateButton(button, e);
    CreateMoney(price, App::account().money().Insufficient(price), {._Pos = pricePos});
}
