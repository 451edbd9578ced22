#include "menu/dialogs/window_loading.h"

void Window_Loading::Init(ui::LayerManager& layers, const ui::Param& /*param*/) {
    InitWindow(layers, "window_loading", ui::RenderLayer::Layer3);
}
