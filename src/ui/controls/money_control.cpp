/*
 * Shows an amount of money as digits followed by a currency sign. FindLook picks the digits and
 * sign from the global parameters, and the look is then given to the constructor. CalcLeft leaves
 * room for the sign when it aligns the digits, and OnDigitsDrawn puts the sign in its place.
 */
#include "ui/controls/money_control.h"

#include <algorithm>
#include <cmath>

#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"
#include "ui/shorthand.h"

namespace ui {
namespace {

constexpr int MAX_ALIGNED_DIGITS = 8;  // further ones stick out to the left

}  // namespace

void MoneyControl::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 2, 0);
    // The two results must add up to the number of heads, so a name that fits neither a currency
    // nor a style is reported.
    value.Expect(line.ReadNamedHead(_Type) + line.ReadNamedHead(_Style) == line.headCount(),
                 "a currency or a money style");
    line.Place(_Pos);
}

ks::ui::MoneyStyle MoneyControl::FindLook(const InspectorParams& params) {
    if (!ksi::App::hasGlobalParams()) return {};
    const auto& styles = ksi::App::globalParams()._MoneyStyles;
    const auto found = std::ranges::find(styles, params._Style, &ks::ui::MoneyStyles::_Style);
    if (found == styles.end()) return {};
    if (params._Type == InspectorParams::Type::Coins)
        return params._Insufficient ? found->_InsufficientCoins : found->_Coins;
    return params._Insufficient ? found->_InsufficientCash : found->_Cash;
}

MoneyControl::MoneyControl(const ks::ui::MoneyStyle& look, const InspectorPos& pos, const Rect& parent,
                           Renderer2D& renderer)
    : Number({pos, look._NumbersStyle}, parent, renderer),
      m_sign({look._NumbersStyle ? look._Sign : Style_Image(), pos}, parent, renderer),
      m_signPadding(std::nearbyint(UI::GetScaleH(pos._Scale) * look._SignPadding)) {
    // While the base class is being constructed, virtual calls do not reach the overrides below,
    // so the sign is placed by drawing again here.
    Redraw();
}

void MoneyControl::setVisible(bool visible) {
    m_quads.setVisible(visible);
    m_sign.setVisible(visible);
}

float MoneyControl::CalcLeft(int count) const {
    const int aligned = std::min(count, MAX_ALIGNED_DIGITS);
    const float width = m_digitSize.x * aligned + m_signPadding + m_sign.rect().width;
    // With 10 digits of 20 pixels each, 8 are aligned and the start moves 40 further left.
    // Right-aligned, the sign therefore still ends at the anchor.
    const float anchor = m_anchor.x - m_digitSize.x * (count - aligned);
    switch (m_hAlign) {
        case HAlign::Left:
        case HAlign::Center_L: return anchor;
        case HAlign::Center_C:
        case HAlign::Left_C:
        case HAlign::Right_C: return anchor - std::nearbyint(width / 2);
        default: return anchor - width;
    }
}

void MoneyControl::OnDigitsDrawn(float x) {
    const engine::Vec2 size = m_sign.rect().size();
    // Centred on the height of the digits: a sign 30 high beside digits 40 high sits 5 lower than
    // their top.
    m_sign.SetRect({x + m_signPadding, m_anchor.y + std::nearbyint((m_digitSize.y - size.y) / 2), size.x, size.y});
}

}  // namespace ui
