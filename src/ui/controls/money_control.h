#pragma once

#include "ui/controls/image.h"
#include "ui/controls/number.h"

namespace ui {

/// An amount of cash or coins with its sign behind it, in one of the tuning resource's money styles.
class MoneyControl : public Number {
public:
    /// Authored as `["Coins", "Big", x, y, "anchor", order]`; both names are optional.
    struct InspectorParams {
        enum class Type { Cash, Coins };

        InspectorPos _Pos{._Order = TEXT_ORDER};
        Type _Type = Type::Cash;
        /// The look of a price that the player cannot pay.
        bool _Insufficient = false;
        ks::ui::MoneyStyles::Style _Style = ks::ui::MoneyStyles::Style::Default;
        AUTHORED_FIELDS(_Pos, _Type, _Insufficient, _Style)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    /// Empty when the tuning resource lacks that style.
    static ks::ui::MoneyStyle FindLook(const InspectorParams& params);

    MoneyControl(const ks::ui::MoneyStyle& look, const InspectorPos& pos, const Rect& parent, Renderer2D& renderer);

    /// Unlike a number, it shows a value that was set while it was hidden only when it is set again.
    void setVisible(bool visible) override;

private:
    float CalcLeft(int count) const override;
    void OnDigitsDrawn(float x) override;

    Image m_sign;
    float m_signPadding;
};

}  // namespace ui
