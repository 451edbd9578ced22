#pragma once

#include "ui/window.h"

/// Covers the screen while the game waits for the network. Only its screen closes it.
class Window_Loading : public ui::Window {
public:
    // PENDING(core): the indicator, a ks::Loading_Progress

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void ManualUpdate() override {}
};
