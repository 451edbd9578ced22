#pragma once

#include "online/server/game_server.h"

/// `Screen_MainMenu::Params`, apart from the screen so that every screen can lead there without its header.
struct MainMenuParams {
    bool showCloudSynkWindow = false;
    /// The server's answer whose saved game is offered.
    ks::GameServer_Azure::RequestPtr request;
};
