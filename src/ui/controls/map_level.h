#pragma once

#include <optional>

#include "ui/controls/image.h"
#include "ui/controls/pressable.h"
#include "ui/controls/time_control.h"

namespace ui {

/// A level's button on the map, with its icons, a lock text and a count-down. It sinks while it is pressed.
class MapLevel : public Pressable {
public:
    /// All but the button itself is optional and placed inside it.
    struct InspectorParams {
        Style_Image style;
        InspectorPos pos{._Order = CONTROL_ORDER};
        Image::InspectorParams2 icon;
        Image::InspectorParams2 multiplayerIcon;
        StaticText::InspectorParams lockLevel;
        std::optional<TimeControl::InspectorParams> timer;
        engine::Ref<engine::AudioClip> sound;
        AUTHORED_FIELDS(style, pos, icon, multiplayerIcon, lockLevel, timer, sound)
    };

    MapLevel(const InspectorParams& params, Renderer2D& renderer, EventHandler handler, Event e);

    void SetTimer(ks::TimeSpan span);
    void ManualUpdate();
    /// Moves the button's top-left corner there, with its icons. The hit area stays where it was.
    void SetPos(int x, int y);
    /// The button's picture only.
    void SetVisible(bool visible) { m_picture.setVisible(visible); }

    bool visible() const { return m_picture.visible(); }
    /// The picture and the icons; the texts stay.
    void setVisible(bool visible) override;
    Rect rect() const override { return UI::MoveRect(m_picture.rect(), m_shift.x, m_shift.y); }
    std::string shownText() const override;

private:
    bool Hits(engine::Vec2 point) const override;
    void UpdateLook() override;

    Image m_picture;
    Image m_icon;
    Image m_multiplayerIcon;
    StaticText m_lockText;
    std::optional<TimeControl> m_timer;
    engine::Vec2 m_shift;
};

}  // namespace ui
