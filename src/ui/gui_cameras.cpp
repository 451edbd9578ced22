/*
 * Makes one orthographic camera for each render layer on the first call to `Get`, under a root
 * object that survives scene loads, and afterwards hands them out by index.
 */
#include "ui/gui_cameras.h"

#include <array>

#include "core/layers.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace ui {
namespace {

constexpr float DEPTH_STEP = 10;  // leaves room for a showroom's camera between two render layers

std::array<engine::Ref<engine::Camera>, GuiCameras::COUNT> g_cameras;

engine::Camera& CreateCamera(int index, engine::GameObject& root) {
    engine::GameObject& object = engine::GameObject::Create("@camera" + std::to_string(index), &root.transform());
    object.setLayer(ks::Layers::gui(index));
    auto& camera = object.AddComponent<engine::Camera>();
    // Gives depths 10, 20, 30 and 40, so higher render layers draw later.
    camera._Depth = DEPTH_STEP * (index + 1);
    camera._CullingMask = engine::LayerMask::Of(object.layer());
    camera._Clear = engine::Camera::Clear::Nothing;
    camera._Orthographic = true;
    // Half the height: a 768 pixel screen gives 384. It is read once, when the camera is made.
    camera._OrthographicSize = engine::Device::screenHeight() * 0.5F;
    return camera;
}

}  // namespace

engine::Camera* GuiCameras::Get(int renderLayer) {
    // The first slot stands for the whole array, which is filled in one go.
    if (!g_cameras.front()) {
        engine::GameObject& root = engine::GameObject::Create("@renderer2dCameras");
        root.KeepAcrossScenes();
        for (int i = 0; i < COUNT; ++i) g_cameras[i] = &CreateCamera(i, root);
    }
    return renderLayer >= 0 && renderLayer < COUNT ? g_cameras[renderLayer].get() : nullptr;
}

}  // namespace ui
