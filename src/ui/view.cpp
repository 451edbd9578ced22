/*
 * Tears views down and builds their authored decoration.
 */
#include "ui/view.h"

namespace ui {

void View::DestroyGui(View* view) {
    if (!view) return;
    // Comes first, while the object is still whole.
    view->ManualDestroy();
    engine::DestroyNow(&view->gameObject());
}

void View::CreateDecor() const {
    CreateImage(_Background);
    CreateImageGroups(_ImageGroups);
    CreateImages(_Images);
    CreateTexts(_Texts);
}

}  // namespace ui
