#pragma once

#include "ui/window.h"

/// Shows a present of money from the studio. Paying it is the opener's business.
class Window_Gift : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonThanks;
    ui::TextButton::InspectorParams2 _ButtonFollowUs;
    ui::TextButton::InspectorParams2 _ButtonBrashmoor;
    ui::MoneyControl::InspectorParams _MoneyGift;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonThanks, _ButtonFollowUs, _ButtonBrashmoor, _MoneyGift)

    void Init(const ks::Money& gift, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void CloseWindow() override { FireEvent("thanks_giftWindow"); }
};
