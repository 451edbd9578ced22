/*
 * Picks the background for the shape of the screen, turns it on small screens and adds the
 * indicator, all in the constructor.
 */
#include "core/loading/loading_startup.h"

namespace ks {

namespace {

const ui::Style_Image& BackgroundForScreen(const Loading_Startup::InspectorParams& param) {
    switch (::ui::UI::screenStyle()) {
        case ::ui::ScreenStyle::IPhone: return param._BackgroundIPhone;
        case ::ui::ScreenStyle::IPhone5: return param._BackgroundIPhone5;
        default: return param._BackgroundIPad;
    }
}

// Only the texture corners change, not the image's place: a `uv` from (0, 0) to (1, 1) gives (1,
// 0), (1, 1), (0, 1), (0, 0).
void TurnOnItsSide(::ui::Image& image, const engine::Rect& uv) {
    image.SetUV({uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}, {uv.x, uv.y});
}

}  // namespace

Loading_Startup::Loading_Startup(const InspectorParams& param) : Loading("@loading", ::ui::RenderLayer::Layer2) {
    const ui::Style_Image& background = BackgroundForScreen(param);
    // Leaving here also skips the indicator, which is not shown without a background.
    if (!background) return;

    ::ui::Image& image = *layer().CreateImage({background, param._BackgroundPos});
    // Without a texture there are no corners to turn.
    if (::ui::UI::smallScreen() && background._Sprite.texture) TurnOnItsSide(image, background.uv());
    AddProgress(param._LoadingProgress, param._LoadingPos);
    layer().ManualUpdate();
}

}  // namespace ks
