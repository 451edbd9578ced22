#pragma once

#include "ui/view.h"

/// A reusable block of controls with a size of its own, on its owner's layer. It has an `Init` of its own whose last
/// three arguments are the placement, the parent rectangle and the layer. Its controls stay until that layer goes.
class Widget : public ui::View {
public:
    /// In design pixels.
    int _Width = 0;
    int _Height = 0;
    AUTHORED_FIELDS_AFTER(ui::View, _Width, _Height)

    /// Empty before `Init`.
    virtual ui::Rect GetRect() const { return rect(); }

protected:
    /// Places the widget, creates its decoration and makes it the parent of all that follows. False without a layer.
    bool InitWidget(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};
