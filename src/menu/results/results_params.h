#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

class LevelDesc;

namespace ks {
class LevelStates;
class ShopItemBase;
}  // namespace ks

/// `Screen_Results::Params`, apart from the screen so that the level can ask for it.
/// Passed as a `shared_ptr`: the screen changes it, and gets it back after a visit to the shop or the picture post.
struct ResultsParams {
    /// The template of the level just played.
    engine::Ref<LevelDesc> level;
    std::shared_ptr<ks::LevelStates> levelStates;
    /// Cleared when the screen is first built, so that the win sound plays once.
    bool firstDisplay = true;
    /// Which backpack slots the player has opened; nothing until the backpack window is first shown.
    std::optional<std::vector<bool>> openSlots;
    /// What each backpack slot holds, by slot index; laid out when the backpack window is first shown and kept, so
    /// that a slot bought on one visit moves no box on the next.
    std::optional<std::vector<engine::Ref<ks::ShopItemBase>>> slotItems;
};
