#pragma once

#include <string_view>

namespace ks {

/// Pays a cash reward, once each, for following the studio, inviting friends and sharing a picture.
/// Setting a state that does not follow from the current one does nothing and answers false; setting Given pays and
/// saves.
class RewardManager {
public:
    enum class RewardState { None, WaitAction, ActionDone, Given };

    /// Reads the states from the store: at start-up and after a cloud load.
    static void Reset();

    static RewardState followTwitterState() { return m_followTwitterState; }
    static RewardState inviteState() { return m_inviteState; }
    static RewardState shareState() { return m_shareState; }

    static bool setFollowTwitterState(RewardState state);
    static bool setInviteState(RewardState state);
    static bool setShareState(RewardState state);

private:
    /// A stored value outside the enumeration reads as None.
    static RewardState Load(std::string_view name);
    static bool SetState(RewardState newState, RewardState& state, std::string_view name);

    static inline RewardState m_followTwitterState = RewardState::None;
    static inline RewardState m_inviteState = RewardState::None;
    static inline RewardState m_shareState = RewardState::None;
    static inline bool m_loaded = false;
};

}  // namespace ks
