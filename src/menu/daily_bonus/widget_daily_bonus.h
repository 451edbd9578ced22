#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class DailyBonus;
}

/// The card of one day in the table of daily bonuses.
class Widget_DailyBonus : public Widget {
public:
    ui::InspectorRect _BonusImagePos;
    ui::StaticText::InspectorParams _Day;
    ui::InspectorPos _MoneyPos;
    ui::Image::InspectorParams2 _GotIcon;
    ui::Image::InspectorParams2 _CurrentDayIcon;
    ui::Image::InspectorParams2 _VipIcon;
    float _CurrentDayShift = 0;  ///< Downwards.
    AUTHORED_FIELDS_AFTER(Widget, _BonusImagePos, _Day, _MoneyPos, _GotIcon, _CurrentDayIcon, _VipIcon,
                          _CurrentDayShift)

    /// Days count from 0.
    void Init(const ks::DailyBonus& bonus, int day, int currentDay, const ui::InspectorPos& pos, ui::Rect parent,
              ui::Layer* layer);
};
