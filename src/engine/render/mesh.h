#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/geometry.h"
#include "engine/math/rotation.h"
#include "engine/render/geometry_buffer.h"

namespace engine {

/// The bones that move a vertex, heaviest first; unused ones weigh 0.
struct BoneWeight {
    static constexpr int MAX_BONES = 4;

    std::array<std::uint16_t, MAX_BONES> bones{};
    std::array<float, MAX_BONES> weights{};
};

/// Triangles, clockwise when seen from the front. A list beside `vertices` has an entry for each vertex, or is empty.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<PackedColor> colors;
    std::vector<BoneWeight> boneWeights;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Mat4> bindPoses;
    /// Three vertex indices a triangle. Each sub-mesh is drawn with a material of its own.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    Vertex VertexAt(std::size_t index) const;
    /// The indices of all sub-meshes, in order.
    std::vector<std::uint32_t> Triangles() const;
};

/// A run of a sub-mesh's triangles, in their order, and the box around them: a camera draws only the runs of a large
/// shape that reach into its view.
struct MeshPiece {
    std::size_t firstIndex = 0;  // from the start of the sub-mesh
    std::size_t indexCount = 0;
    Bounds bounds;
};

/// A shape to draw: part of a model ("models/crate#lid"), or made at run time and owned by its maker.
class Mesh final : public Asset {
public:
    explicit Mesh(MeshData data = {}) : m_data(std::move(data)) {}
    static Mesh* FindInside(const std::string& path, const std::string& name);

    const MeshData& data() const { return m_data; }
    /// For rewriting it; call this anew for every change. The bounds and the next draw follow by themselves.
    MeshData& Edit();

    const Bounds& bounds() const;
    /// A sub-mesh cut into runs of a few dozen triangles; a small one is a single piece.
    const std::vector<MeshPiece>& pieces(std::size_t subMesh) const;
    /// For each bone, how far from it the vertices that it moves lie at most; negative if it moves none.
    const std::vector<float>& boneReach() const;

    void Unload() override { m_buffer.Release(); }

    /// For drawing: `indexCount` indices from `firstIndex` of the sub-mesh.
    void DrawSubMesh(std::size_t index, std::size_t firstIndex, std::size_t indexCount) const;

private:
    void Upload() const;

    MeshData m_data;
    mutable std::optional<Bounds> m_bounds;
    mutable std::vector<float> m_boneReach;
    mutable std::vector<std::vector<MeshPiece>> m_pieces;
    mutable GeometryBuffer m_buffer;
    mutable bool m_edited = false;
};

}  // namespace engine
