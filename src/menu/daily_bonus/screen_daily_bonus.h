#pragma once

#include "menu/daily_bonus/widget_daily_bonus.h"
#include "menu/screen_params.h"
#include "ui/screen.h"

/// Shows the day's bonus, which the profile has already paid, among those of the other days. The driver puts it before
/// every other screen until the player has gone on from it.
class Screen_DailyBonus : public ui::Screen {
public:
    using Params = DailyBonusParams;

    ui::TextButton::InspectorParams2 _ButtonContinue;
    engine::Ref<Widget_DailyBonus> _DailyBonusWidget;
    ui::InspectorPos _FirstDailyBonusPos;  ///< The last card keeps the same distance from the other edge.
    ui::Image::InspectorParams2 _WithVipImage;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _DailyBonusWidget, _FirstDailyBonusPos, _WithVipImage)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    bool OnBackButton() override;

private:
    void CreateCards();
    int CardStep(int cardCount) const;

    Params m_params;
};
