#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/check_box.h"
#include "ui/controls/event_transmitter.h"
#include "ui/controls/game_button.h"
#include "ui/controls/map_level.h"
#include "ui/controls/money_control.h"
#include "ui/controls/progress.h"
#include "ui/controls/tab.h"
#include "ui/controls/text_button.h"
#include "ui/controls/turn_button.h"
#include "ui/layer_scroller.h"
#include "ui/renderer_2d.h"

namespace ui {

using engine::Ref;

/// A sheet of controls that are drawn, moved, faded and destroyed together. A `LayerManager` owns the ones that take
/// touches; a loading screen owns its own.
class Layer : public engine::Tracked {
public:
    Layer(std::string name, RenderLayer renderLayer, EventHandler handler = {});
    ~Layer() override { Destroy(); }

    /// Every layer that is not destroyed, oldest first.
    static const std::vector<Layer*>& all();

    const std::string& name() const { return m_name; }
    RenderLayer renderLayer() const { return m_renderLayer; }
    int order() const { return m_order; }
    /// Whether it is drawn over `other` and gets touches before it.
    bool IsAbove(const Layer& other) const;
    const Renderer2D& renderer() const { return m_renderer; }
    const std::vector<Control*>& controls() const { return m_controls; }
    /// All controls, touchable or not, in the order of their creation.
    const std::vector<std::unique_ptr<ControlBase>>& baseControls() const { return m_baseControls; }

    /// No touch passes an opaque layer.
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }
    /// A hidden layer still takes touches unless it is disabled too.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void SetOrder(int order);
    /// In its own pixels. With `onlyRender`, touches are still taken as if it had not moved.
    void SetXY(int x, int y, bool onlyRender = false);
    void SetScale(float scale);
    void SetAlpha(float alpha) { m_renderer.SetAlpha(alpha); }
    /// Only before the first control.
    void SetShader(std::string shader) { m_renderer.SetShader(std::move(shader)); }
    /// Only after the first control.
    void SetMaterialProperty(const std::string& name, engine::Vec4 value) {
        m_renderer.SetMaterialProperty(name, value);
    }
    /// For a layer with the fading shader: it fades out over `fadeHeight` screen pixels above and below `visible`.
    void SetFadeEdges(const Rect& visible, float fadeHeight);

    void SetScroller(const Rect& scrollable, const Rect& visible, float freeScrollDuration);
    /// Null before `SetScroller`.
    LayerScroller* scroller() const { return m_scroller.get(); }
    float currentTouchDeltaTime() const { return m_deltaTime; }

    void FireEvent(const Event& e) const;

    Ref<Image> CreateImage(const Image::InspectorParams2& params, const Rect& parent = UI::screenRect());
    Ref<Image_Animated> CreateAnimatedImage(const Image_Animated::InspectorParams& params,
                                            const Rect& parent = UI::screenRect());
    Ref<StaticText> CreateText(const StaticText::InspectorParams& params, const Rect& parent = UI::screenRect());
    Ref<Number> CreateNumber(const Number::InspectorParams& params, const Rect& parent = UI::screenRect());
    Ref<MoneyControl> CreateMoney(const MoneyControl::InspectorParams& params, const Rect& parent = UI::screenRect());
    Ref<TimeControl> CreateTimer(const TimeControl::InspectorParams& params, const Rect& parent = UI::screenRect());
    Ref<Progress> CreateProgress(const Progress::InspectorParams& params, const Rect& parent = UI::screenRect());
    Ref<TextButton> CreateButton(TextButton::InspectorParams2 params, Event e, const Rect& parent = UI::screenRect());
    Ref<GameButton> CreateButton(const GameButton::InspectorParams& params, Event e);
    Ref<TurnButton> CreateButton(const TurnButton::InspectorParams& params);
    Ref<Tab> CreateTab(Tab::InspectorParams params, Event e, const Rect& parent = UI::screenRect());
    Ref<CheckBox> CreateCheckBox(CheckBox::InspectorParams params, Event e, const Rect& parent = UI::screenRect());
    Ref<Slider> CreateSlider(const Slider::InspectorParams& params, Event e, const Rect& parent = UI::screenRect());
    Ref<MapLevel> CreateMapLevel(const MapLevel::InspectorParams& params, Event e);
    Ref<EventTransmitter> CreateEventTransmitter(EventTransmitter::Params params);

    /// The button that holds the touch, as a layer built again in its place finds it.
    struct HeldControl {
        std::string event;
        Rect touchRect;
        bool fingerOver = false;
    };
    /// Nothing when no control that fires an event holds the touch.
    std::optional<HeldControl> heldControl() const;
    /// Gives the touch to the enabled control that fires the same event from the same place. False when none does.
    bool TakeOverTouch(const HeldControl& held);

    // In screen pixels.
    bool OnTouchBegin(int x, int y, float deltaTime);
    bool OnTouchMove(int x, int y, float deltaTime);
    bool OnTouchEnd(int x, int y, float deltaTime);
    bool OnTouchAbort(int x, int y, float deltaTime);

    void ManualUpdate();
    /// Every `Ref` to it or to its controls reads as null afterwards.
    void Destroy();

private:
    using TouchHandle = bool (Control::*)(int x, int y);

    template <class T, class... Args>
    Ref<T> Add(Args&&... args);
    glm::ivec2 ToLocal(int x, int y) const;
    bool OfferToFocused(TouchHandle handle, glm::ivec2 point);
    void DropFocus();

    std::string m_name;
    RenderLayer m_renderLayer;
    EventHandler m_eventHandler;
    Renderer2D m_renderer;
    std::vector<std::unique_ptr<ControlBase>> m_baseControls;
    std::vector<Control*> m_controls;
    std::unique_ptr<LayerScroller> m_scroller;
    Ref<Control> m_focusedControl;
    glm::ivec2 m_offset;
    float m_scale = 1;
    float m_deltaTime = 0;
    int m_order = 0;
    bool m_opaque = false;
    bool m_visible = true;
    bool m_enabled = true;
};

}  // namespace ui
