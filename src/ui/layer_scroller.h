#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "ui/inspector_pos.h"

namespace ui {

class Layer;

/// Lets the player drag a layer behind a window and lets it glide to rest, on a whole page if it has a page step.
/// One made by `Layer::SetScroller` sees touches before the layer's controls and is updated by the layer. One that a
/// screen keeps sees only what earlier controls left, and is updated by that screen.
class LayerScroller : public engine::Tracked {
public:
    /// How far back the speed of a fling is measured, in seconds.
    static constexpr float SPEED_VECTOR_DETECTION_TIME = 0.05F;
    /// The share of the screen's width that a finger must travel before anything moves.
    static constexpr float MIN_TOUCH_SCROLL_DISTANCE = 0.01F;

    /// `visible` is the window on the screen; `scrollable` is how far it may roam over the content, counted from the
    /// window's own corner. A glide lasts `duration` seconds.
    void Init(const Rect& scrollable, const Rect& visible, float duration, Layer* layer, bool ownedByLayer = false);
    void ManualUpdate();

    // In the layer's pixels.
    bool OnTouchBegin(int x, int y);
    bool OnTouchMove(int x, int y);
    bool OnTouchEnd(int x, int y);
    bool OnTouchAbort(int x, int y);

    /// Dragging or gliding.
    bool onScroll() const { return m_onScroll || m_onFreeScroll; }
    /// The finger has gone far enough for this touch to be a scroll.
    bool scrolled() const { return m_touchDistance >= m_minScrollDist; }
    const Rect& scrollableRect() const { return m_scrollableRect; }
    glm::ivec2 GetXY() const;
    /// -1 without a page step.
    int currentPage() const;

    // All of these are ignored during a drag or a glide.
    void SetXY(int x, int y);
    void SetScrollStep(float step);
    void SetCurrentPage(int page);
    /// Glides one page; `left` moves the content left, to the next one.
    void List(bool left);

private:
    struct TouchRef {
        glm::ivec2 position;
        glm::ivec2 delta;
        float deltaTime = 0;
    };

    void Attach(Layer& layer);
    void UpdateTouchPos(glm::ivec2 finger, bool onlyRender);
    void PlaceLayer(bool onlyRender) const;
    void PrepareGlide();
    float PageToRestOn(int fingerTravel) const;
    void StartGlide(engine::Vec2 speed);

    engine::Ref<Layer> m_layer;
    Rect m_scrollableRect;
    Rect m_visibleRect;
    engine::Vec2 m_shift;
    float m_minScrollDist = 0;
    float m_xScrollStep = 0;

    bool m_onScroll = false;
    TouchRef m_touchRef;
    std::vector<TouchRef> m_touches;
    float m_touchDistance = 0;

    bool m_onFreeScroll = false;
    float m_freeScrollDuration = 0;
    double m_freeScrollTime = 0;
    engine::Vec2 m_freeScrollStartPos;
    engine::Vec2 m_freeScrollSpeed;
};

}  // namespace ui
