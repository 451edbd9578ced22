/*
 * Builds controls into a sheet and passes touches on to them. A touch is first converted to the
 * layer's own pixels, then shared between the optional scroller and a single focused control,
 * which keeps it until it refuses, the touch ends or the scroller takes over. Controls are owned
 * by one list, while a second one holds just those that can take touches. Whatever may be running
 * when it is removed is freed after the frame instead of at once.
 */
#include "ui/layer.h"

#include <tuple>

#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"
#include "ui/layer_manager.h"

namespace ui {
namespace {

std::vector<Layer*>& LivingLayers() {
    // Never freed, so a layer destroyed during program exit can still erase itself from the list.
    static auto* const layers = new std::vector<Layer*>;  // layers may be owned by other statics
    return *layers;
}

// Writes into the caller's parameters, which is why the `Create` methods that use it take theirs
// by value. The sound stays unset while there are no global parameters.
template <class Params>
const Params& WithDefaultSound(Params& params) {
    if (!params._Sound && ksi::App::hasGlobalParams()) params._Sound = ksi::App::globalParams()._GUI._ButtonSound;
    return params;
}

}  // namespace

// The renderer is given `m_name`, not `name`, which has been moved from by then.
Layer::Layer(std::string name, RenderLayer renderLayer, EventHandler handler)
    : m_name(std::move(name)),
      m_renderLayer(renderLayer),
      m_eventHandler(std::move(handler)),
      m_renderer(m_name, renderLayer) {
    LivingLayers().push_back(this);
}

const std::vector<Layer*>& Layer::all() { return LivingLayers(); }

// The render layer decides and the order only breaks ties: order 0 on a higher render layer is
// above order 50 on a lower one.
bool Layer::IsAbove(const Layer& other) const {
    return std::tuple(m_renderLayer, m_order) > std::tuple(other.m_renderLayer, other.m_order);
}

void Layer::setVisible(bool visible) {
    m_visible = visible;
    m_renderer.SetVisible(visible);
}

void Layer::setEnabled(bool enabled) {
    if (enabled && !m_enabled) {
        // A disabled layer ignores the end of a touch, so the focus may still belong to one that
        // is long over.
        DropFocus();
        // A drag whose release came while the layer was disabled would refuse every later touch.
        if (m_scroller) m_scroller->OnTouchAbort(0, 0);
    }
    m_enabled = enabled;
}

void Layer::SetOrder(int order) {
    m_order = order;
    m_renderer.SetOrder(order);
    // The manager just notes the request and sorts at its next update, so an order may change
    // while it walks its layers.
    FireEvent(LayerManager::SORT_EVENT);
}

// The renderer gets scaled pixels and `m_offset` unscaled ones: at scale 0.5, an x of 100 draws
// the layer 50 screen pixels along. The scale used is the one in force at the time of the call.
void Layer::SetXY(int x, int y, bool onlyRender) {
    m_renderer.SetXY(engine::RoundToInt(x * m_scale), engine::RoundToInt(y * m_scale));
    if (!onlyRender) m_offset = {x, y};
}

void Layer::SetScale(float scale) {
    // `ToLocal` divides by this, so a scale of zero is kept as 1 here while the renderer still
    // gets the zero.
    m_scale = scale != 0 ? scale : 1;
    m_renderer.SetScale(scale);
}

void Layer::SetFadeEdges(const Rect& visible, float fadeHeight) {
    const auto height = static_cast<float>(UI::screenHeight());
    // Positions are fractions of the screen height, and the slope makes the fade span 1 over
    // `fadeHeight` pixels. With a height of 768 and a fade of 32 the slope is 24, and 32 / 768 *
    // 24 is 1. The lower bound of 1 avoids a division by zero.
    const float slope = height / std::max(fadeHeight, 1.0F);
    SetMaterialProperty("_FadeEdges", {(visible.y - fadeHeight) / height, slope, visible.yMax() / height, slope});
}

void Layer::SetScroller(const Rect& scrollable, const Rect& visible, float freeScrollDuration) {
    // The old scroller lives until the frame ends, as the call may come from inside it.
    engine::FreeAfterFrame(std::exchange(m_scroller, std::make_unique<LayerScroller>()));
    m_scroller->Init(scrollable, visible, freeScrollDuration, this, true);
}

void Layer::FireEvent(const Event& e) const {
    if (e && m_eventHandler) m_eventHandler(e);
}

// `m_baseControls` owns the control. Those derived from `Control` also go into `m_controls`, whose
// order is the order in which touches are offered.
template <class T, class... Args>
Ref<T> Layer::Add(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = control.get();
    if constexpr (std::derived_from<T, Control>) m_controls.push_back(added);
    m_baseControls.push_back(std::move(control));
    return added;
}

Ref<Image> Layer::CreateImage(const Image::InspectorParams2& params, const Rect& parent) {
    return Add<Image>(params, parent, m_renderer);
}

Ref<Image_Animated> Layer::CreateAnimatedImage(const Image_Animated::InspectorParams& params, const Rect& parent) {
    return Add<Image_Animated>(params, parent, m_renderer);
}

Ref<StaticText> Layer::CreateText(const StaticText::InspectorParams& params, const Rect& parent) {
    return Add<StaticText>(params, parent, m_renderer);
}

Ref<Number> Layer::CreateNumber(const Number::InspectorParams& params, const Rect& parent) {
    return Add<Number>(params, parent, m_renderer);
}

Ref<MoneyControl> Layer::CreateMoney(const MoneyControl::InspectorParams& params, const Rect& parent) {
    return Add<MoneyControl>(MoneyControl::FindLook(params), params._Pos, parent, m_renderer);
}

Ref<TimeControl> Layer::CreateTimer(const TimeControl::InspectorParams& params, const Rect& parent) {
    return Add<TimeControl>(params, parent, m_renderer);
}

Ref<Progress> Layer::CreateProgress(const Progress::InspectorParams& params, const Rect& parent) {
    return Add<Progress>(params, parent, m_renderer);
}

Ref<TextButton> Layer::CreateButton(TextButton::InspectorParams2 params, Event e, const Rect& parent) {
    return Add<TextButton>(WithDefaultSound(params), parent, m_renderer, m_eventHandler, std::move(e));
}

Ref<GameButton> Layer::CreateButton(const GameButton::InspectorParams& params, Event e) {
    return Add<GameButton>(params, m_renderer, m_eventHandler, std::move(e));
}

Ref<TurnButton> Layer::CreateButton(const TurnButton::InspectorParams& params) {
    return Add<TurnButton>(params, m_renderer);
}

Ref<Tab> Layer::CreateTab(Tab::InspectorParams params, Event e, const Rect& parent) {
    return Add<Tab>(WithDefaultSound(params), parent, m_renderer, m_eventHandler, std::move(e));
}

Ref<CheckBox> Layer::CreateCheckBox(CheckBox::InspectorParams params, Event e, const Rect& parent) {
    return Add<CheckBox>(WithDefaultSound(params), parent, m_renderer, m_eventHandler, std::move(e));
}

Ref<Slider> Layer::CreateSlider(const Slider::InspectorParams& params, Event e, const Rect& parent) {
    return Add<Slider>(params, parent, m_renderer, m_eventHandler, std::move(e));
}

Ref<MapLevel> Layer::CreateMapLevel(const MapLevel::InspectorParams& params, Event e) {
    return Add<MapLevel>(params, m_renderer, m_eventHandler, std::move(e));
}

Ref<EventTransmitter> Layer::CreateEventTransmitter(EventTransmitter::Params params) {
    return Add<EventTransmitter>(std::move(params));
}

// Undoes `SetXY`: at scale 0.5 with an offset of 100, screen x 60 becomes 120 - 100 = 20.
glm::ivec2 Layer::ToLocal(int x, int y) const {
    const float inverse = 1 / m_scale;
    return glm::ivec2(engine::RoundToInt(x * inverse), engine::RoundToInt(y * inverse)) - m_offset;
}

bool Layer::OnTouchBegin(int x, int y, float deltaTime) {
    if (!m_enabled) return false;
    m_deltaTime = deltaTime;
    const glm::ivec2 point = ToLocal(x, y);
    const bool scrolling = m_scroller && m_scroller->OnTouchBegin(point.x, point.y);

    // What has scrolled out of the window must not catch touches meant for the layers below.
    if (m_scroller && !scrolling) return false;

    // Remembered because a refusal clears the focus; the loop then skips this control instead of
    // offering it the touch twice.
    const Control* formerFocus = m_focusedControl;
    if (OfferToFocused(&Control::OnTouchBegin, point)) return true;
    // By index, since a transmitter's callback may add controls.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i] == formerFocus || !m_controls[i]->enabled()) continue;
        // Focus comes before the offer, since `OfferToFocused` works on the focused control. A
        // refusal takes it away again through `OnFocusLost`.
        m_focusedControl = m_controls[i];
        m_focusedControl->OnFocusGet();
        if (OfferToFocused(&Control::OnTouchBegin, point)) return true;
    }
    // Without a willing control, the touch still belongs to the layer if the scroller accepted it.
    return scrolling;
}

bool Layer::OnTouchMove(int x, int y, float deltaTime) {
    if (!m_enabled) return false;
    m_deltaTime = deltaTime;
    const glm::ivec2 point = ToLocal(x, y);
    const bool scrolling = m_scroller && m_scroller->OnTouchMove(point.x, point.y);
    // Once the content has really moved, the control's touch is aborted, so lifting the finger
    // does not reach it as a normal end.
    if (scrolling && m_scroller->scrolled() && m_focusedControl) {
        std::exchange(m_focusedControl, nullptr)->OnTouchAbort(point.x, point.y);
    }
    return OfferToFocused(&Control::OnTouchMove, point) || scrolling;
}

bool Layer::OnTouchEnd(int x, int y, float deltaTime) {
    if (!m_enabled) return false;
    m_deltaTime = deltaTime;
    const glm::ivec2 point = ToLocal(x, y);
    const bool handled = OfferToFocused(&Control::OnTouchEnd, point);
    m_focusedControl = nullptr;
    // Only one side gets the release: the scroller ends its drag if no control handled the touch,
    // and is aborted otherwise.
    if (!handled) return m_scroller && m_scroller->OnTouchEnd(point.x, point.y);
    if (m_scroller) m_scroller->OnTouchAbort(point.x, point.y);
    return true;
}

bool Layer::OnTouchAbort(int x, int y, float deltaTime) {
    if (!m_enabled) return false;
    m_deltaTime = deltaTime;
    const glm::ivec2 point = ToLocal(x, y);
    // Both results are worked out before they are combined, so the scroller and the control each
    // hear of the abort.
    const bool wasScrolling = m_scroller && m_scroller->OnTouchAbort(point.x, point.y);
    const bool handled = OfferToFocused(&Control::OnTouchAbort, point);
    m_focusedControl = nullptr;
    return handled || wasScrolling;
}

// Copies the event name and the rectangle instead of pointing to the control, which may be
// destroyed before `TakeOverTouch` looks for its successor.
std::optional<Layer::HeldControl> Layer::heldControl() const {
    const Control* control = m_focusedControl;
    const std::optional<bool> over = control ? control->heldTouch() : std::nullopt;
    if (!over || !control->event() || !*control->event()) return std::nullopt;
    return HeldControl{control->event()->name(), control->touchRect(), *over};
}

bool Layer::TakeOverTouch(const HeldControl& held) {
    if (!m_enabled) return false;
    for (Control* control : m_controls) {
        const Event* event = control->event();
        if (!control->enabled() || !event || event->name() != held.event || control->touchRect() != held.touchRect) {
            continue;
        }
        DropFocus();
        control->OnFocusGet();
        // The first match decides; if it declines, no further control is tried.
        if (!control->TakeOverTouch(held.fingerOver)) return false;
        m_focusedControl = control;
        return true;
    }
    return false;
}

// A control that is disabled or refuses loses the focus, so later moves of the same touch no
// longer reach it.
bool Layer::OfferToFocused(TouchHandle handle, glm::ivec2 point) {
    Control* control = m_focusedControl;
    if (control && control->enabled() && (control->*handle)(point.x, point.y)) return true;
    DropFocus();
    return false;
}

void Layer::DropFocus() {
    // Cleared before the call, so code run by `OnFocusLost` already finds no focus.
    if (Control* control = std::exchange(m_focusedControl, nullptr)) control->OnFocusLost();
}

void Layer::ManualUpdate() {
    if (m_scroller) m_scroller->ManualUpdate();
    m_renderer.ManualUpdate();
}

void Layer::Destroy() {
    // The plain pointers go before their owners. The controls are freed after the frame, since one
    // of them may have fired the event that led here. The destructor comes through here again
    // after an explicit call and then finds the lists empty.
    m_controls.clear();
    for (auto& control : std::exchange(m_baseControls, {})) engine::FreeAfterFrame(std::move(control));
    engine::FreeAfterFrame(std::move(m_scroller));
    m_renderer.Destroy();
    std::erase(LivingLayers(), this);
    MarkDead();
}

}  // namespace ui
