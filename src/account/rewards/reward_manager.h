#pragma once

#include <string_view>

namespace ks {

/// Pays a cash reward, once each, for following the studio, inviting friends and sharing a picture.
/// Setting a state that does not follow from the current one does nothing; setting Given pays and saves.
class RewardManager {
public:
    enum class RewardState { None, WaitAction, ActionDone, Given };

    /// Reads the states from the store: at start-up and after a cloud load.
    static void Reset();

    static RewardState followTwitterState() { return m_followTwitterState; }
    static RewardState inviteState() { return m_inviteState; }
    static RewardState shareState() { return m_shareState; }

    static void setFollowTwitterState(RewardState state);
    static void setInviteState(RewardState state);
    static void setShareState(RewardState state);

private:
    static RewardState Load(std::string_view name);
    static void SetState(RewardState newState, RewardState& state, std::string_view name);

    static inline RewardState m_followTwitterState = RewardState::None;
    static inline RewardState m_inviteState = RewardState::None;
    static inline RewardState m_shareState = RewardState::None;
    static inline bool m_loaded = false;
};

}  // namespace ks
