#pragma once

#include "core/loading/loading_progress.h"
#include "ui/window.h"

/// Covers the screen while the game waits for the network. Only its screen closes it.
class Window_Loading : public ui::Window {
public:
    engine::Ref<Inspector_LoadingProgress> _LoadingProgress;
    ui::InspectorPos _LoadingProgressPos;
    AUTHORED_FIELDS_AFTER(ui::Window, _LoadingProgress, _LoadingProgressPos)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void ManualUpdate() override;

private:
    ks::Loading_Progress m_progress;
};
