#pragma once

#include <span>
#include <string>

#include "ui/layer.h"

namespace ks {
class Money;
}

namespace ui {

/// A rectangle on a layer, and every way to create a control inside it. Screens, windows and widgets are one; make
/// another for a second layer or for a part of the first. Without a layer, each call creates nothing and answers null.
class RectHelper {
public:
    RectHelper() = default;
    explicit RectHelper(Layer* layer, const Rect& rect = UI::screenRect()) : m_target(layer), m_area(rect) {}

    Ref<Layer> layer() const { return m_target; }
    const Rect& rect() const { return m_area; }

    /// A part of this rectangle, on the same layer.
    RectHelper Inside(const InspectorRect& part) const { return At(UI::CalcRelativeRect(part, m_area)); }
    /// Another rectangle on the same layer, such as a button's.
    RectHelper At(const Rect& rect) const { return RectHelper(m_target, rect); }
    /// The same rectangle on another layer.
    RectHelper On(Layer* layer) const { return RectHelper(layer, m_area); }
    /// For a layer that is itself moved to the rectangle's place.
    void MoveToOrigin() { m_area.x = m_area.y = 0; }

    Ref<Image> CreateImage(const Image::InspectorParams2& params) const;
    Ref<Image> CreateImage(const Style_Image& style, const InspectorPos& pos) const {
        return CreateImage({style, pos});
    }
    /// As large as fits the box without distortion, and centred in it.
    Ref<Image> CreateImage(const Style_Image& style, const InspectorRect& box) const;
    /// Stretches a texture made at run time, such as a portrait, over the box.
    Ref<Image> CreateImage(engine::Texture* texture, const InspectorRect& box) const;
    Ref<Image_Animated> CreateAnimatedImage(const Image_Animated::InspectorParams& params) const;
    void CreateImages(std::span<const Image::InspectorParams2> images) const;
    void CreateImageGroup(const UI_ImageGroup& group) const { CreateImages(group._Images); }
    void CreateImageGroups(std::span<const UI_ImageGroup> groups) const;

    Ref<StaticText> CreateText(const StaticText::InspectorParams& params) const;
    /// Another text in the place and the look of `style`.
    Ref<StaticText> CreateText(std::string text, StaticText::InspectorParams style) const;
    Ref<StaticText> CreateText(std::string text, FontStyle font, const InspectorPos& pos) const;
    Ref<StaticText> CreateText(std::string text, const InspectorPos& pos) const;
    void CreateTexts(std::span<const StaticText::InspectorParams> texts) const;

    Ref<Number> CreateNumber(int value, const Number::InspectorParams& params) const;
    Ref<MoneyControl> CreateMoney(int value, const MoneyControl::InspectorParams& params) const;
    /// Shows the coins if there are any, else the cash, in the place and the style of `params`.
    Ref<MoneyControl> CreateMoney(const ks::Money& money, bool insufficient,
                                  MoneyControl::InspectorParams params) const;
    Ref<TimeControl> CreateTimer(const TimeControl::InspectorParams& params) const;
    Ref<TimeControl> CreateTimer(ks::TimeSpan time, const TimeControl::InspectorParams& params) const;
    Ref<Progress> CreateProgress(const Progress::InspectorParams& params) const;

    Ref<TextButton> CreateButton(const TextButton::InspectorParams2& params, Event e) const;
    Ref<Tab> CreateTab(const Tab::InspectorParams& params, Event e) const;
    Ref<CheckBox> CreateCheckBox(const CheckBox::InspectorParams& params, Event e) const;
    Ref<Slider> CreateSlider(const Slider::InspectorParams& params, Event e) const;

protected:
    void SetArea(Layer* layer, const Rect& rect) { *this = RectHelper(layer, rect); }

private:
    Ref<Layer> m_target;
    Rect m_area;
};

}  // namespace ui
