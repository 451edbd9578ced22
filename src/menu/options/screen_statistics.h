/*
 * Declares a screen that only displays: it keeps no state of its own, so figures that change while
 * it is open are not redrawn.
 */
#pragma once

#include "ui/screen.h"

/// The profile's lifetime totals, as they stand when the screen opens.
class Screen_Statistics : public ui::Screen {
public:
    ui::TextButton::InspectorParams2 _ButtonContinue;
    ui::StaticText::InspectorParams _ZombieKilled_Grenade;
    ui::StaticText::InspectorParams _ZombieKilled_Headshot;
    // Includes ordinary weapon kills, which have no line of their own, so it can exceed the sum of
    // the two figures above.
    ui::StaticText::InspectorParams _ZombieKilled_Total;
    ui::StaticText::InspectorParams _MetersSurvived;
    ui::MoneyControl::InspectorParams _CashPicked;
    ui::MoneyControl::InspectorParams _CashErn;
    ui::MoneyControl::InspectorParams _CoinsErn;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _ZombieKilled_Grenade, _ZombieKilled_Headshot,
                          _ZombieKilled_Total, _MetersSurvived, _CashPicked, _CashErn, _CoinsErn)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    bool OnBackButton() override;
};
