/*
 * Builds a button's picture, icon and label from one set of parameters and redraws them together
 * at any rectangle. The icon and label are sized from the picture's shorter side and created
 * centred on it. The constructor then works out how far each must shift from the centre, and Draw
 * applies those shifts, scaled to the rectangle it is given.
 */
#include "ui/controls/button_face.h"

#include <algorithm>

#include "ui/shorthand.h"

namespace ui {
namespace {

// As shares of the button's shorter side.
constexpr float LABEL_SIZE = 0.56F;
constexpr float ICON_SIZE = 0.62F;
constexpr float SIDE_MARGIN = 0.2F;
constexpr float ICON_GAP = 0.1F;

float ShorterSide(const Style_Image& picture) { return std::min(picture._Width, picture._Height); }

// The order is one above the button's, so that the icon and label are drawn over the picture.
InspectorPos Centred(const InspectorPos& button) {
    return {0, 0, HAlign::Center_C, VAlign::Center_C, button._Scale, button._Order + 1};
}

Image::InspectorParams2 IconOf(const ButtonFace::InspectorParams& params) {
    if (!params._Button) return {};
    // A 200 by 50 button gives its icon a box of 31 by 31, as 50 * 0.62 = 31.
    const int size = engine::RoundToInt(ShorterSide(params._Button) * ICON_SIZE);
    return {params._Icon.Fitted(size, size), Centred(params._Position)};
}

StaticText::InspectorParams LabelOf(const ButtonFace::InspectorParams& params) {
    if (!params._Button) return {};
    const float side = ShorterSide(params._Button);
    // Margins on both sides, plus the icon and its gap if there is one. For a 200 by 50 button
    // with an icon that is 1.12 * 50 = 56, which leaves the label 144; without an icon it is 20,
    // which leaves 180.
    const float taken = 2 * SIDE_MARGIN + (params._Icon ? ICON_SIZE + ICON_GAP : 0);
    return {._Text = params._Text,
            ._Pos = Centred(params._Position),
            ._Font = params._Font,
            ._Size = params._TextSize > 0 ? params._TextSize : side * LABEL_SIZE,
            ._MaxWidth = params._Button._Width - side * taken,
            ._Scale = params._TextScale};
}

}  // namespace

void ButtonFace::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 3, 2);
    // A string is read as the button's style, and anything else as a whole set of parameters. The
    // reads below come after it so that they can override what it set.
    line.head(0).isString() ? line.ReadHead(0, _Button) : line.ReadHead(0, *this);
    line.ReadHead(1, _Text);
    line.ReadHead(2, _Icon);
    line.Resize(_Button);
    line.Tint(_Button._Color);
    line.Place(_Position);
}

// m_rect is taken from m_picture, so the picture has to stay declared before it.
ButtonFace::ButtonFace(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_picture({params._Button, params._Position}, parent, renderer),
      m_icon(IconOf(params), parent, renderer),
      m_label(LabelOf(params), parent, renderer),
      m_rect(UI::ScaleRect(m_picture.rect(), params._ButtonScale)),
      m_textScale(params._TextScale) {
    const engine::Vec2 scale = UI::GetScale(params._Position._Scale);
    // Y grows downwards, so a positive lift becomes a negative shift.
    m_iconShift.y = m_labelShift.y = -std::nearbyint(params._Lift * scale.y);
    // Centres the pair as a whole. With an icon 31 wide, a label 81 wide and a gap of 5, the icon
    // moves 43 left and the label 18 right, so together they span 58.5 to either side of the
    // middle.
    if (params._Icon && !params._Text.empty()) {
        const float gap = ShorterSide(params._Button) * ICON_GAP * scale.x;
        m_iconShift.x = -std::nearbyint((m_label.rect().width + gap) / 2);
        m_labelShift.x = std::nearbyint((m_icon.rect().width + gap) / 2);
    }
    Draw(m_rect, m_rect);
}

void ButtonFace::setVisible(bool visible) {
    m_picture.setVisible(visible);
    m_icon.setVisible(visible);
    m_label.setVisible(visible);
}

void ButtonFace::Draw(const Rect& drawn, const Rect& resting) {
    // Without a picture the resting rectangle is empty, and the division below would be by zero.
    if (resting.width <= 0 || resting.height <= 0) return;
    const engine::Vec2 scale = drawn.size() / resting.size();
    m_picture.SetRect(drawn);

    // rect() is the size at creation, not the last one drawn, so repeated calls do not add up
    // their scaling.
    const engine::Vec2 iconSize = m_icon.rect().size() * scale;
    const engine::Vec2 iconCorner = drawn.center() + m_iconShift * scale - iconSize / 2.0F;
    m_icon.SetRect({iconCorner.x, iconCorner.y, iconSize.x, iconSize.y});

    m_label.SetRelativeRect(UI::MoveRect(drawn, m_labelShift.x * scale.x, m_labelShift.y * scale.y));
    m_label.SetScale(m_textScale * scale);
}

}  // namespace ui
