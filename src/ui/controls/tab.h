#pragma once

#include "ui/controls/button_face.h"
#include "ui/controls/pressable.h"

namespace ui {

/// One of a row of tabs. It never selects itself: its screen does when it handles the tab's event.
class Tab : public Pressable {
public:
    /// Authored like a button.
    struct InspectorParams : ButtonFace::InspectorParams {
        /// The picture while it is selected, if that is another one.
        Style_Image _Selected;
        /// How far down it moves when selected, in design pixels.
        int _SelectedShift = 0;
        AUTHORED_FIELDS_AFTER(ButtonFace::InspectorParams, _Selected, _SelectedShift)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    Tab(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e);

    bool selected() const { return m_selected; }
    void SetSelected(bool selected);
    void SetRect(const Rect& rect);
    /// The picture only; the label stays.
    void SetVisible(bool visible) { m_face.picture().setVisible(visible); }

    Rect rect() const override { return m_rect; }
    std::string shownText() const override { return m_face.shownText(); }

private:
    bool Hits(engine::Vec2 point) const override { return m_face.visible() && m_rect.Contains(point); }
    void UpdateLook() override;

    ButtonFace m_face;
    Style_Image m_picture;
    Style_Image m_selectedPicture;
    Rect m_rect;
    float m_selectedShift;
    bool m_selected = false;
};

}  // namespace ui
