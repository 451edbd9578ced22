#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/culling.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;

/// One draw call.
struct DrawItem {
    const Renderer* renderer = nullptr;
    Bounds bounds;
    const Material* material = nullptr;
    /// In place of the material's own, for sprites.
    const Texture* texture = nullptr;

    /// Either a rigid mesh at the renderer's pose...
    const Mesh* mesh = nullptr;
    std::size_t subMesh = 0;
    /// ...or, without one, a stretch of the queue's own triangles, which are in world space. For a mesh, the stretch
    /// counts from the start of its sub-mesh.
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    bool isSprites = false;
    /// Within a render queue, smaller ones are drawn first.
    float rank = 0;
};

/// What one camera sees this frame, culled, sorted and batched. It needs no drawing context.
class DrawQueue {
public:
    /// Top left, top right, bottom right and bottom left, as seen from the front.
    using Corners = std::array<Vec3, 4>;

    /// The camera's place and axes.
    struct View {
        Vec3 position;
        Vec3 right;
        Vec3 up;
        Vec3 forward;
        bool orthographic = false;
    };

    /// Starts afresh with all that the camera sees up to `farClip`.
    void Gather(const Camera& camera, float farClip);

    const std::vector<DrawItem>& items() const { return m_items; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    const View& view() const { return m_view; }

    // For `Renderer::Submit`.

    std::vector<Vertex>& vertices() { return m_vertices; }
    /// Leaves out the mesh's pieces that lie outside the view; they would show no pixel.
    void AddMesh(const Material& material, const Mesh& mesh, std::size_t subMesh);
    /// `indices` count from `firstVertex` of `vertices`, which are in world space. Triangles that the material's
    /// culling would hide from this camera are left out here, which changes no pixel.
    void AddTriangles(const Material& material, std::span<const std::uint32_t> indices, std::size_t firstVertex);
    void AddQuad(const Material& material, const Sprite& sprite, const Corners& corners, Color top, Color bottom);
    /// Around `center`, reaching as far as `right` and `up` to each side.
    void AddSprite(const Material& material, const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color);

private:
    DrawItem& AddItem(const Material& material);
    /// Whether the camera sees the front of a triangle in world space, as the drawing will decide it.
    bool FacesCamera(const Vertex& a, const Vertex& b, const Vertex& c, bool mirrored) const;
    void Sort();
    void Batch();

    View m_view;
    Frustum m_frustum{Mat4()};
    const Renderer* m_renderer = nullptr;  // the one that is submitting
    Bounds m_bounds;                       // and its bounds
    std::vector<DrawItem> m_items;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<std::uint32_t> m_spareIndices;
};

}  // namespace engine
