#pragma once

#include "ui/window.h"

/// The main menu's invitation to log in to the social network. The main menu answers both of its events.
class Window_LoginToFacebook : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonLogin;
    ui::TextButton::InspectorParams2 _ButtonClose;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonLogin, _ButtonClose)

    void Init(ui::LayerManager& layers) {
        if (!InitWindow(layers, "loginToFacebook_window")) return;
        CreateButton(_ButtonLogin, "login_loginToFacebookWindow");
        CreateCloseButton(_ButtonClose);
    }
    void CloseWindow() override { FireEvent("close_loginToFacebookWindow"); }
};
