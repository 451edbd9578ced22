/*
 * Moves a picture along a straight stroke that acts out a swipe or a press. SetRect gets the
 * stroke's ends from StrokeOf and stores them relative to their common corner. ManualUpdate runs
 * m_t from 0 to 1 and places the picture between those ends.
 */
#include "hud/tutorial/hand.h"

#include <cmath>

namespace hud {
namespace {

using engine::Vec2;
using ui::UI;
using enum Hand::HandMove;

constexpr float SWIPE_REACH = 0.2F;    // of the screen's width, each way
constexpr float PRESS_DEPTH = 0.007F;  // of its height
constexpr float PRESSES_PER_SECOND = 2;

Vec2 Rounded(Vec2 point) { return {std::nearbyint(point.x), std::nearbyint(point.y)}; }

bool IsPress(Hand::HandMove move) { return move == Tap || move == Button || move == TurnButton; }

/// Where the motion starts and ends.
std::pair<Vec2, Vec2> StrokeOf(Hand::HandMove move, const ui::Rect& area) {
    const Vec2 centre = Rounded(area.center());
    const Vec2 half = Rounded(area.size() / 2.0F);
    const Vec2 across(half.x, 0);
    const Vec2 low = centre + Vec2(0, half.y);
    // Y grows downwards, and the stroke reaches half as far above the centre as below: in an area
    // 200 high around y 300, a swipe up runs from 400 to 250.
    const Vec2 high = centre - Rounded({0, half.y / 2});
    const Vec2 press = Rounded({0, PRESS_DEPTH * UI::screenRect().height});
    switch (move) {
        case Swipe_Left: return {centre + across, centre - across};
        case Swipe_Right: return {centre - across, centre + across};
        case Swipe_Up: return {low, high};
        case Swipe_Down: return {high, low};
        // The plain number changes x and y alike, so a tap moves on a diagonal.
        case Tap: return {centre - press.y, centre + press.y};
        // The press is centred on the top edge, not on the middle.
        case Button: return {Vec2(centre.x, area.y) - press, Vec2(centre.x, area.y) + press};
        case TurnButton: break;
    }
    return {centre - press, centre + press};
}

}  // namespace

Hand::Hand(HandMove move, ui::Image& picture, const ui::InspectorRect& handRect)
    : m_move(move), m_hand(&picture), m_handRect(handRect) {
    const Vec2 centre = Rounded(UI::screenRect().center());
    const float reach = SWIPE_REACH * UI::screenRect().width;
    SetRect(UI::GrowRect({centre.x, centre.y, 0, 0}, reach, reach));
}

void Hand::SetRect(const ui::Rect& rect) {
    const auto [from, to] = StrokeOf(m_move, rect);
    // A swipe from (300, 200) to (100, 200) has its corner at (100, 200), so m_p1 is (200, 0) and
    // m_p2 is (0, 0).
    const Vec2 corner = glm::min(from, to);
    m_moveRect = {corner.x, corner.y, std::abs(to.x - from.x), std::abs(to.y - from.y)};
    m_p1 = from - corner;
    m_p2 = to - corner;
    // A step of 0 places the picture at once and keeps m_t, so the area can change in mid-stroke.
    ManualUpdate(0);
}

void Hand::ManualUpdate(float dt) {
    m_t += IsPress(m_move) ? PRESSES_PER_SECOND * dt : dt;
    if (m_t > 1) m_t = 0;
    // A press goes there and back; a swipe jumps back to its start.
    const float along = IsPress(m_move) ? 1 - std::abs(1 - 2 * m_t) : m_t;
    const Vec2 point = m_p1 + (m_p2 - m_p1) * along;
    m_hand->SetRect(UI::MoveRect(UI::CalcRelativeRect(m_handRect, m_moveRect), point.x, point.y));
}

}  // namespace hud
