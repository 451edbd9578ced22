#pragma once

#include "online/server/game_server.h"
#include "ui/window.h"

/// Makes the player choose between the game server's saved game and this device's. It cannot be closed: the main menu
/// removes it when it handles either choice, whose parameter is the request.
class Window_CloudSync : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonDownload;
    ui::TextButton::InspectorParams2 _ButtonUpload;
    ui::StaticText::InspectorParams _CloudRank;
    ui::StaticText::InspectorParams _CloudTime;
    ui::StaticText::InspectorParams _LocalRank;
    ui::StaticText::InspectorParams _LocalTime;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonDownload, _ButtonUpload, _CloudRank, _CloudTime, _LocalRank, _LocalTime)

    void Init(const ks::GameServer_Azure::RequestPtr& request, ui::LayerManager& layers);
};
