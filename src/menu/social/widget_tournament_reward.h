/*
 * Declares a widget whose layout is authored and whose content comes from the prize passed to
 * Init.
 */
#pragma once

#include "menu/widgets/widget.h"

namespace ks {
struct TournamentPrize;
}

/// One prize of a tournament: the places that win it, its money and its item.
class Widget_TournamentReward : public Widget {
public:
    // One slot for each type of item that has an icon; a prize fills one at most.
    ui::InspectorRect _WeaponIconPos;
    ui::InspectorRect _SuitIconPos;
    ui::InspectorRect _FunItemIconPos;
    // Cash and coins are alternatives, so one pair at most is created.
    ui::MoneyControl::InspectorParams _Cash;
    ui::Image::InspectorParams2 _CashImage;
    ui::MoneyControl::InspectorParams _Coins;
    ui::Image::InspectorParams2 _CoinsImage;
    ui::StaticText::InspectorParams _Place;
    AUTHORED_FIELDS_AFTER(Widget, _WeaponIconPos, _SuitIconPos, _FunItemIconPos, _Cash, _CashImage, _Coins, _CoinsImage,
                          _Place)

    void Init(const ks::TournamentPrize& prize, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);

private:
    void CreateItemIcon(const std::string& itemID) const;
};
