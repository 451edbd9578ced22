/*
 * Keeps a mesh's editable data and derives from it what drawing needs: bounds, pieces for culling,
 * the reach of each bone and the GPU buffer. Each is worked out on first demand and kept until
 * Edit drops it or marks it stale. The buffer holds the triangles of all submeshes in a row, so
 * DrawSubMesh shifts its range to where the submesh begins.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// Small enough that a street's block, seen from within, leaves most of itself out; large enough that testing the
// pieces costs little and that the ones in view mostly join into one draw call.
constexpr std::size_t PIECE_TRIANGLES = 64;

std::vector<MeshPiece> CutIntoPieces(const MeshData& data, const std::vector<std::uint32_t>& indices) {
    std::vector<MeshPiece> pieces;
    for (std::size_t first = 0; first < indices.size(); first += 3 * PIECE_TRIANGLES) {
        // The last piece takes what is left: 150 triangles are 450 indices, cut into 192, 192 and
        // 66.
        MeshPiece& piece = pieces.emplace_back(MeshPiece{first, std::min(3 * PIECE_TRIANGLES, indices.size() - first)});
        // Starts from a real vertex, as a box starting at the origin would stretch to include it.
        piece.bounds = {data.vertices[indices[first]], data.vertices[indices[first]]};
        for (std::size_t i = first; i < first + piece.indexCount; ++i)
            piece.bounds.Encapsulate(data.vertices[indices[i]]);
    }
    return pieces;
}

}  // namespace

Vertex MeshData::VertexAt(std::size_t index) const {
    Vertex vertex{vertices[index]};
    // A list may be shorter than the vertices or empty; the vertex then keeps its default.
    if (index < normals.size()) vertex.normal = normals[index];
    if (index < uv.size()) vertex.uv = uv[index];
    if (index < colors.size()) vertex.color = colors[index];
    return vertex;
}

std::vector<std::uint32_t> MeshData::Triangles() const {
    std::vector<std::uint32_t> indices;
    for (const auto& subMesh : subMeshes) indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    return indices;
}

Mesh* Mesh::FindInside(const std::string& path, const std::string& name) {
    const Model* model = Resources::Load<Model>(path);
    return model ? model->FindMesh(name) : nullptr;
}

// The derived data is dropped at the call, not at the write. Ask again for each round of changes,
// since writes through an old reference go unnoticed once something has been derived anew.
MeshData& Mesh::Edit() {
    m_bounds.reset();
    m_boneReach.clear();
    m_pieces.clear();
    m_edited = true;
    return m_data;
}

const Bounds& Mesh::bounds() const {
    if (!m_bounds) {
        m_bounds = m_data.vertices.empty() ? Bounds() : Bounds{m_data.vertices.front(), m_data.vertices.front()};
        for (const Vec3& vertex : m_data.vertices) m_bounds->Encapsulate(vertex);
    }
    return *m_bounds;
}

const std::vector<MeshPiece>& Mesh::pieces(std::size_t subMesh) const {
    if (m_pieces.empty()) {
        for (const auto& indices : m_data.subMeshes) m_pieces.push_back(CutIntoPieces(m_data, indices));
    }
    return m_pieces[subMesh];
}

const std::vector<float>& Mesh::boneReach() const {
    if (!m_boneReach.empty()) return m_boneReach;
    // A bone that moves no vertex stays at -1, which sets it apart from one whose vertices lie
    // exactly on it, with reach 0.
    m_boneReach.assign(m_data.bindPoses.size(), -1);
    for (std::size_t vertex = 0; vertex < m_data.boneWeights.size(); ++vertex) {
        const auto& [bones, weights] = m_data.boneWeights[vertex];
        // Stops at the first zero weight, so used weights must come first: with 0.7, 0, 0.3 the
        // third would be ignored.
        for (int i = 0; i < BoneWeight::MAX_BONES && weights[i] > 0; ++i) {
            // The bind pose takes the vertex into the bone's space, where its length is the
            // distance from the bone.
            const Vec3 fromBone = m_data.bindPoses[bones[i]] * Vec4(m_data.vertices[vertex], 1);
            m_boneReach[bones[i]] = std::max(m_boneReach[bones[i]], Length(fromBone));
        }
    }
    return m_boneReach;
}

void Mesh::DrawSubMesh(std::size_t index, std::size_t firstIndex, std::size_t indexCount) const {
    // The exchange comes first so that the flag is cleared even when the buffer is empty; the
    // other way round, the next draw would upload again.
    if (std::exchange(m_edited, false) || !m_buffer.filled()) Upload();
    // If submesh 0 has 300 indices, index 192 of submesh 1 is 492 in the buffer.
    for (std::size_t before = 0; before < index; ++before) firstIndex += m_data.subMeshes[before].size();
    m_buffer.Draw(firstIndex, indexCount);
}

void Mesh::Upload() const {
    std::vector<Vertex> vertices(m_data.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = m_data.VertexAt(i);
    m_buffer.Fill(vertices, m_data.Triangles());
}

}  // namespace engine
