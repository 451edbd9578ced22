#pragma once

#include <vector>

#include "ui/layer.h"

namespace hud {

/// The turning picture and the blinking title that show while the runner reloads.
class ReloadIndicator {
public:
    struct InspectorParams {
        std::vector<ui::Image::InspectorParams> _Reload;
        ui::Image::InspectorParams _ReloadTitle;
        float _ReloadFPS = 0;
        float _ReloadTitleFPS = 0;  ///< Appearing and vanishing each count as one.
        AUTHORED_FIELDS(_Reload, _ReloadTitle, _ReloadFPS, _ReloadTitleFPS)
    };

    ReloadIndicator(const InspectorParams& params, ui::Layer& layer);

    void ManualUpdate(bool reloading, float dt);

private:
    /// Counts periods, one a frame at most.
    struct Ticker {
        float period = 0;
        float time = 0;
        std::size_t ticks = 0;

        void Advance(float dt);
        void Restart() { *this = {period}; }
    };

    void Draw();

    std::vector<engine::Ref<ui::Image>> m_reload;
    engine::Ref<ui::Image> m_reloadTitle;
    Ticker m_frames;
    Ticker m_blinks;
    bool m_onReload = false;
};

}  // namespace hud
