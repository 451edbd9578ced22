/*
 * Draws one day's card: its number, money and picture, with marks that depend on how the day
 * compares with the current one. With currentDay 2, cards 0 to 2 get the "got" icon, and card 2
 * also gets the current day's icon.
 */
#include "menu/daily_bonus/widget_daily_bonus.h"

#include "account/account.h"
#include "account/catalogue/daily_bonus.h"
#include "core/app.h"

namespace {

/// Its bonus is paid again on every later day.
constexpr int LAST_DAY = 4;

}  // namespace

void Widget_DailyBonus::Init(const ks::DailyBonus& bonus, int day, int currentDay, const ui::InspectorPos& pos,
                             ui::Rect parent, ui::Layer* layer) {
    // The parent is this call's own copy, so the shift moves no other card. It must precede
    // InitWidget, which places the card by it.
    if (day == std::min(currentDay, LAST_DAY) || day == currentDay) parent.y += _CurrentDayShift;
    if (!InitWidget(pos, parent, layer)) return;

    CreateText("Day " + std::to_string(day + 1), _Day);
    ui::MoneyControl::InspectorParams money;
    money._Style = ks::ui::MoneyStyles::Style::Big;
    money._Pos = _MoneyPos;
    CreateMoney(ks::Money(bonus._Money), false, money);

    if (day <= currentDay) CreateImage(_GotIcon);
    if (day == currentDay) {
        CreateImage(_CurrentDayIcon);
        if (App::account().HasVIP()) CreateImage(_VipIcon);
    }
    if (bonus._Image) CreateImage(bonus._Image, _BonusImagePos);
}
