/*
 * Shows a value from 0 to 1 by cutting the fill image, and lets Slider set that value from a
 * finger's x. Code and touches both end in SetValue, which cleans the number, ignores it if
 * unchanged, redraws and then calls OnChangeValue. Slider overrides that hook to send its event
 * with the new value.
 */
#include "ui/controls/progress.h"

#include <algorithm>
#include <cmath>

#include "ui/shorthand.h"

namespace ui {
namespace {

/// A bar without a background has no other parts either.
Image::InspectorParams2 PartOf(const Progress::InspectorParams& bar, const Style_Image& image,
                               const InspectorPos& pos) {
    return {bar._Background ? image : Style_Image(), pos.Within(bar._Pos)};
}

}  // namespace

void Progress::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 1, 2);
    line.ReadHead(0, *this);
    line.Place(_Pos);
    // The slider gets the difference, not the size, and so keeps its margins: if the background
    // goes from 200 to 240 wide, a slider of 190 becomes 230.
    const int wider = line.size(0, _Background._Width) - _Background._Width;
    const int higher = line.size(1, _Background._Height) - _Background._Height;
    for (Style_Image* part : {&_Background, &_Slider}) {
        part->_Width += wider;
        part->_Height += higher;
    }
}

Progress::Progress(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_background({params._Background, params._Pos}, parent, renderer),
      m_fill(PartOf(params, params._Slider, params._SliderPos), m_background.rect(), renderer),
      m_icon(PartOf(params, params._Icon, params._IconPos), m_background.rect(), renderer),
      m_sliderRect(m_fill.rect()) {
    // SetSlider divides by this width, so it must not be zero, even for a bar without a fill.
    m_sliderRect.width = std::max(m_sliderRect.width, 1.0F);
    Redraw();
}

void Progress::SetValue(float value) {
    // NaN equals nothing, itself included, so if it were stored, every later call would count as a
    // change.
    value = std::isnan(value) ? 0 : engine::Clamp01(value);
    if (std::exchange(m_value, value) == value) return;
    Redraw();
    OnChangeValue();
}

// With the fill starting at 100 and 200 wide, x = 150 gives 0.25. Positions beyond either end are
// clamped by SetValue.
void Progress::SetSlider(int x) { SetValue((x - m_sliderRect.x) / m_sliderRect.width); }

void Progress::setVisible(bool visible) {
    for (Image* part : {&m_background, &m_fill, &m_icon}) part->setVisible(visible);
}

void Progress::Redraw() {
    m_fill.SetCut(m_value);
    m_icon.SetRect(UI::MoveRect(m_icon.rect(), std::nearbyint(m_value * m_sliderRect.width), 0));
}

Slider::Slider(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e)
    : Progress(params, parent, renderer), m_eventHandler(std::move(handler)), m_event(std::move(e)) {}

void Slider::setEnabled(bool enabled) {
    // Dropping the touch keeps later moves from changing the value; the value reached so far
    // stays.
    if (!enabled) AbortTouch();
    m_enabled = enabled;
}

bool Slider::OnTouchBegin(int x, int y) {
    m_onTouch = m_enabled && isVisible() && UI::CalcTouchRect(sliderRect()).Contains({x, y});
    // Handled as a move at once, so the value jumps to the finger on the first contact.
    return OnTouchMove(x, y);
}

// The height is ignored: once held, the finger may stray above or below the bar.
bool Slider::OnTouchMove(int x, int /*y*/) {
    if (m_onTouch) SetSlider(x);
    return m_onTouch;
}

void Slider::OnChangeValue() {
    if (m_event && m_eventHandler) m_eventHandler({m_event.name(), value()});
}

}  // namespace ui
