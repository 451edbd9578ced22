#pragma once

/// What the run's buttons, windows and dialogs ask of the HUD.
namespace hud::events {

inline constexpr const char* FIRST_AID_KIT = "firstAidKit";
inline constexpr const char* GRENADE = "grenade";
inline constexpr const char* USE_ITEM = "useItem";
inline constexpr const char* PAUSE = "pause";

// The restarts have been paid for when they arrive.
inline constexpr const char* RESUME = "resume";
inline constexpr const char* RESTART = "do_restart";
inline constexpr const char* GO_MAP = "go_map";
inline constexpr const char* DEFEAT_RESTART = "do_defeatRestart";
inline constexpr const char* DEFEAT_GO_MAP = "do_defeatGoMap";
inline constexpr const char* RESURRECT = "buy_item";  ///< Carries an `ItemToBuy`.

inline constexpr const char* ASK_SKIP_TUTORIAL = "skip_tutorial";
inline constexpr const char* SKIP_TUTORIAL = "do_skip_tutorial";
inline constexpr const char* CONTINUE_TUTORIAL = "tutorial_continue";
inline constexpr const char* EXIT_GAME = "exitGame_hud";
inline constexpr const char* CANCEL_DIALOG = "cancelDialog_hud";

}  // namespace hud::events
