/*
 * Builds a level's button on the map and moves and sinks its pictures. The button's picture is
 * created first, since the icons, the lock text and the timer are placed inside its rectangle.
 * SetPos only stores a shift; UpdateLook then draws the three pictures from their rectangles at
 * creation, that shift and the pressed state.
 */
#include "ui/controls/map_level.h"

namespace ui {
namespace {

constexpr float PRESS_INSET = 3;
constexpr float PRESS_SINK = 6;

// The bottom edge stays put: 100 by 50 at 0, 0 becomes 94 by 44 at 3, 6.
Rect Sunk(const Rect& r) {
    return {r.x + PRESS_INSET, r.y + PRESS_SINK, r.width - 2 * PRESS_INSET, r.height - PRESS_SINK};
}

Image::InspectorParams2 IconOf(const MapLevel::InspectorParams& button, Image::InspectorParams2 icon) {
    // Replaces any authored order, so that the icon lies just above its button.
    icon._Position._Order = button.pos._Order + 1;
    return button.style ? icon : Image::InspectorParams2();
}

StaticText::InspectorParams LockTextOf(const MapLevel::InspectorParams& button) {
    StaticText::InspectorParams text = button.lockLevel;
    text._Pos._Order = button.pos._Order + 1;
    return button.style ? text : StaticText::InspectorParams();
}

}  // namespace

MapLevel::MapLevel(const InspectorParams& params, Renderer2D& renderer, EventHandler handler, Event e)
    : Pressable(std::move(handler), std::move(e), params.sound),
      m_picture({params.style, params.pos}, UI::screenRect(), renderer),
      m_icon(IconOf(params, params.icon), m_picture.rect(), renderer),
      m_multiplayerIcon(IconOf(params, params.multiplayerIcon), m_picture.rect(), renderer),
      m_lockText(LockTextOf(params), m_picture.rect(), renderer) {
    // Without a picture there is no rectangle to place the timer in, so none is made.
    if (!params.style || !params.timer) return;
    TimeControl::InspectorParams timer = *params.timer;
    timer._Pos._Order = params.pos._Order + 1;
    m_timer.emplace(timer, m_picture.rect(), renderer);
}

void MapLevel::SetTimer(ks::TimeSpan span) {
    if (m_timer) m_timer->setTime(span);
}

void MapLevel::ManualUpdate() {
    if (m_timer) m_timer->Update();
}

void MapLevel::SetPos(int x, int y) {
    // Measured from the place of creation, so calls do not add up: a button created at 40, 60 and
    // sent to 100, 50 gets a shift of 60, -10.
    m_shift = engine::Vec2(x, y) - m_picture.rect().position();
    UpdateLook();
}

void MapLevel::setVisible(bool visible) {
    for (Image* part : {&m_picture, &m_icon, &m_multiplayerIcon}) part->setVisible(visible);
}

std::string MapLevel::shownText() const { return m_lockText.shownText() + (m_timer ? m_timer->shownText() : ""); }

bool MapLevel::Hits(engine::Vec2 point) const {
    return m_picture.visible() && UI::CalcTouchRect(m_picture.rect()).Contains(point);
}

void MapLevel::UpdateLook() {
    for (Image* part : {&m_picture, &m_icon, &m_multiplayerIcon}) {
        // Starting from rect() each time keeps repeated presses from sinking the parts further.
        const Rect resting = UI::MoveRect(part->rect(), m_shift.x, m_shift.y);
        part->SetRect(pressed() ? Sunk(resting) : resting);
    }
}

}  // namespace ui
