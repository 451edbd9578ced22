/*
 * Keeps the states of the social rewards in memory and in the preferences, and pays cash when one
 * becomes Given. Reset loads the states and must come first; the setters then share SetState,
 * which checks the step, stores it and saves.
 */
#include "account/rewards/reward_manager.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "core/ksi_app.h"

namespace ks {
namespace {

using RewardState = RewardManager::RewardState;

constexpr auto SECTION = "rewards";
constexpr auto FOLLOW_TWITTER = "followTwitter";
constexpr auto INVITE = "invite";
constexpr auto SHARE = "share";

// The bare name is the key of the older flag, so the state needs its own: "invite" beside
// "inviteState".
std::string StateKey(std::string_view name) { return std::string(name) + "State"; }

// WaitAction and ActionDone each follow only the state just before, but Given may follow any state
// except itself. No step leads back to None or out of Given, which keeps the payment to one.
bool MayFollow(RewardState next, RewardState current) {
    switch (next) {
        case RewardState::WaitAction: return current == RewardState::None;
        case RewardState::ActionDone: return current == RewardState::WaitAction;
        case RewardState::Given: return current != RewardState::Given;
        default: return false;
    }
}

}  // namespace

void RewardManager::Reset() {
    m_followTwitterState = Load(FOLLOW_TWITTER);
    m_inviteState = Load(INVITE);
    m_shareState = Load(SHARE);
    m_loaded = true;
}

bool RewardManager::setFollowTwitterState(RewardState state) {
    return SetState(state, m_followTwitterState, FOLLOW_TWITTER);
}
bool RewardManager::setInviteState(RewardState state) { return SetState(state, m_inviteState, INVITE); }
bool RewardManager::setShareState(RewardState state) { return SetState(state, m_shareState, SHARE); }

RewardState RewardManager::Load(std::string_view name) {
    const auto prefs = PlayerPreferences::GetPrefs(SECTION);
    if (prefs.GetBool(name)) return RewardState::Given;  // as older profiles kept it
    const int stored = prefs.GetInt(StateKey(name));
    const bool known = stored >= static_cast<int>(RewardState::None) && stored <= static_cast<int>(RewardState::Given);
    return known ? static_cast<RewardState>(stored) : RewardState::None;
}

bool RewardManager::SetState(RewardState newState, RewardState& state, std::string_view name) {
    // Until Reset has run, the states are mere defaults, and a change could pay again for a reward
    // already stored as Given.
    if (!m_loaded || !MayFollow(newState, state)) return false;

    state = newState;
    PlayerPreferences::GetPrefs(SECTION).SetInt(static_cast<int>(state), StateKey(name));
    if (state == RewardState::Given) {
        // One flush takes both the cash and the mark that it was paid.
        ksi::App::account().AddMoney({GlobalParams::SOCIAL_REWARD_CASH, 0});
        ksi::App::account().Save();
    } else {
        ksi::App::prefs().Save();
    }
    return true;
}

}  // namespace ks
