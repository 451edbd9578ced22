/*
 * Keeps a pool of dot images that grows but never shrinks: Show hides them all, then reuses or
 * adds as many as it needs.
 */
#include "menu/widgets/page_dots.h"

void PageDots::Show(const ui::RectHelper& screen, const Look& look, int count, int page, int inView) {
    // The same page returns early, so a changed count shows only after Clear.
    if (!look.dot || !look.highlighted || !screen.layer() || page < 0 || page == m_page || page > count - inView)
        return;
    Clear();
    m_page = page;

    const int step = look.dot._Width + look.gap;
    ui::InspectorPos pos = look.pos;
    // Three dots 20 wide with a gap of 10 take 3 * 30 - 10 = 80.
    pos._X = (ui::UI::DESIGN_WIDTH - count * step + look.gap) / 2;
    for (int i = 0; i < count; ++i, pos._X += step) {
        if (i == std::ssize(m_dots)) m_dots.push_back(screen.CreateImage(look.dot, pos));
        m_dots[i]->SetImage(i >= page && i < page + inView ? look.highlighted : look.dot);
        m_dots[i]->SetRect(ui::UI::CalcRelativeRect(pos, look.dot._Width, look.dot._Height, screen.rect()));
        m_dots[i]->setVisible(true);
    }
}

void PageDots::Clear() {
    m_page = -1;
    for (ui::Image* dot : m_dots) {
        if (dot) dot->setVisible(false);
    }
}
