/*
 * Draws many textured rectangles from one mesh. `CreateQuad` appends four vertices and asks for a
 * sort; the quad is drawn only after the next `ManualUpdate`, which groups the quads into
 * sub-meshes with one material each. Later changes to a quad rewrite its own four corners in place
 * and need no sort. `Destroy` gives the drawing away, after which calls that would touch the mesh
 * or the materials find none and do nothing.
 */
#include "ui/renderer_2d.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "core/layers.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "ui/gui_cameras.h"

namespace {

constexpr int ORDER_MULTIPLIER = 1000;  // render queues that each renderer has for its sub-meshes
constexpr float DEPTH = 0.5F;
constexpr std::size_t CORNERS = 4;

/// Shared by all renderers that show a texture; the last to let go unloads it.
class TextureLease {
public:
    explicit TextureLease(engine::Texture& texture) : m_texture(&texture) {}
    // A copy would unload the texture a second time.
    TextureLease(const TextureLease&) = delete;
    TextureLease& operator=(const TextureLease&) = delete;
    ~TextureLease() {
        if (m_texture) m_texture->Unload();
    }

    // Two renderers that ask for the same texture get the same lease. The map holds weak pointers,
    // so it doesn't keep a texture loaded by itself.
    static std::shared_ptr<TextureLease> Of(engine::Texture& texture) {
        static std::map<int, std::weak_ptr<TextureLease>> leases;
        // The sweep must come before the lookup: a new entry is empty, and so counts as expired,
        // until it is filled below.
        std::erase_if(leases, [](const auto& entry) { return entry.second.expired(); });
        std::weak_ptr<TextureLease>& known = leases[texture.instanceId()];
        const auto lease = known.expired() ? std::make_shared<TextureLease>(texture) : known.lock();
        known = lease;
        return lease;
    }

private:
    engine::Ref<engine::Texture> m_texture;
};

}  // namespace

// Quads refer to a batch by its index, so batches must not be removed or reordered.
struct Renderer2D::Batch {
    engine::Ref<engine::Texture> texture;
};

/// All that the engine draws from. It is freed after the frame, so a screen that replaces another finds the textures
/// that they share still loaded.
struct Renderer2D::Drawing : engine::Tracked {
    engine::Mesh mesh;
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<std::shared_ptr<TextureLease>> leases;
};

// The quad with index 2 owns vertices 8 to 11. It holds a reference to the renderer and must not
// outlive it.
Renderer2D::Quad::Quad(Renderer2D& renderer, std::size_t index, std::size_t batch, int order)
    : m_renderer(renderer), m_firstVertex(index * CORNERS), m_batch(batch), m_order(order) {}

engine::Texture* Renderer2D::Quad::texture() const { return m_renderer.m_batches[m_batch].texture; }

void Renderer2D::Quad::setRect(const engine::Rect& rect) {
    // A hidden quad just remembers the rectangle; `setVisible` writes it when the quad is shown
    // again.
    if (std::exchange(m_rect, rect) != rect && m_visible) WriteVertices();
}

void Renderer2D::Quad::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible) WriteVertices();
}

void Renderer2D::Quad::setUv(const engine::Rect& uv) {
    SetUV({uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()});
}

void Renderer2D::Quad::SetUV(engine::Vec2 topLeft, engine::Vec2 topRight, engine::Vec2 bottomRight,
                             engine::Vec2 bottomLeft) {
    if (!m_renderer.m_drawing) return;
    engine::Mesh& mesh = m_renderer.m_drawing->mesh;
    std::array corners{topLeft, topRight, bottomRight, bottomLeft};
    // Callers count v from the top of the texture and the mesh from the bottom, so 0.25 becomes
    // 0.75.
    for (engine::Vec2& corner : corners) corner.y = 1 - corner.y;
    if (std::equal(corners.begin(), corners.end(), &mesh.data().uv[m_firstVertex])) return;
    std::ranges::copy(corners, &mesh.Edit().uv[m_firstVertex]);
}

void Renderer2D::Quad::setColor(engine::Color color) {
    if (std::exchange(m_color, color) == color || !m_renderer.m_drawing) return;
    std::fill_n(&m_renderer.m_drawing->mesh.Edit().colors[m_firstVertex], CORNERS, engine::PackedColor::Of(color));
}

// A hidden quad shrinks to a point, which leaves the triangle lists as they are.
void Renderer2D::Quad::WriteVertices() const {
    if (!m_renderer.m_drawing) return;
    const engine::Rect r = m_visible ? m_rect : engine::Rect();
    engine::Vec3* corner = &m_renderer.m_drawing->mesh.Edit().vertices[m_firstVertex];
    // The corners run in the same order as in `SetUV`. Rectangles have y pointing down and the
    // mesh has it pointing up: y 10 with height 20 gives -10 and -30.
    corner[0] = {r.x, -r.y, DEPTH};
    corner[1] = {r.xMax(), -r.y, DEPTH};
    corner[2] = {r.xMax(), -r.yMax(), DEPTH};
    corner[3] = {r.x, -r.yMax(), DEPTH};
}

Renderer2D::Renderer2D(const std::string& name, RenderLayer renderLayer, std::string shader)
    : m_drawing(std::make_unique<Drawing>()), m_shader(std::move(shader)) {
    engine::GameObject& object = engine::GameObject::Create("@renderer2d[" + name + "]");
    object.KeepAcrossScenes();
    object.setLayer(ui::GuiCameras::Get(static_cast<int>(renderLayer))->gameObject().layer());
    m_meshRenderer = &object.AddComponent<engine::MeshRenderer>();
    // The mesh renderer points into the drawing, so the object has to go before the drawing does.
    m_meshRenderer->_Mesh = &m_drawing->mesh;
    m_meshRenderer->_UseLightProbes = false;
    Place();
}

Renderer2D::~Renderer2D() { Destroy(); }

Renderer2D::Quad* Renderer2D::CreateQuad(engine::Texture* texture, int order) {
    // The shader is looked up for the first quad only, as `SetShader` refuses to change it after
    // that. `SortIntoSubMeshes` relies on this test when it makes materials.
    if (!texture || !m_drawing || (m_quads.empty() && !engine::Shader::Find(m_shader))) return nullptr;
    Quad& quad = m_quads.emplace_back(*this, m_quads.size(), BatchOf(*texture), order);
    engine::MeshData& mesh = m_drawing->mesh.Edit();
    // The new quad is a point until it is given a rectangle.
    mesh.vertices.resize(m_quads.size() * CORNERS, {0, 0, DEPTH});
    mesh.uv.resize(mesh.vertices.size());
    mesh.colors.resize(mesh.vertices.size());
    m_sort = true;
    return &quad;
}

std::size_t Renderer2D::BatchOf(engine::Texture& texture) {
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        if (m_batches[i].texture == &texture) return i;
    }
    m_batches.push_back({&texture});
    m_drawing->leases.push_back(TextureLease::Of(texture));
    return m_batches.size() - 1;
}

void Renderer2D::SetOrder(int order) {
    m_order = order;
    ConfigureMaterials();
}

void Renderer2D::SetShader(std::string shader) {
    if (m_quads.empty()) m_shader = std::move(shader);
}

// Ignored until there is a quad. The value is kept, so materials made by a later sort receive it
// too.
void Renderer2D::SetMaterialProperty(const std::string& name, engine::Vec4 value) {
    if (m_quads.empty()) return;
    std::erase_if(m_properties, [&](const auto& property) { return property.first == name; });
    m_properties.emplace_back(name, value);
    ConfigureMaterials();
}

void Renderer2D::SetXY(int x, int y) {
    m_offset = {x, y};
    Place();
}

void Renderer2D::SetScale(float scale) {
    m_scale = scale;
    Place();
}

void Renderer2D::SetVisible(bool visible) {
    if (m_meshRenderer) m_meshRenderer->setEnabled(visible);
}

void Renderer2D::SetAlpha(float alpha) {
    alpha = engine::Clamp01(alpha);
    if (std::exchange(m_alpha, alpha) != alpha) ConfigureMaterials();
}

void Renderer2D::ManualUpdate() {
    if (m_meshRenderer && std::exchange(m_sort, false)) SortIntoSubMeshes();
}

// Quads in the same order with textures A, B, A sort to A, A, B and need two sub-meshes. Another A
// in a higher order makes a third, since it must be drawn after B. The sort is stable, so equal
// quads keep the order of their creation.
void Renderer2D::SortIntoSubMeshes() {
    std::vector<const Quad*> sorted;
    for (const Quad& quad : m_quads) sorted.push_back(&quad);
    std::ranges::stable_sort(sorted, {}, [](const Quad* quad) { return std::tuple(quad->m_order, quad->m_batch); });

    auto& subMeshes = m_drawing->mesh.Edit().subMeshes;
    auto& materials = m_drawing->materials;
    subMeshes.clear();
    m_meshRenderer->_Materials.clear();
    const Quad* previous = nullptr;
    for (const Quad* quad : sorted) {
        if (!previous || previous->m_batch != quad->m_batch) {
            // Materials from earlier sorts are used again by position; one is added only when
            // there are more sub-meshes than before.
            if (materials.size() == subMeshes.size()) {
                materials.push_back(std::make_unique<engine::Material>(*engine::Shader::Find(m_shader)));
            }
            engine::Material& material = *materials[subMeshes.size()];
            material.setMainTexture(quad->texture());
            m_meshRenderer->_Materials.emplace_back(&material);
            subMeshes.emplace_back();
        }
        const auto a = static_cast<std::uint32_t>(quad->m_firstVertex);
        // Two triangles that share a diagonal: for the quad at vertex 8 they are 8, 9, 10 and 8,
        // 10, 11.
        subMeshes.back().insert(subMeshes.back().end(), {a, a + 1, a + 2, a, a + 2, a + 3});
        previous = quad;
    }
    // New materials have no queue, alpha or properties of this renderer yet.
    ConfigureMaterials();
}

void Renderer2D::ConfigureMaterials() {
    if (!m_drawing) return;
    int subMeshOrder = m_order;
    for (const auto& material : m_drawing->materials) {
        // Rising queues keep the sub-meshes in sorted order. For order 2 they start at 2002 above
        // the shader's own queue and go on with 2003; order 3 starts at 3003.
        material->setRenderQueue(material->shader().defaultState().queue + m_order * ORDER_MULTIPLIER + subMeshOrder++);
        material->SetFloat("_Alpha", m_alpha);
        for (const auto& [name, value] : m_properties) material->SetVector(name, value);
    }
}

void Renderer2D::Place() {
    if (!m_meshRenderer) return;
    // Offsets count from the top left corner of the screen, positions from its centre with y up.
    // On a screen of 1000 by 600, an offset of (100, 50) becomes (-400, 250). Scaling leaves that
    // point in place.
    const engine::Vec2 centre = engine::Vec2(engine::Device::screenWidth(), engine::Device::screenHeight()) * 0.5F;
    m_meshRenderer->transform().setLocalPosition({m_offset.x - centre.x, centre.y - m_offset.y, 0});
    m_meshRenderer->transform().setLocalScale({m_scale, m_scale, 1});
}

void Renderer2D::Destroy() {
    if (m_meshRenderer) engine::DestroyNow(&m_meshRenderer->gameObject());
    // Moved out rather than freed here, because the current frame may still draw from it.
    engine::FreeAfterFrame(std::move(m_drawing));
}

engine::LayerMask Renderer2D::GetGuiLayersMask() {
    engine::LayerMask mask;
    for (int i = 0; i < ui::GuiCameras::COUNT; ++i) mask.bits |= engine::LayerMask::Of(ks::Layers::gui(i));
    return mask;
}

void Renderer2D::SetCameraClearColor(int renderLayer, engine::Color color) {
    if (engine::Camera* camera = ui::GuiCameras::Get(renderLayer)) {
        camera->_Clear = engine::Camera::Clear::Color;
        camera->_BackgroundColor = color;
    }
}

// Only the clearing stops; the background colour stays stored in the camera.
void Renderer2D::DropCameraClearColor(int renderLayer) {
    if (engine::Camera* camera = ui::GuiCameras::Get(renderLayer)) camera->_Clear = engine::Camera::Clear::Nothing;
}
