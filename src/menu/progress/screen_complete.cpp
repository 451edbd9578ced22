/*
 * Shows the player's model with a button to the map and one to share, whose event opens the
 * picture post screen with this screen as the way back.
 */
#include "menu/progress/screen_complete.h"

#include "menu/screen_params.h"

namespace {

constexpr const char* SHARE = "share_completeScreen";

}  // namespace

void Screen_Complete::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("complete_screen")) return;
    const engine::Ref<ui::Layer> playerLayer = CreateLayer("completePlayer_screen", ui::RenderLayer::Layer1);
    if (!playerLayer) return;
    m_player.Init(_PlayerSceneName);
    m_player.EnableManipulating(Inside(_PlayerRotatingRect).rect(), playerLayer);
    CreateDecor();
    CreateButton(_ButtonContinue, "screen_map");
    CreateWidget(_ShareButton, _ShareButtonPos, ui::Event(SHARE), 0);
}

void Screen_Complete::OnEvent(const ui::Event& e) {
    // The map button's event has no branch here, so the base class gets it.
    if (e.name() != SHARE) return Screen::OnEvent(e);
    // The share type and the return params are left at their defaults.
    FireEvent({"screen_picturePost", PicturePostParams{.message = _CompletePostText,
                                                       .widgets = PicturePostParams::Pages(_CompletePostWidgets),
                                                       .returnScreen = "screen_complete"}});
}

void Screen_Complete::ManualUpdate() {
    Screen::ManualUpdate();
    m_player.ManualUpdate();
}

void Screen_Complete::ManualDestroy() {
    // The loader was given a layer of this screen, so it goes before the base class ends the
    // screen.
    m_player.ManualDestroy();
    Screen::ManualDestroy();
}
