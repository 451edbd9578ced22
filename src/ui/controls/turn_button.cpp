/*
 * Shows a picture with a band of light moving over it, and answers whether a point lies in its
 * touch area. ManualUpdate advances one phase, from which DrawWave derives both the band's
 * rectangle and the matching part of the wave texture. Left buttons use the same pictures with
 * flipped UVs, and their band runs the other way.
 */
#include "ui/controls/turn_button.h"

#include <cmath>

#include "core/ksi_app.h"

namespace ui {
namespace {

// How far a swipe may start from the button, as shares of its width and of its height.
constexpr float SWIPE_ROOM_X = 0.1F;
constexpr float SWIPE_ROOM_Y = 0.4F;

// Starts at the right edge with a negative width: x 0.2 and width 0.3 become x 0.5 and width -0.3.
Rect Mirrored(const Rect& uv) { return {uv.xMax(), uv.y, -uv.width, uv.height}; }

// The width comes from the touch rectangle but the height from the button itself. With a touch
// width of 205 and a button height of 92, the room is 21 across and 37 down, both rounded up.
Rect SwipeArea(const Rect& button) {
    const Rect touch = UI::CalcTouchRect(button);
    return UI::GrowRect({touch.x, button.y, touch.width, button.height}, std::ceil(SWIPE_ROOM_X * touch.width),
                        std::ceil(SWIPE_ROOM_Y * button.height));
}

}  // namespace

TurnButton::TurnButton(const InspectorParams& params, Renderer2D& renderer)
    : m_params(params),
      m_picture(params.image, UI::screenRect(), renderer),
      m_wave({params.wave, {._Order = params.image._Position._Order + 1}, true}, m_picture.rect(), renderer),
      m_touchRect(params.touchMode ? m_picture.rect() : SwipeArea(m_picture.rect())) {
    // The image was built with unflipped UVs; this gives a left button its mirrored picture from
    // the start.
    Reset();
}

void TurnButton::SetVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible) return;
    m_picture.setVisible(visible);
    m_wave.setVisible(visible);
    setEnabled(visible);
}

void TurnButton::SetActivated() {
    Show(m_params.activated);
    m_wave.setVisible(false);
}

void TurnButton::Reset() { Show(m_params.image._Image); }

void TurnButton::Show(const Style_Image& picture) {
    m_picture.SetImage(picture);
    if (m_params.left) m_picture.SetUV(Mirrored(picture.uv()));
}

void TurnButton::ManualUpdate() {
    const float width = rect().width;
    // The width is a divisor in DrawWave, so an empty button must stop here.
    if (!m_visible || width <= 0) return;
    const float dt = m_realTime ? ksi::App::realDeltaTime() : ksi::App::gameDeltaTime();
    // A button 100 wide with a band of 20 has a cycle of 140: the band has left at 120, and the
    // last 20 are a pause before it enters again.
    m_wavePhase = std::fmod(m_wavePhase + dt * width * m_params.waveFreq, width + 2 * m_params.waveWidth);
    DrawWave();
}

void TurnButton::DrawWave() {
    const Rect button = rect();
    const float band = m_params.waveWidth;
    // This is the band's right edge. In a button 100 wide with a band of 20, phase 30 covers 10 to
    // 30 on a right button and 70 to 90 on a left one.
    const float edge = m_params.left ? button.width + band - m_wavePhase : m_wavePhase;
    // Clamping both ends narrows the band as it enters and leaves, down to zero width outside the
    // button.
    const float from = engine::Clamp(edge - band, 0.0F, button.width);
    const float to = engine::Clamp(edge, 0.0F, button.width);
    m_wave.SetRect({button.x + from, button.y, to - from, button.height});

    const Rect whole = m_params.wave.uv();
    const float uvBand = whole.width * (band / button.width);
    // The same sweep in texture units: for a texture from 0 to 1, phase 30 of 140 gives 30 / 140 *
    // 1.4 = 0.3, so pixels 10 to 30 show 0.1 to 0.3. The band therefore uncovers a wave picture
    // that stands still, instead of dragging it along.
    const float uvEdge = whole.x + m_wavePhase / (button.width + 2 * band) * (whole.width + 2 * uvBand);
    const float uvFrom = engine::Clamp(uvEdge - uvBand, whole.x, whole.xMax());
    const float uvTo = engine::Clamp(uvEdge, whole.x, whole.xMax());
    const Rect uv{uvFrom, whole.y, uvTo - uvFrom, whole.height};
    m_wave.SetUV(m_params.left ? Mirrored(uv) : uv);
}

}  // namespace ui
