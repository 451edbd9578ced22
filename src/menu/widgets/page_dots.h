#pragma once

#include <vector>

#include "ui/rect_helper.h"

/// A centred row of dots, one for each page or card of a strip, of which those in view are highlighted.
class PageDots {
public:
    struct Look {
        const ui::Style_Image& dot;
        const ui::Style_Image& highlighted;
        /// Gives the height of the row, and the anchor and the scale rule of its dots. The row is centred on the design
        /// width, so the anchor should count from the left edge.
        const ui::InspectorPos& pos;
        int gap;
    };

    /// Highlights `inView` dots from `page` on. Does nothing for a page that would reach past the end.
    void Show(const ui::RectHelper& screen, const Look& look, int count, int page, int inView = 1);
    /// For a strip that has been rebuilt.
    void Clear();

private:
    std::vector<engine::Ref<ui::Image>> m_dots;
    int m_page = -1;
};
