#pragma once

#include "ui/window.h"

/// Asks the player to rate the game; closing it means "later". Every answer ends in "close_rateUsWindow".
class Window_RateUs : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonRateUs;
    ui::TextButton::InspectorParams2 _ButtonNever;
    ui::TextButton::InspectorParams2 _ButtonLater;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonRateUs, _ButtonNever, _ButtonLater)

    void Init(ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void CloseWindow() override { FireEvent("later_rateUsWindow"); }
};
