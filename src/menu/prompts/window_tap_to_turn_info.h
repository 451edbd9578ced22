#pragma once

#include "ui/window.h"

/// Tells a player who comes from an older version, once, that corners are now taken by a tap.
class Window_TapToTurnInfo : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _OkButton;
    AUTHORED_FIELDS_AFTER(ui::Window, _OkButton)

    void Init(ui::LayerManager& layers) {
        if (InitWindow(layers, "tapToTurnInfo_window")) CreateCloseButton(_OkButton);
    }
    void CloseWindow() override { FireEvent(DESTROY_CUSTOM_WINDOW); }
};
