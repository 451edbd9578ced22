#pragma once

namespace engine {
class Camera;
}

namespace ui {

/// The four cameras that draw the render layers over the scene, one world unit to a pixel and centred on the origin.
/// They are made when first asked for and outlive scene loads.
class GuiCameras {
public:
    static constexpr int COUNT = 4;

    /// Null for an index that is no render layer.
    static engine::Camera* Get(int renderLayer);
};

}  // namespace ui
