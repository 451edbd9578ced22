#pragma once

#include "ui/controls/button_face.h"
#include "ui/controls/pressable.h"

namespace ui {

/// The silent button of the run's items, placed on the whole screen. Its hit area is never enlarged.
class GameButton : public Pressable {
public:
    struct InspectorParams : ButtonFace::InspectorParams {};

    GameButton(const InspectorParams& params, Renderer2D& renderer, EventHandler handler, Event e);

    /// Also enables or disables it.
    void SetVisible(bool visible);
    /// Holds the pressed look whatever the finger does.
    void SetForcePressed(bool force);

    Rect rect() const override { return m_face.rect(); }
    /// The pressed rectangle, not the hit area.
    Rect touchRect() const override;

private:
    bool Hits(engine::Vec2 point) const override { return m_face.visible() && rect().Contains(point); }
    void UpdateLook() override;

    ButtonFace m_face;
    bool m_forcePressed = false;
};

}  // namespace ui
