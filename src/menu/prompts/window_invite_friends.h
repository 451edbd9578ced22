#pragma once

#include "ui/window.h"

/// Four ways to invite friends. The first time the player comes back from one of them, it pays a reward: back from the
/// background, or from a platform card that closed.
class Window_InviteFriends : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::TextButton::InspectorParams2 _ButtonInviteFriendFacebook;
    ui::TextButton::InspectorParams2 _ButtonInviteFriendTwitter;
    ui::TextButton::InspectorParams2 _ButtonInviteFriendMail;
    // One of these two shows, placed on the screen and not in the window.
    ui::TextButton::InspectorParams2 _ButtonInviteFriendPlayGames;
    ui::TextButton::InspectorParams2 _ButtonGPlus;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonClose, _ButtonInviteFriendFacebook, _ButtonInviteFriendTwitter,
                          _ButtonInviteFriendMail, _ButtonInviteFriendPlayGames, _ButtonGPlus)

    void Init(const ui::Event& close, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void CloseWindow() override { FireEvent(m_closeEvent); }
    void OnApplicationPause(bool paused) override;

private:
    /// False for an event that is no invitation.
    static bool Invite(const std::string& eventName);
    void GiveReward();
    static void NoteReturn();

    ui::Event m_closeEvent;
    bool m_underCard = false;
};
