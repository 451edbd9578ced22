/*
 * Draws the connected player's picture and name, or a substitute text with a login button where
 * login is offered, and starts the login, keeping its status in m_facebookStatus.
 */
#include "menu/social/screen_with_portrait.h"

void Screen_WithPortrait::CreatePortrait(const ui::Event& login) const {
    const ks::Facebook::PlayerPtr me = ks::Facebook::connected() ? ks::Facebook::player() : nullptr;
    if (!me) {
        if (ks::Facebook::loginOffered()) CreateButton(_ButtonLoginFacebook, login);
        CreateText(_PlayerName);
    } else {
        // A player without a picture still gets the name.
        if (me->picture()) CreateImage(me->picture(), _PlayerPicture);
        CreateText(me->name().GetName(_MaxPlayerNameLength), _PlayerName);
    }
}

void Screen_WithPortrait::StartLogin() {
    DestroyDialog();
    CreateWaitWindow();
    m_facebookStatus = ks::Facebook::Login();
}
