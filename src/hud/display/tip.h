#pragma once

#include <string>

#include "ui/layer.h"

namespace hud {

/// A short message that slides in from the nearer side of the screen, stays a while and slides out again.
/// Its controls belong to the layer, which must outlive it.
class Tip {
public:
    enum class State { Show, Display, Hide, Invisible };

    struct InspectorParams {
        /// Where it rests on the screen. Everything else is laid out inside this.
        ui::Image::InspectorParams2 _Plate;
        ui::Image::InspectorParams2 _Image;
        ui::StaticText::InspectorParams _Caption;
        ui::Number::InspectorParams _Counter;
        /// The line for `SetText`. There is none unless some text is authored.
        ui::StaticText::InspectorParams _Text;
        float _AppearTime = 0;
        float _DisplayTime = 0;
        AUTHORED_FIELDS(_Plate, _Image, _Caption, _Counter, _Text, _AppearTime, _DisplayTime)
    };

    Tip(const InspectorParams& params, ui::Layer& layer);

    /// At rest, this starts its display time over.
    void Show();
    void Hide();
    void ManualUpdate(float dt);

    int value() const { return m_counterValue; }
    /// A value of 1 or less is not shown, unless after `ShowAnyValue`.
    void SetValue(int value);
    void ShowAnyValue() { m_showAnyValue = true; }
    void SetText(const std::string& text);
    void SetImage(const ui::Style_Image& picture) { m_image->SetImage(picture); }

    bool isHidden() const { return m_state == State::Invisible; }
    bool onHide() const { return m_state == State::Hide; }

private:
    void UpdateVisibility();
    void Slide(float by);

    engine::Ref<ui::Image> m_plate;
    engine::Ref<ui::Image> m_image;
    engine::Ref<ui::StaticText> m_caption;
    engine::Ref<ui::Number> m_counter;
    engine::Ref<ui::StaticText> m_uiText;
    glm::ivec2 m_counterPos;  // at rest
    int m_counterValue = 0;
    bool m_showAnyValue = false;

    State m_state = State::Invisible;
    float m_stateTime = 0;
    float m_appearTime;
    float m_displayTime;
    float m_pos = 0;  // 0 off the screen, 1 at rest
};

}  // namespace hud
