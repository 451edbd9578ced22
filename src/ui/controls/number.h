#pragma once

#include "ui/controls/control.h"
#include "ui/controls/quad_list.h"
#include "ui/styles.h"

namespace ui {

/// A count drawn from a digit strip, whose equal cells keep it from jittering. Negative values show as 0.
class Number : public ControlBase {
public:
    /// Authored as `[digits, x, y, height, "anchor", order, "#tint"]`.
    struct InspectorParams {
        InspectorPos _Pos{._Order = TEXT_ORDER};
        Style_Number _Style;
        AUTHORED_FIELDS(_Pos, _Style)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    Number(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    /// While it is hidden the value waits.
    void setValue(int value);
    /// The anchor, in its layer's pixels.
    glm::ivec2 GetPos() const { return m_anchor; }
    void SetPos(int x, int y);

    void setVisible(bool visible) override;
    Rect rect() const override { return m_rect; }
    std::string shownText() const override;

protected:
    /// Where the first of `count` digits starts.
    virtual float CalcLeft(int count) const;
    /// Draws what follows the last digit, which ends at `x`.
    virtual void OnDigitsDrawn(float /*x*/) {}
    void Redraw();

    QuadList m_quads;
    HAlign m_hAlign;
    engine::Vec2 m_anchor;
    engine::Vec2 m_digitSize;

private:
    void Refresh();

    Style_Number m_style;
    Rect m_rect;
    int m_newValue = 0;
    int m_value = 0;
    bool m_reset = false;
};

}  // namespace ui
