/*
 * Remembers where the object has been and draws the path as a chain of quads. Each step ages the
 * points, drops the expired ones and then may add the current position at the back; `Submit` joins
 * neighbouring points. As the list runs from oldest to newest, ages fall along it, and the slicing
 * of the sprite relies on that.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float MIN_SEGMENT = 0.02F;  // anything shorter has no steady direction

ActiveList<TrailRenderer> g_trails;

}  // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    g_trails.Add(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    g_trails.Remove(this);
    m_points.clear();
}

void TrailRenderer::UpdateAll(float deltaTime) {
    g_trails.ForEach([deltaTime](TrailRenderer& trail) { trail.Step(deltaTime); });
}

void TrailRenderer::Step(float deltaTime) {
    for (Point& point : m_points) point.age += deltaTime;
    std::erase_if(m_points, [this](const Point& point) { return point.age > _Time; });
    const Vec3 head = transform().position();
    // A resting object adds nothing until its last point expires; the empty list then gets a fresh
    // one.
    if (m_points.empty() || Distance(m_points.back().position, head) >= MIN_SEGMENT) m_points.push_back({head});
}

Bounds TrailRenderer::bounds() const {
    Bounds path = Bounds::Around(transform().position(), Vec3());
    for (const Point& point : m_points) path.Encapsulate(point.position);
    float width = 0;
    for (const Vec2& key : _Width.keys) width = std::max(width, key.y);
    // The size grows by the widest key in total, half of it on either side, as the ribbon itself
    // does.
    return Bounds::Around(path.center(), path.size() + width);
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    if (!sharedMaterial() || m_points.size() < 2) return;
    const auto ageOf = [this](std::size_t i) { return InverseLerp(0, _Time, m_points[i].age); };
    const auto halfWidthAt = [&](std::size_t i) {
        // The direction at a point runs from its predecessor to its successor, with the point
        // itself standing in at the ends. Crossing it with the line of sight gives a side that
        // faces the viewer, and neighbouring quads share it, so they meet without gaps.
        const Vec3 ahead = m_points[std::min(i + 1, m_points.size() - 1)].position;
        const Vec3 behind = m_points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalize(Cross(ahead - behind, m_points[i].position - queue.view().position));
        return side * (_Width.Evaluate(ageOf(i)) / 2);
    };

    for (std::size_t older = 0, newer = 1; newer < m_points.size(); ++older, ++newer) {
        Sprite slice = _Sprite;
        // The newer end is nearer the sprite's top. With ages of 0.3 and 0.5 of `_Time` and a
        // sprite 100 pixels high, the slice starts 30 pixels down and is 20 high.
        slice.rect.y += _Sprite.rect.height * ageOf(newer);
        slice.rect.height *= ageOf(older) - ageOf(newer);
        const Vec3 top = m_points[newer].position;
        const Vec3 bottom = m_points[older].position;
        const Vec3 topSide = halfWidthAt(newer);
        const Vec3 bottomSide = halfWidthAt(older);
        queue.AddQuad(*sharedMaterial(), slice,
                      {top - topSide, top + topSide, bottom + bottomSide, bottom - bottomSide},
                      _Color.Evaluate(ageOf(newer)), _Color.Evaluate(ageOf(older)));
    }
}

}  // namespace engine
