#include "menu/prompts/window_invite_friends.h"

#include "account/rewards/reward_manager.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/url.h"
#include "online/games/social.h"
#include "online/social/facebook.h"
#include "platform/system_card.h"

using ks::RewardManager;
using RewardState = RewardManager::RewardState;

void Window_InviteFriends::Init(const ui::Event& close, ui::LayerManager& layers) {
    // Without a close event the window could never be closed.
    m_closeEvent = close;
    if (!close || !InitWindow(layers, "window_inviteFriends", ui::RenderLayer::Layer3)) return;
    CreateCloseButton(_ButtonClose);
    // A service the device lacks could only fail, and then the window would wait for a return that never comes.
    if (ks::Facebook::setUp()) CreateButton(_ButtonInviteFriendFacebook, "inviteFacebook_inviteFriendsWindow");
    CreateButton(_ButtonInviteFriendTwitter, "inviteTwitter_inviteFriendsWindow");
    if (App::social().authenticated()) {
        At(ui::UI::screenRect()).CreateButton(_ButtonInviteFriendPlayGames, "inviteGameCenter_inviteFriendsWindow");
    } else if (App::social().supported()) {
        At(ui::UI::screenRect()).CreateButton(_ButtonGPlus, "signGooglePlus_inviteFriendsWindow");
    }
    CreateButton(_ButtonInviteFriendMail, "inviteMail_inviteFriendsWindow");
}

void Window_InviteFriends::OnEvent(const ui::Event& e) {
    if (Invite(e.name())) return GiveReward();
    if (e.name() == "signGooglePlus_inviteFriendsWindow") return App::social().Authenticate();
    if (e.name() == "rewardGiven_intiteFriendsWindow") CloseWindow();
}

void Window_InviteFriends::ManualUpdate() {
    Window::ManualUpdate();
    // The platform's screen that an invitation opened may be a card over the game: its closing is the return.
    const bool card = platform::SystemCard::shown();
    if (std::exchange(m_underCard, card) && !card) NoteReturn();
    if (anyWindowPresent() || RewardManager::inviteState() != RewardState::ActionDone) return;
    RewardManager::setInviteState(RewardState::Given);
    if (RewardManager::inviteState() == RewardState::Given) CreateRewardCashDialog("rewardGiven_intiteFriendsWindow");
}

void Window_InviteFriends::OnApplicationPause(bool paused) {
    if (!paused) NoteReturn();
}

void Window_InviteFriends::NoteReturn() {
    if (RewardManager::inviteState() == RewardState::WaitAction) RewardManager::setInviteState(RewardState::ActionDone);
}

bool Window_InviteFriends::Invite(const std::string& eventName) {
    if (eventName == "inviteFacebook_inviteFriendsWindow") {
        ks::Facebook::InviteFriends();
    } else if (eventName == "inviteTwitter_inviteFriendsWindow") {
        bmor::Url::Open(ks::Constants::brashmoor_TwitterUrl());
    } else if (eventName == "inviteGameCenter_inviteFriendsWindow") {
        App::social().ShowLeaderboardUI();
    } else if (eventName == "inviteMail_inviteFriendsWindow") {
        bmor::Url::Open(ks::Constants::inviteFriends_emailURL());
    } else {
        return false;
    }
    return true;
}

/// The window stays open only while the player's return is still worth something.
void Window_InviteFriends::GiveReward() {
    RewardManager::setInviteState(RewardState::WaitAction);
    if (RewardManager::inviteState() != RewardState::WaitAction) CloseWindow();
}
