#pragma once

#include "menu/widgets/widget.h"

/// A list of players that scrolls behind the widget's rectangle and fades out at its ends. It needs a layer to itself,
/// with the fading shader. What a row holds is placed inside that row.
class Widget_Table : public Widget {
public:
    static constexpr int MAX_ROWS = 100;

    // In design pixels.
    int _RowDistance = 0;
    int _FadeHeight = 0;
    int _MaxPlayerNameLength = 0;
    std::vector<ui::Image::InspectorParams2> _RowImages;  ///< Behind every row.
    AUTHORED_FIELDS_AFTER(Widget, _RowDistance, _FadeHeight, _MaxPlayerNameLength, _RowImages)

    /// The window on the screen.
    ui::Rect GetRect() const override { return m_visibleRect; }

protected:
    /// False without a layer. The rows are as far apart as `_RowDistance` is tall under `rowPicture`'s scale rule,
    /// the placement's ruling only the widget's rectangle and its fading.
    bool InitTable(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer,
                   const ui::InspectorRect& rowPicture);
    ui::RectHelper Row(int index) const;
    /// Once the rows are built.
    void EnableScrolling(int rowCount, int topRow = 0) const;

private:
    ui::Rect m_visibleRect;
    float m_rowScale = 1;
    float m_fadeScale = 1;
};
