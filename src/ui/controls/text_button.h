#pragma once

#include "ui/controls/button_face.h"
#include "ui/controls/pressable.h"

namespace ui {

/// The button of the menus. It shrinks while it is pressed, and takes touches even when hidden.
class TextButton : public Pressable {
public:
    using InspectorParams2 = ButtonFace::InspectorParams;
    using InspectorParams3 = InspectorParams2;

    TextButton(const InspectorParams2& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e);

    /// The hit area stays where it was.
    void SetRect(const Rect& rect);

    void setVisible(bool visible) override { m_face.setVisible(visible); }
    Rect rect() const override { return m_rect; }
    /// The pressed rectangle, not the hit area.
    Rect touchRect() const override;
    std::string shownText() const override { return m_face.shownText(); }

private:
    bool Hits(engine::Vec2 point) const override { return m_touchRect.Contains(point); }
    void UpdateLook() override;

    ButtonFace m_face;
    Rect m_rect;
    Rect m_touchRect;
};

}  // namespace ui
