/*
 * Slides a plate sideways into the screen and out again, with its picture, caption, number and
 * optional line of text. `Show` and `Hide` set the state, and `ManualUpdate` carries it on through
 * display and hiding to invisible. `m_pos` holds how far in the plate is, and `Slide` places all
 * the parts from it.
 */
#include "hud/display/tip.h"

#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"

namespace hud {
namespace {

using ui::UI;

// The appear time divides the frame's time in `ManualUpdate`, so it must not be 0.
float SecondsOrOne(float seconds) { return seconds > 0 ? seconds : 1; }

}  // namespace

// Members are initialised in the order of their declaration: the plate has to stay first, as the
// others are laid out in its rectangle, and `m_counterPos` after the counter.
Tip::Tip(const InspectorParams& params, ui::Layer& layer)
    : m_plate(layer.CreateImage(params._Plate)),
      m_image(layer.CreateImage(params._Image, m_plate->rect())),
      m_caption(layer.CreateText(params._Caption, m_plate->rect())),
      m_counter(layer.CreateNumber(params._Counter, m_plate->rect())),
      m_counterPos(m_counter->GetPos()),
      m_appearTime(SecondsOrOne(params._AppearTime)),
      m_displayTime(SecondsOrOne(params._DisplayTime)) {
    if (!params._Text._Text.empty()) m_uiText = layer.CreateText(params._Text, m_plate->rect());
    SetText("");
    UpdateVisibility();
}

void Tip::Show() {
    // `m_pos` is left as it is, so a tip caught while hiding turns round where it stands.
    if (std::exchange(m_state, State::Show) == State::Show) return;
    UpdateVisibility();
    UI::PlaySound(ksi::App::globalParams()._GUI._TipShowSound);
}

void Tip::Hide() {
    if (std::exchange(m_state, State::Hide) == State::Hide) return;
    UI::PlaySound(ksi::App::globalParams()._GUI._TipHideSound);
}

void Tip::SetValue(int value) {
    m_counterValue = value;
    m_counter->setValue(value);
    UpdateVisibility();
}

void Tip::SetText(const std::string& text) {
    if (m_uiText) m_uiText->SetText(text);
}

void Tip::UpdateVisibility() {
    const bool visible = !isHidden();
    m_plate->setVisible(visible);
    m_image->setVisible(visible);
    m_caption->setVisible(visible);
    m_counter->setVisible(visible && (m_counterValue > 1 || m_showAnyValue));
    if (m_uiText) m_uiText->setVisible(visible);
}

void Tip::ManualUpdate(float dt) {
    switch (m_state) {
        case State::Show:
            Slide(dt / m_appearTime);
            if (m_pos < 1) break;
            m_state = State::Display;
            m_stateTime = 0;
            break;
        case State::Display:
            m_stateTime += dt;
            if (m_stateTime >= m_displayTime) Hide();
            break;
        case State::Hide:
            Slide(-dt / m_appearTime);
            if (m_pos > 0) break;
            m_state = State::Invisible;
            UpdateVisibility();
            break;
        case State::Invisible: break;
    }
}

void Tip::Slide(float by) {
    m_pos = engine::Clamp01(m_pos + by);
    const ui::Rect rest = m_plate->rect();
    const int middle = UI::screenWidth() / 2;  // in whole pixels, so the middle column of an odd screen is on the right
    // A plate resting in the left half comes from its own width left of the screen, any other from
    // the right edge.
    const float offScreen = rest.x < static_cast<float>(middle) ? -rest.width : UI::screenRect().width;
    // For a plate 200 wide resting at x 50, `m_pos` 0.5 gives x -75, so a shift of -125. At 1 the
    // shift is 0.
    const int shift = engine::RoundToInt(engine::Lerp(offScreen, rest.x, m_pos) - rest.x);

    const ui::Rect plate = UI::MoveRect(rest, shift, 0);
    m_plate->SetRect(plate);
    m_image->SetRect(UI::MoveRect(m_image->rect(), shift, 0));
    m_caption->SetRelativeRect(plate);
    m_counter->SetPos(m_counterPos.x + shift, m_counterPos.y);
    if (m_uiText) m_uiText->SetRelativeRect(plate);
}

}  // namespace hud
