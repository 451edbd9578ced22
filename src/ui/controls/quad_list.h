#pragma once

#include <vector>

#include "ui/renderer_2d.h"

namespace ui {

/// The quads of something that is drawn in a changing number of pieces. They are reused and the surplus is hidden.
class QuadList {
public:
    QuadList(Renderer2D& renderer, int order) : m_renderer(renderer), m_order(order) {}

    // A redraw is `Begin`, an `Add` for each piece, then `End`.
    void Begin() { m_used = 0; }
    Renderer2D::Quad* Add(engine::Texture* texture, const engine::Rect& rect, const engine::Rect& uv,
                          engine::Color color);
    void End();

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    Renderer2D& m_renderer;
    std::vector<Renderer2D::Quad*> m_quads;
    std::size_t m_used = 0;
    int m_order;
    bool m_visible = true;
};

}  // namespace ui
