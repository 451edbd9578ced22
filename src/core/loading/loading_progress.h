#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/inspector_pos.h"
#include "ui/styles.h"

namespace ui {
class Image;
class Layer;
}  // namespace ui

namespace ks {

/// The indicator of loading screens and wait windows: two strips of frames, one above the other, that loop.
/// Its images belong to the layer.
class Loading_Progress {
public:
    struct InspectorParams {
        std::vector<ui::Style_Image> _Images;
        std::vector<ui::Style_Image> _Images2;
        int _Images2YShift = 0;  ///< Design pixels from the first strip to the second.
        float _FPS = 0;          ///< 1 when not positive.
        AUTHORED_FIELDS(_Images, _Images2, _Images2YShift, _FPS)
    };

    /// Only the first call counts.
    void Init(const InspectorParams& param, const ::ui::InspectorPos& pos, const engine::Rect& relative,
              ::ui::Layer& layer);
    /// Shows the next frame when it is due; after a stall it skips none.
    void ManualUpdate(float dt);

private:
    struct Strip {
        std::vector<engine::Ref<::ui::Image>> frames;
        std::size_t current = 0;

        void Show(std::size_t frame);
    };

    Strip m_images;
    Strip m_images2;
    float m_time = 0;
    float m_fps = 1;
    bool m_initialized = false;
};

}  // namespace ks

/// Makes an indicator a template that several screens can share.
class Inspector_LoadingProgress : public engine::Component {
public:
    ks::Loading_Progress::InspectorParams _LoadingProgress;
    AUTHORED_FIELDS(_LoadingProgress)
};
