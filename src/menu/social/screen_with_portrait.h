#pragma once

#include "ui/screen.h"

/// A screen that shows who the player is on the social network, or offers to log in.
class Screen_WithPortrait : public ui::Screen {
public:
    ui::TextButton::InspectorParams2 _ButtonLoginFacebook;
    ui::InspectorRect _PlayerPicture;
    ui::StaticText::InspectorParams _PlayerName;  ///< Its own text stands in for the name until the login.
    int _MaxPlayerNameLength = 0;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonLoginFacebook, _PlayerPicture, _PlayerName, _MaxPlayerNameLength)

protected:
    void CreatePortrait(const ui::Event& login) const;
    /// The screen follows it up with `ProcessFacebookLogin`.
    void StartLogin();
};
