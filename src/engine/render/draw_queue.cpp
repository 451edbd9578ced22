/*
 * Builds the list of draw calls for one camera. Gather empties the lists, sets the view and
 * frustum, and lets each renderer that passes the layer and frustum tests submit itself through
 * the Add methods. Those lean on the renderer and bounds that Gather has just stored, so they only
 * make sense during a submission. Sorting then fixes the drawing order, and batching rewrites the
 * indices in that order; it must come second, since it joins neighbours.
 */
#include "engine/render/draw_queue.h"

#include <tuple>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A renderer without a material is no sky.
bool IsSky(const Renderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    return material && material->renderQueue() >= RenderState::FIRST_SKY_QUEUE &&
           material->renderQueue() < RenderState::FIRST_BLENDED_QUEUE;
}

bool HoldsSprites(const DrawItem& item, const Material* material, const Texture* texture) {
    return item.isSprites && item.material == material && item.texture == texture;
}

}  // namespace

void DrawQueue::Gather(const Camera& camera, float farClip) {
    const Transform& eye = camera.transform();
    m_view = {eye.position(), eye.right(), eye.up(), eye.forward(), camera._Orthographic};
    m_items.clear();
    m_vertices.clear();
    m_indices.clear();

    m_frustum = Frustum(camera.ViewProjection(farClip));
    Renderer::all().ForEach([&](const Renderer& renderer) {
        if (!camera._CullingMask.Has(renderer.gameObject().layer())) return;
        m_renderer = &renderer;
        m_bounds = renderer.bounds();
        // A sky may lie wholly beyond the far plane and is submitted all the same.
        if (IsSky(renderer) ? m_frustum.TouchesAtAnyDistance(m_bounds) : m_frustum.Touches(m_bounds))
            renderer.Submit(*this);
    });
    Sort();
    Batch();
}

void DrawQueue::AddMesh(const Material& material, const Mesh& mesh, std::size_t subMesh) {
    const std::vector<MeshPiece>& pieces = mesh.pieces(subMesh);
    // A lone piece needs no test of its own, as the renderer's bounds have passed already. A sky's
    // pieces are not tested, because that test includes the far plane and would drop them.
    const bool whole = pieces.size() <= 1 || IsSky(*m_renderer);
    const Mat4 toWorld = m_renderer->transform().localToWorld();
    // Pieces in view next to each other, and so in the sub-mesh's order, make a single draw call.
    bool continues = false;
    for (const MeshPiece& piece : pieces) {
        if (!whole && !m_frustum.Touches(Transformed(piece.bounds, toWorld))) {
            continues = false;
            continue;
        }
        // With three pieces of 30, 60 and 90 indices, all in view, one item of 180 results. If the
        // middle one is hidden, there are two items, of 30 and 90. The last item is sure to be
        // this mesh's own, since the flag is set only after one was added.
        if (std::exchange(continues, true)) {
            m_items.back().indexCount += piece.indexCount;
            continue;
        }
        DrawItem& item = AddItem(material);
        item.mesh = &mesh;
        item.subMesh = subMesh;
        item.firstIndex = piece.firstIndex;
        item.indexCount = piece.indexCount;
    }
}

void DrawQueue::AddTriangles(const Material& material, std::span<const std::uint32_t> indices,
                             std::size_t firstVertex) {
    DrawItem& item = AddItem(material);
    const std::size_t first = m_indices.size();
    // Without culling both sides show, so no triangle can be left out.
    if (material.state().cull == CullMode::None) {
        for (const std::uint32_t index : indices) m_indices.push_back(firstVertex + index);
    } else {
        // As the pass sets the front face for the renderer's pose.
        const Vec3 scale = m_renderer->transform().worldScale();
        // An odd number of negative scales turns the winding over: (-1, 1, 1) does, (-1, -1, 1)
        // does not.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        for (std::size_t corner = 0; corner + 3 <= indices.size(); corner += 3) {
            const std::size_t a = firstVertex + indices[corner], b = firstVertex + indices[corner + 1],
                              c = firstVertex + indices[corner + 2];
            if (!FacesCamera(m_vertices[a], m_vertices[b], m_vertices[c], mirrored)) continue;
            m_indices.insert(m_indices.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                                               static_cast<std::uint32_t>(c)});
        }
    }
    // This may be zero when all triangles face away; Batch drops such an item.
    item.indexCount = m_indices.size() - first;
}

bool DrawQueue::FacesCamera(const Vertex& a, const Vertex& b, const Vertex& c, bool mirrored) const {
    // A front runs clockwise as seen, which is where this cross product points.
    const Vec3 front = Cross(b.position - a.position, c.position - a.position);
    // In an orthographic view all lines of sight are parallel, so the camera's position does not
    // matter.
    const Vec3 toEye = m_view.orthographic ? -m_view.forward : m_view.position - a.position;
    const float facing = mirrored ? -Dot(front, toEye) : Dot(front, toEye);
    // The drawing decides on the projected corners, rounded otherwise: a face seen nearly edge-on is kept and left to
    // it, so that no sliver that it would draw goes missing. The bound is a sine of about a hundredth of a degree.
    constexpr float EDGE_ON = 2e-4F;
    // Comparing squares spares the roots. The sign is lost by that, but only negative values get
    // this far. A triangle without area gives zero and is kept.
    return facing >= 0 || facing * facing <= EDGE_ON * EDGE_ON * Dot(front, front) * Dot(toEye, toEye);
}

void DrawQueue::AddQuad(const Material& material, const Sprite& sprite, const Corners& corners, Color top,
                        Color bottom) {
    // Quads of one look that a renderer submits in a row share an item. Its indices are then the
    // last in the list, so six more can simply be appended.
    const bool continues = !m_items.empty() && m_items.back().renderer == m_renderer &&
                           HoldsSprites(m_items.back(), &material, sprite.texture);
    DrawItem& item = continues ? m_items.back() : AddItem(material);
    item.isSprites = true;
    item.texture = sprite.texture;
    item.indexCount += 6;

    // The corners count from the vertices present before this quad's four are added, so this must
    // come first. With 8 vertices there, the indices are 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(m_vertices.size() + corner);
    const Rect uv = sprite.uv();
    m_vertices.push_back({corners[0], UP, {uv.x, uv.yMax()}, PackedColor::Of(top)});
    m_vertices.push_back({corners[1], UP, {uv.xMax(), uv.yMax()}, PackedColor::Of(top)});
    m_vertices.push_back({corners[2], UP, {uv.xMax(), uv.y}, PackedColor::Of(bottom)});
    m_vertices.push_back({corners[3], UP, {uv.x, uv.y}, PackedColor::Of(bottom)});
}

void DrawQueue::AddSprite(const Material& material, const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up,
                          Color color) {
    AddQuad(material, sprite, {center - right + up, center + right + up, center + right - up, center - right - up},
            color, color);
}

DrawItem& DrawQueue::AddItem(const Material& material) {
    const bool blended = material.renderQueue() >= RenderState::FIRST_BLENDED_QUEUE;
    // Blended items go from far to near, by depth along the view: depth 10 ranks -10 and precedes
    // depth 5 at -5. The others go from near to far, by the nearest point of their bounds.
    const float rank = blended ? -Dot(m_bounds.center() - m_view.position, m_view.forward)
                               : Distance(m_bounds.ClosestPoint(m_view.position), m_view.position);
    // The first index is the present end of the list, so an item must be added before its indices
    // are. The reference holds only until the next item is added.
    return m_items.emplace_back(DrawItem{.renderer = m_renderer,
                                         .bounds = m_bounds,
                                         .material = &material,
                                         .firstIndex = m_indices.size(),
                                         .rank = rank});
}

void DrawQueue::Sort() {
    // Ties go by the renderers' age, which unlike their order in the list does not change when they are hidden.
    std::ranges::stable_sort(m_items, {}, [](const DrawItem& item) {
        // The queue counts before the rank. Items that tie in all three keep the order in which
        // their renderer submitted them.
        return std::tuple(item.material->renderQueue(), item.rank, item.renderer->instanceId());
    });
}

/// Lays the indices out in drawing order, which lets neighbouring sprites of one look become a single item.
void DrawQueue::Batch() {
    m_spareIndices.clear();
    std::size_t kept = 0;
    // Items are compacted in place. The write position never passes the one being read, so no
    // unread item is overwritten.
    for (DrawItem item : m_items) {
        if (!item.mesh) {
            const auto indices = std::span(m_indices).subspan(item.firstIndex, item.indexCount);
            item.firstIndex = m_spareIndices.size();
            m_spareIndices.insert(m_spareIndices.end(), indices.begin(), indices.end());
        }
        // The indices were appended just now, right behind those of the item before, so raising
        // its count is enough: 6 and 12 become 18. The joined item keeps the first one's renderer
        // and rank.
        if (kept > 0 && item.isSprites && HoldsSprites(m_items[kept - 1], item.material, item.texture)) {
            m_items[kept - 1].indexCount += item.indexCount;
            m_items[kept - 1].bounds.Encapsulate(item.bounds);
        } else if (item.indexCount > 0) {
            m_items[kept++] = item;
        }
    }
    m_items.resize(kept);
    // Swapping keeps the storage of both lists for the next frame.
    m_indices.swap(m_spareIndices);
}

}  // namespace engine
