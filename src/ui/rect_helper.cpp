/*
 * Forwards the creation of controls to a layer, with the rectangle as the area to place them in.
 * The richer overloads first pack their arguments into one parameter struct, or narrow the
 * rectangle with `Inside`, and then call a simpler overload. Those that take a value set it on the
 * control once the layer has made it.
 */
#include "ui/rect_helper.h"

#include "account/money.h"

namespace ui {

Ref<Image> RectHelper::CreateImage(const Image::InspectorParams2& params) const {
    return m_target ? m_target->CreateImage(params, m_area) : nullptr;
}

Ref<Image> RectHelper::CreateImage(const Style_Image& style, const InspectorRect& box) const {
    const glm::ivec2 size = box.rect.size();
    // The helper from `Inside` carries just a layer and a rectangle, so the scale and the order of
    // the box have to travel in the position.
    return Inside(box).CreateImage(style.Fitted(size.x, size.y),
                                   InspectorPos{0, 0, HAlign::Center_C, VAlign::Center_C, box._Scale, box._Order});
}

Ref<Image> RectHelper::CreateImage(engine::Texture* texture, const InspectorRect& box) const {
    // Tested before the sprite is built, because `Whole` is given the texture itself and not a
    // pointer.
    if (!texture) return nullptr;
    return Inside(box).CreateImage(
        {._Image = {engine::Sprite::Whole(*texture)}, ._Position = {._Order = box._Order}, ._Fill = true});
}

Ref<Image_Animated> RectHelper::CreateAnimatedImage(const Image_Animated::InspectorParams& params) const {
    return m_target ? m_target->CreateAnimatedImage(params, m_area) : nullptr;
}

// The references are dropped; create an image singly if it must be changed later.
void RectHelper::CreateImages(std::span<const Image::InspectorParams2> images) const {
    for (const Image::InspectorParams2& image : images) CreateImage(image);
}

void RectHelper::CreateImageGroups(std::span<const UI_ImageGroup> groups) const {
    for (const UI_ImageGroup& group : groups) CreateImageGroup(group);
}

Ref<StaticText> RectHelper::CreateText(const StaticText::InspectorParams& params) const {
    return m_target ? m_target->CreateText(params, m_area) : nullptr;
}

// `style` is a copy, so the caller can use one style for many texts. Whatever text it held is
// replaced.
Ref<StaticText> RectHelper::CreateText(std::string text, StaticText::InspectorParams style) const {
    style._Text = std::move(text);
    return CreateText(style);
}

// What isn't named here keeps the default of the parameter struct.
Ref<StaticText> RectHelper::CreateText(std::string text, FontStyle font, const InspectorPos& pos) const {
    return CreateText({._Text = std::move(text), ._Pos = pos, ._Font = font});
}

Ref<StaticText> RectHelper::CreateText(std::string text, const InspectorPos& pos) const {
    return CreateText(std::move(text), FontStyle::Default, pos);
}

void RectHelper::CreateTexts(std::span<const StaticText::InspectorParams> texts) const {
    for (const StaticText::InspectorParams& text : texts) CreateText(text);
}

Ref<Number> RectHelper::CreateNumber(int value, const Number::InspectorParams& params) const {
    // Without a layer there is no number to set, so it leaves before `setValue`.
    if (!m_target) return nullptr;
    const Ref<Number> number = m_target->CreateNumber(params, m_area);
    number->setValue(value);
    return number;
}

Ref<MoneyControl> RectHelper::CreateMoney(int value, const MoneyControl::InspectorParams& params) const {
    if (!m_target) return nullptr;
    const Ref<MoneyControl> money = m_target->CreateMoney(params, m_area);
    money->setValue(value);
    return money;
}

// With 5 coins and 300 cash it shows 5 coins; with no coins, 300 cash; with neither, a cash amount
// of 0. The type and the insufficient flag that the caller put in `params` are overwritten in this
// copy.
Ref<MoneyControl> RectHelper::CreateMoney(const ks::Money& money, bool insufficient,
                                          MoneyControl::InspectorParams params) const {
    using Type = MoneyControl::InspectorParams::Type;
    params._Type = money.coins() > 0 ? Type::Coins : Type::Cash;
    params._Insufficient = insufficient;
    return CreateMoney(params._Type == Type::Coins ? money.coins() : money.cash(), params);
}

Ref<TimeControl> RectHelper::CreateTimer(const TimeControl::InspectorParams& params) const {
    return m_target ? m_target->CreateTimer(params, m_area) : nullptr;
}

Ref<TimeControl> RectHelper::CreateTimer(ks::TimeSpan time, const TimeControl::InspectorParams& params) const {
    const Ref<TimeControl> timer = CreateTimer(params);
    // The other overload answers null without a layer, and that null is passed on.
    if (timer) timer->setTime(time);
    return timer;
}

Ref<Progress> RectHelper::CreateProgress(const Progress::InspectorParams& params) const {
    return m_target ? m_target->CreateProgress(params, m_area) : nullptr;
}

// The event is moved on to the layer together with the button; without a layer it is dropped.
// Tabs, check boxes and sliders below do the same.
Ref<TextButton> RectHelper::CreateButton(const TextButton::InspectorParams2& params, Event e) const {
    return m_target ? m_target->CreateButton(params, std::move(e), m_area) : nullptr;
}

Ref<Tab> RectHelper::CreateTab(const Tab::InspectorParams& params, Event e) const {
    return m_target ? m_target->CreateTab(params, std::move(e), m_area) : nullptr;
}

Ref<CheckBox> RectHelper::CreateCheckBox(const CheckBox::InspectorParams& params, Event e) const {
    return m_target ? m_target->CreateCheckBox(params, std::move(e), m_area) : nullptr;
}

Ref<Slider> RectHelper::CreateSlider(const Slider::InspectorParams& params, Event e) const {
    return m_target ? m_target->CreateSlider(params, std::move(e), m_area) : nullptr;
}

}  // namespace ui
