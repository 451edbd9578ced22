#pragma once

#include "ui/controls/image.h"

namespace ui {

/// A bar whose fill is cut off at a value from 0 to 1, with an optional icon riding the fill's end.
class Progress : public Control {
public:
    /// Authored as `[style, x, y, width, height, "anchor", order]`; the fill grows with the background.
    struct InspectorParams {
        InspectorPos _Pos{._Order = CONTROL_ORDER};
        Style_Image _Background;
        Style_Image _Slider;
        Style_Image _Icon;
        // Inside the background, and their orders count from the background's.
        InspectorPos _SliderPos;
        InspectorPos _IconPos;
        AUTHORED_FIELDS(_Pos, _Background, _Slider, _Icon, _SliderPos, _IconPos)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    Progress(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    float value() const { return m_value; }
    void SetValue(float value);
    /// To the value that ends the fill at `x`.
    void SetSlider(int x);

    const Rect& sliderRect() const { return m_sliderRect; }
    bool isVisible() const { return m_background.visible(); }
    void setVisible(bool visible) override;
    Rect rect() const override { return m_background.rect(); }

private:
    virtual void OnChangeValue() {}
    void Redraw();

    Image m_background;
    Image m_fill;
    Image m_icon;
    Rect m_sliderRect;
    float m_value = 0;
};

/// A bar that follows the finger, and reports every change, also one made by code, with a `float` parameter.
class Slider : public Progress {
public:
    Slider(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e);

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override;
    const Event* event() const override { return &m_event; }

    bool OnTouchBegin(int x, int y) override;
    bool OnTouchMove(int x, int y) override;
    bool OnTouchEnd(int x, int y) override { return OnTouchMove(x, y) && AbortTouch(); }
    bool OnTouchAbort(int /*x*/, int /*y*/) override { return AbortTouch(); }
    /// Answers whether it held a touch.
    bool AbortTouch() { return std::exchange(m_onTouch, false); }

private:
    void OnChangeValue() override;

    EventHandler m_eventHandler;
    Event m_event;
    bool m_enabled = true;
    bool m_onTouch = false;
};

}  // namespace ui
