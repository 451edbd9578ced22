#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class ShopItemBase;
}

/// The offer to get up again, which runs out after a countdown. Its owner gives it the time that passes.
class Widget_Resurrect : public Widget {
public:
    static constexpr const char* NOT_ENOUGH_MONEY = "no_enough_money";

    ui::InspectorPos _ItemIconPos;
    ui::TextButton::InspectorParams2 _ButtonResurrect;
    ui::TextButton::InspectorParams2 _ButtonResurrectTimeOut;
    ui::InspectorPos _PricePos;
    // In the place of the price, while there are free resurrections.
    ui::Image::InspectorParams2 _VipIcon;
    ui::StaticText::InspectorParams _FreeResurrectCount;
    ui::Number::InspectorParams _Timer;
    // The boxes that would be lost without it.
    ui::Image::InspectorParams2 _RandomBoxImage;
    ui::Number::InspectorParams _RandomBoxCount;
    float _RandomBoxFreq = 0;  ///< Pulses a second.
    float _RandomBoxAmp = 0;   ///< Design pixels.
    AUTHORED_FIELDS_AFTER(Widget, _ItemIconPos, _ButtonResurrect, _ButtonResurrectTimeOut, _PricePos, _VipIcon,
                          _FreeResurrectCount, _Timer, _RandomBoxImage, _RandomBoxCount, _RandomBoxFreq, _RandomBoxAmp)

    /// Unless `item` sells just adrenaline, there is no button and the offer counts as run out.
    void Init(ks::ShopItemBase* item, int boxesPicked, int countDownTime, const ui::InspectorPos& pos,
              const ui::Rect& parent, ui::Layer* layer);
    using Widget::ManualUpdate;
    void ManualUpdate(float dt);

    /// Whole seconds left, rounded up; negative once it has run out.
    int countDownTimer() const { return engine::CeilToInt(m_time); }
    bool resurrectTimerComplete() const { return !m_resurrectButton; }

private:
    void CreateOffer(ks::ShopItemBase& item);
    void RunOut();
    void PulseBox();

    engine::Ref<ui::TextButton> m_resurrectButton;
    engine::Ref<ui::Number> m_timer;
    engine::Ref<ui::Image> m_box;
    engine::Ref<ui::Number> m_boxCount;
    float m_time = 0;
};
