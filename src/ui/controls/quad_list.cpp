/*
 * Keeps the quads in use at the front of one vector and the spare ones behind them, with m_used as
 * the border. Begin moves the border to the start, each Add moves it on by one, and End hides what
 * is left behind it.
 */
#include "ui/controls/quad_list.h"

#include <algorithm>

namespace ui {

Renderer2D::Quad* QuadList::Add(engine::Texture* texture, const engine::Rect& rect, const engine::Rect& uv,
                                engine::Color color) {
    // Only spares are searched, and only for the same texture, since a reused quad gets a new
    // rectangle, UV and colour but keeps its texture.
    auto spare = std::find_if(m_quads.begin() + m_used, m_quads.end(),
                              [texture](const Renderer2D::Quad* quad) { return quad->texture() == texture; });
    if (spare == m_quads.end()) {
        Renderer2D::Quad* created = m_renderer.CreateQuad(texture, m_order);
        // The border has not moved yet, so a failed piece leaves no gap.
        if (!created) return nullptr;
        spare = m_quads.insert(spare, created);
    }
    // Brings the quad to the border: with two in use and the match at index 4, it trades places
    // with index 2.
    std::swap(*spare, m_quads[m_used]);

    Renderer2D::Quad* quad = m_quads[m_used++];
    quad->setRect(rect);
    quad->setUv(uv);
    quad->setColor(color);
    // End may have hidden this quad in an earlier redraw.
    quad->setVisible(m_visible);
    return quad;
}

void QuadList::End() {
    for (std::size_t i = m_used; i < m_quads.size(); ++i) m_quads[i]->setVisible(false);
}

void QuadList::setVisible(bool visible) {
    m_visible = visible;
    // Spares are left out, or showing the list would bring back old pieces.
    for (std::size_t i = 0; i < m_used; ++i) m_quads[i]->setVisible(visible);
}

}  // namespace ui
