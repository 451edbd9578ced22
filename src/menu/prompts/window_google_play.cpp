/*
 * Offers two platform screens and closes as soon as one has been asked for. Closing means firing
 * the event handed to Init, so the opener decides what follows; Init therefore stores that event
 * before it builds anything.
 */
#include "menu/prompts/window_google_play.h"

#include "core/app.h"
#include "online/games/social.h"

void Window_GooglePlay::Init(const ui::Event& close, ui::LayerManager& layers) {
    // Without a close event the window could never be closed.
    m_closeEvent = close;
    if (!close || !InitWindow(layers, "window_googlePlay", ui::RenderLayer::Layer3)) return;
    CreateCloseButton(_ButtonClose);
    CreateButton(_ButtonLeaderboards, "leaderboards_googlePlayWindow");
    CreateButton(_ButtonAchievements, "achievements_googlePlayWindow");
}

void Window_GooglePlay::OnEvent(const ui::Event& e) {
    if (e.name() == "leaderboards_googlePlayWindow") {
        App::social().ShowLeaderboardUI();
        CloseWindow();
    } else if (e.name() == "achievements_googlePlayWindow") {
        App::social().ShowAchievementsUI();
        CloseWindow();
    }
}
