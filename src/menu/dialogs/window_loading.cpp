/*
 * Opens the loading window and advances its progress display by real time.
 */
#include "menu/dialogs/window_loading.h"

#include "core/ksi_app.h"

void Window_Loading::Init(ui::LayerManager& layers, const ui::Param& /*param*/) {
    // InitWindow runs first, so without an authored progress display the window still opens, only
    // without one.
    if (!InitWindow(layers, "window_loading", ui::RenderLayer::Layer3) || !_LoadingProgress) return;
    m_progress.Init(_LoadingProgress->_LoadingProgress, _LoadingProgressPos, rect(), *layer());
}

void Window_Loading::ManualUpdate() { m_progress.ManualUpdate(ksi::App::realDeltaTime()); }
