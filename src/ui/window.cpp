#include "ui/window.h"

#include "engine/host/time.h"

namespace ui {
namespace {

constexpr int DIM_ORDER = -100;
/// How long a window that came by itself keeps its weighty buttons from the finger that was on its way elsewhere.
constexpr double ARMING_SECONDS = 0.5;

}  // namespace

bool Window::InitWindow(LayerManager& layers, const std::string& layerName, RenderLayer renderLayer, int order) {
    Screen::Init(layers, {});
    const Ref<Layer> own = CreateLayer(layerName, renderLayer);
    if (!own) return false;
    if (order != 0) own->SetOrder(order);
    // Whatever opened it, a window covers the finger: a button held under it must not fire on the release. A finger on
    // a dialog above it, or on the window that this one builds again, is not under it.
    layers.AbortTouchUnder(*own);
    own->setOpaque(true);
    own->CreateImage({._Image = _Dim, ._Position = {._Order = DIM_ORDER}, ._Fill = true});
    SetArea(own, UI::CalcRect(_WindowRect));
    CreateDecor();
    return true;
}

Ref<TextButton> Window::CreateCloseButton(const TextButton::InspectorParams2& params) {
    return CreateButton(params, {CLOSE_THIS_WINDOW, this});
}

Ref<TextButton> Window::CreateArmedButton(const TextButton::InspectorParams2& params, const Event& e) {
    const Ref<TextButton> button = CreateButton(params, e);
    if (button) button->ArmAt(engine::Time::realTime() + ARMING_SECONDS);
    return button;
}

}  // namespace ui
