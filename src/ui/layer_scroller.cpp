/*
 * Turns touches on a layer into movement of a window over its content. A drag, a glide and a jump
 * set from code all go through `UpdateTouchPos` as movements of a finger, which shifts the window
 * the other way, clamps it and places the layer. `OnTouchEnd` measures the last steps of the drag
 * and may start a glide, which `ManualUpdate` then plays as a finger that is still moving.
 * `m_touchRef` holds the last finger position and must be set before a new movement, since each
 * step counts from it.
 */
#include "ui/layer_scroller.h"

#include <algorithm>
#include <cmath>

#include "core/ksi_app.h"
#include "ui/layer.h"

namespace ui {
namespace {

glm::ivec2 Rounded(engine::Vec2 point) { return {engine::RoundToInt(point.x), engine::RoundToInt(point.y)}; }

}  // namespace

void LayerScroller::Init(const Rect& scrollable, const Rect& visible, float duration, Layer* layer, bool ownedByLayer) {
    if (!layer) return;
    m_layer = layer;
    // The content is made at least as large as the window, so that the upper limit in
    // `UpdateTouchPos` can't fall below the lower one.
    m_scrollableRect = {scrollable.x, scrollable.y, std::max(scrollable.width, visible.width),
                        std::max(scrollable.height, visible.height)};
    m_visibleRect = visible;
    m_freeScrollDuration = duration;
    m_shift = -visible.position();
    m_minScrollDist = UI::screenWidth() * MIN_TOUCH_SCROLL_DISTANCE;
    // An owned scroller is fed by its layer, so it needs no transmitter of its own.
    if (!ownedByLayer) Attach(*layer);

    m_onFreeScroll = false;
    m_touchRef = {};
    // `PlaceLayer` does nothing below the threshold, so the distance is lent for this one call and
    // cleared after it. With the window at x 100, the pretend finger moves from 0 to 100, the
    // window goes to 0 over the content and the layer lands at 100.
    m_touchDistance = m_minScrollDist;
    UpdateTouchPos(visible.position(), false);
    m_touchDistance = 0;
}

void LayerScroller::Attach(Layer& layer) {
    const auto forwardTo = [self = engine::Ref<LayerScroller>(this)](bool (LayerScroller::*handle)(int, int)) {
        return [self, handle](int x, int y) { return self && (self.get()->*handle)(x, y); };
    };
    layer.CreateEventTransmitter({forwardTo(&LayerScroller::OnTouchBegin), forwardTo(&LayerScroller::OnTouchMove),
                                  forwardTo(&LayerScroller::OnTouchEnd), forwardTo(&LayerScroller::OnTouchAbort)});
}

void LayerScroller::ManualUpdate() {
    if (!m_onFreeScroll || m_onScroll) return;
    float t = static_cast<float>(ksi::App::realTime() - m_freeScrollTime);
    // The last step is played at exactly the full duration, so a late frame still ends the glide
    // on its target.
    if (t > m_freeScrollDuration) {
        t = m_freeScrollDuration;
        m_onFreeScroll = false;
    }
    const engine::Vec2 acceleration = -m_freeScrollSpeed / m_freeScrollDuration;
    UpdateTouchPos(Rounded(m_freeScrollStartPos + m_freeScrollSpeed * t + acceleration * (t * t / 2)), false);
}

bool LayerScroller::OnTouchBegin(int x, int y) {
    if (m_onScroll || !m_visibleRect.Contains({x, y})) return false;
    m_touchDistance = 0;
    // Steps of a glide are recorded too; they must not count towards the speed of this drag.
    m_touches.clear();
    m_touchRef = {{x, y}};
    m_onScroll = true;
    m_onFreeScroll = false;
    return true;
}

// The layer keeps taking touches as it lay when the drag began, so that the finger has one frame of reference.
bool LayerScroller::OnTouchMove(int x, int y) {
    if (m_onScroll) UpdateTouchPos({x, y}, true);
    return m_onScroll;
}

bool LayerScroller::OnTouchEnd(int x, int y) {
    if (!std::exchange(m_onScroll, false)) return false;
    UpdateTouchPos({x, y}, false);
    PrepareGlide();
    m_touches.clear();
    return true;
}

bool LayerScroller::OnTouchAbort(int /*x*/, int /*y*/) {
    if (!std::exchange(m_onScroll, false)) return false;
    m_touches.clear();
    // Where the drag left the picture, the touches must follow, or the next tap would hit what lay there before.
    PlaceLayer(false);
    return true;
}

glm::ivec2 LayerScroller::GetXY() const { return Rounded(m_visibleRect.position()); }

int LayerScroller::currentPage() const {
    return m_xScrollStep > 0 ? engine::RoundToInt(m_visibleRect.x / m_xScrollStep) : -1;
}

void LayerScroller::SetXY(int x, int y) {
    if (onScroll()) return;
    m_touchRef = {};
    m_visibleRect.x = m_visibleRect.y = 0;
    UpdateTouchPos({-x, -y}, false);
}

void LayerScroller::SetScrollStep(float step) {
    if (!onScroll()) m_xScrollStep = std::max(step, 0.0F);
}

// The vertical position goes back to 0 as well.
void LayerScroller::SetCurrentPage(int page) {
    if (m_xScrollStep > 0) SetXY(engine::TruncateToInt(page * m_xScrollStep), 0);
}

// With a step of 200 and the window at 200, `left` gives page 0 and a finger travel of -200; the
// window moves against the finger and rests at 400.
void LayerScroller::List(bool left) {
    if (onScroll() || m_xScrollStep <= 0 || m_freeScrollDuration <= 0) return;
    m_touchRef = {m_visibleRect.position()};
    const float page = std::nearbyint((m_visibleRect.x + (left ? -m_xScrollStep : m_xScrollStep)) / m_xScrollStep);
    const float fingerTravel = std::nearbyint(page * m_xScrollStep) - m_visibleRect.x;
    StartGlide({2 * fingerTravel / m_freeScrollDuration, 0});
}

void LayerScroller::UpdateTouchPos(glm::ivec2 finger, bool onlyRender) {
    if (!m_layer) return;
    const glm::ivec2 delta = finger - m_touchRef.position;
    m_touchRef = {finger, delta, m_layer->currentTouchDeltaTime()};
    m_touches.push_back(m_touchRef);
    // This is the length of the path, not the distance from its start: 6 pixels right and 6 back
    // make 12. The window follows from the first pixel, and the layer catches up once the
    // threshold is passed.
    m_touchDistance += std::abs(delta.x) + std::abs(delta.y);

    Rect& window = m_visibleRect;
    window.x = std::min(std::max(window.x - delta.x, m_scrollableRect.x), m_scrollableRect.xMax() - window.width);
    window.y = std::min(std::max(window.y - delta.y, m_scrollableRect.y), m_scrollableRect.yMax() - window.height);
    PlaceLayer(onlyRender);
}

void LayerScroller::PlaceLayer(bool onlyRender) const {
    const glm::ivec2 offset = -Rounded(m_visibleRect.position() + m_shift);
    if (m_layer && scrolled()) m_layer->SetXY(offset.x, offset.y, onlyRender);
}

void LayerScroller::PrepareGlide() {
    if (m_freeScrollDuration <= 0 || m_touches.size() < 2) return;
    std::size_t first = m_touches.size() - 2;
    float time = m_touches.back().deltaTime + m_touches[first].deltaTime;
    // A mouse lets go where it last was, which at 60 frames a second would leave a fling no motion to measure.
    const bool releasedInPlace =
        m_touchRef.delta == glm::ivec2(0) && m_touchRef.deltaTime <= SPEED_VECTOR_DETECTION_TIME;
    if (releasedInPlace && first > 0) time += m_touches[--first].deltaTime;
    // Reaches further back while the steps fit in 0.05 seconds: with steps of 0.016, three make
    // 0.048 and a fourth is left out.
    while (first > 0 && time + m_touches[first - 1].deltaTime <= SPEED_VECTOR_DETECTION_TIME) {
        time += m_touches[--first].deltaTime;
    }
    if (time <= 0) return;

    const glm::ivec2 travel = m_touchRef.position - m_touches[first].position;
    if (m_xScrollStep <= 0) return StartGlide(engine::Vec2(travel) / time);
    // With a step of 200, the window at 250 and a finger that went left, the target is 400. The
    // finger must travel another -150, so over 0.5 seconds it starts at -600. Vertically the glide
    // covers the last step once more.
    const float target = std::trunc(PageToRestOn(travel.x) * m_xScrollStep);
    StartGlide(2.0F * engine::Vec2(m_visibleRect.x - target, m_touchRef.delta.y) / m_freeScrollDuration);
}

// A page of 1.25 becomes 1 after a move to the right, 2 after one to the left, and the nearest, 1,
// when the finger came back to where it was measured from.
float LayerScroller::PageToRestOn(int fingerTravel) const {
    const float page = m_visibleRect.x / m_xScrollStep;
    return fingerTravel > 0 ? std::floor(page) : fingerTravel < 0 ? std::ceil(page) : std::nearbyint(page);
}

// A glide is a finger that slows evenly to rest, and so travels half of its speed times the duration.
void LayerScroller::StartGlide(engine::Vec2 speed) {
    m_onFreeScroll = true;
    m_freeScrollTime = ksi::App::realTime();
    m_freeScrollStartPos = m_touchRef.position;
    m_freeScrollSpeed = speed;
}

}  // namespace ui
