#pragma once

#include "ui/controls/image.h"

namespace ui {

/// The prompt at a junction: a picture with a band of light sweeping across it. It takes no touches from its layer;
/// the run's interface asks `Pick` itself.
class TurnButton : public Control {
public:
    /// The pictures are drawn for a right turn, and mirrored for a left one.
    struct InspectorParams {
        Image::InspectorParams2 image;
        Style_Image wave;
        Style_Image activated;
        /// In screen pixels.
        float waveWidth = 0;
        /// In button widths a second.
        float waveFreq = 0;
        bool left = false;
        /// The hit area is the picture alone, without the room that a swipe needs.
        bool touchMode = false;
        AUTHORED_FIELDS(image, wave, activated, waveWidth, waveFreq, left, touchMode)
    };

    TurnButton(const InspectorParams& params, Renderer2D& renderer);

    bool Pick(int x, int y) const { return m_visible && m_touchRect.Contains({x, y}); }
    /// Also enables or disables it.
    void SetVisible(bool visible);
    void SetActivated();
    /// Back to the normal picture. The band returns only when the button is next shown.
    void Reset();
    /// Keeps the band moving while the game is paused.
    void UseRealTime() { m_realTime = true; }
    void ManualUpdate();

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    Rect rect() const override { return m_picture.rect(); }
    Rect touchRect() const override { return m_touchRect; }

private:
    void Show(const Style_Image& picture);
    void DrawWave();

    InspectorParams m_params;
    Image m_picture;
    Image m_wave;
    Rect m_touchRect;
    float m_wavePhase = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_realTime = false;
};

}  // namespace ui
