#include "ui/window.h"

namespace ui {
namespace {

constexpr int DIM_ORDER = -100;

}  // namespace

bool Window::InitWindow(LayerManager& layers, const std::string& layerName, RenderLayer renderLayer) {
    Screen::Init(layers, {});
    const Ref<Layer> own = CreateLayer(layerName, renderLayer);
    if (!own) return false;
    // Whatever opened it, a window covers the finger: a button held under it must not fire on the release.
    layers.AbortTouch();
    own->setOpaque(true);
    own->CreateImage({._Image = _Dim, ._Position = {._Order = DIM_ORDER}, ._Fill = true});
    SetArea(own, UI::CalcRect(_WindowRect));
    CreateDecor();
    return true;
}

Ref<TextButton> Window::CreateCloseButton(const TextButton::InspectorParams2& params) {
    return CreateButton(params, {CLOSE_THIS_WINDOW, this});
}

}  // namespace ui
