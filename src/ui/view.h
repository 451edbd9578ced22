#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/game_object.h"
#include "ui/rect_helper.h"

namespace ui {

/// What a pointer or a `Ref` points at.
template <class Pointer>
using Pointee = std::remove_cvref_t<decltype(*std::declval<Pointer>())>;

/// What screens, windows and widgets share: each is a copy of a template that builds controls in its rectangle, is
/// driven by its owner, and has authored decoration that needs no code.
class View : public engine::Component, public RectHelper {
public:
    Image::InspectorParams2 _Background;
    std::vector<UI_ImageGroup> _ImageGroups;
    std::vector<Image::InspectorParams2> _Images;
    std::vector<StaticText::InspectorParams> _Texts;
    AUTHORED_FIELDS(_Background, _ImageGroups, _Images, _Texts)

    virtual void ManualUpdate() {}
    /// Runs again when the object is destroyed, so it must be harmless to repeat.
    virtual void ManualDestroy() {}
    void OnDestroy() final { ManualDestroy(); }

    /// Tears a view down and destroys its object. Null is ignored.
    static void DestroyGui(View* view);

    /// A copy of the template as a child of this view, with which it goes. Null without a template.
    template <class Source, class T = Pointee<Source>>
    Ref<T> InstantiateGui(const Source& source) const {
        if (!source) return nullptr;
        T& copy = engine::Instantiate(*source);
        copy.transform().SetParent(&transform());
        return &copy;
    }

    /// Copies a widget's template and calls its `Init` with `data`, `pos` and this view's rectangle and layer.
    template <class Source, class T = Pointee<Source>, class... Data>
    Ref<T> CreateWidget(const Source& source, const InspectorPos& pos, Data&&... data) const {
        return CreateWidgetIn(rect(), source, pos, std::forward<Data>(data)...);
    }
    /// The same, placed inside `parent` in place of this view's rectangle.
    template <class Source, class T = Pointee<Source>, class... Data>
    Ref<T> CreateWidgetIn(const Rect& parent, const Source& source, const InspectorPos& pos, Data&&... data) const {
        const Ref<T> widget = layer() ? InstantiateGui(source) : nullptr;
        if (widget) widget->Init(std::forward<Data>(data)..., pos, parent, layer());
        return widget;
    }

protected:
    /// Creates the four authored fields above, in that order.
    void CreateDecor() const;
};

}  // namespace ui
