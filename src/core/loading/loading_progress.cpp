/*
 * Animates two strips of images by keeping one image of each visible. Both strips step on the same
 * clock, but each wraps at its own length.
 */
#include "core/loading/loading_progress.h"

#include <cmath>
#include <utility>

#include "ui/layer.h"

namespace ks {

void Loading_Progress::Init(const InspectorParams& param, const ::ui::InspectorPos& pos, const engine::Rect& relative,
                            ::ui::Layer& layer) {
    if (std::exchange(m_initialized, true)) return;
    m_fps = param._FPS > 0 ? param._FPS : 1;

    const auto create = [&](Strip& strip, const std::vector<ui::Style_Image>& styles, const ::ui::InspectorPos& at) {
        for (const ui::Style_Image& style : styles) strip.frames.push_back(layer.CreateImage({style, at}, relative));
        strip.Show(0);
    };
    create(m_images, param._Images, pos);
    create(m_images2, param._Images2, pos.Moved(0, param._Images2YShift));
    layer.ManualUpdate();
}

void Loading_Progress::ManualUpdate(float dt) {
    m_time += dt;
    const float framesDue = std::floor(m_time * m_fps);
    if (framesDue < 1) return;
    m_images.Show(m_images.current + 1);
    m_images2.Show(m_images2.current + 1);
    // Every due frame is paid for though only one is shown: at 10 frames a second, 0.35 s makes
    // three due, shows one and keeps 0.05 s.
    m_time -= framesDue / m_fps;
}

void Loading_Progress::Strip::Show(std::size_t frame) {
    // Stepping past the last frame starts again at 0, where an empty strip stays.
    current = frame < frames.size() ? frame : 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i]) frames[i]->setVisible(i == current);
    }
}

}  // namespace ks
