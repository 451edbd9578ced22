#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/layers.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Texture;
}  // namespace engine

/// Draws textured screen rectangles over the scene: one draw call for each stretch of the draw order that shares a
/// texture, and no work in a frame in which nothing changed. It outlives scene loads.
class Renderer2D {
public:
    /// Each has its own camera; Layer3 is on top.
    enum class RenderLayer { Layer0, Layer1, Layer2, Layer3 };

    static constexpr const char* DEFAULT_SHADER = "Hollowmire/gui";
    /// Fades out above and below the band given by its "_FadeEdges".
    static constexpr const char* FADE_SHADER = "Hollowmire/gui_fade";

    /// One rectangle, owned by its renderer. It is never removed, only hidden.
    class Quad {
    public:
        Quad(Renderer2D& renderer, std::size_t index, std::size_t batch, int order);

        engine::Texture* texture() const;
        const engine::Rect& rect() const { return m_rect; }
        bool visible() const { return m_visible; }

        /// In the renderer's pixels, y downwards.
        void setRect(const engine::Rect& rect);
        void setVisible(bool visible);
        /// In fractions of the texture, from its top; a negative size mirrors.
        void setUv(const engine::Rect& uv);
        void SetUV(engine::Vec2 topLeft, engine::Vec2 topRight, engine::Vec2 bottomRight, engine::Vec2 bottomLeft);
        void setColor(engine::Color color);

    private:
        friend class Renderer2D;
        void WriteVertices() const;

        Renderer2D& m_renderer;
        std::size_t m_firstVertex;
        std::size_t m_batch;
        int m_order;
        engine::Rect m_rect;
        engine::Color m_color;
        bool m_visible = true;
    };

    Renderer2D(const std::string& name, RenderLayer renderLayer, std::string shader = DEFAULT_SHADER);
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;
    ~Renderer2D();

    /// Null without a texture or a shader. Among equal orders, textures draw in the order of their first use and
    /// quads in that of their creation.
    Quad* CreateQuad(engine::Texture* texture, int order);
    const std::deque<Quad>& quads() const { return m_quads; }

    /// Among the renderers of one render layer.
    void SetOrder(int order);
    /// Only before the first quad.
    void SetShader(std::string shader);
    /// Only after the first quad.
    void SetMaterialProperty(const std::string& name, engine::Vec4 value);
    void SetXY(int x, int y);
    /// About the screen's top-left corner.
    void SetScale(float scale);
    void SetVisible(bool visible);
    void SetAlpha(float alpha);
    float alpha() const { return m_alpha; }
    /// Where a point of a quad is on the screen.
    engine::Vec2 ToScreen(engine::Vec2 point) const { return point * m_scale + m_offset; }

    /// Once a frame, after the quads were changed.
    void ManualUpdate();
    /// Takes it off the screen for good. Textures that no renderer shows after this frame are unloaded.
    void Destroy();

    static engine::LayerMask GetGuiLayersMask();
    static void SetCameraClearColor(int renderLayer, engine::Color color);
    static void DropCameraClearColor(int renderLayer);

private:
    struct Batch;
    struct Drawing;

    std::size_t BatchOf(engine::Texture& texture);
    void SortIntoSubMeshes();
    void ConfigureMaterials();
    void Place();

    std::deque<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::unique_ptr<Drawing> m_drawing;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    std::string m_shader;
    std::vector<std::pair<std::string, engine::Vec4>> m_properties;
    engine::Vec2 m_offset;
    float m_scale = 1;
    float m_alpha = 1;
    int m_order = 0;
    bool m_sort = false;
};

namespace ui {
using RenderLayer = Renderer2D::RenderLayer;
}
