#pragma once

#include <string>

#include "core/time/date_time.h"

namespace engine {
class GameObject;
}

namespace ks {
class Account;
class GlobalParams;
class PlayerPreferences;
class Social;
namespace stat {
class IStatisticsSystem;
}
}  // namespace ks

/// Owns the services that live as long as the application, and the frame clocks. `App` drives it; game code reaches
/// it as `ksi::App`. A cloud load replaces the profile and the clock, so keep no reference to them across frames.
class KS_APP {
public:
    struct InitData {
        std::string bundleVersion = "none";
        bool lowQuality = false;
    };

    static const std::string& deviceID();
    static const std::string& deviceName();
    static const std::string& deviceModel();
    static const std::string& bundleVersion();

    static ks::PlayerPreferences& prefs();
    static ks::Social& social();
    /// The profile and the tuning resource exist from `InitializeCore` on; asking earlier stops the program.
    static ks::Account& account();
    static ks::GlobalParams& globalParams();
    static bool hasAccount();
    static bool hasGlobalParams();
    /// Puts a new player's profile in place of the present one, as it would be without a save; saves nothing.
    static void Account_ResetToInitial();

    /// Game time, in seconds, stands still while the game is paused.
    static float gameDeltaTime();
    static float gameTime();
    /// Real time always runs; the first step after a resume includes the time away.
    static float realDeltaTime();
    static float realTime();
    /// The player's real time: real time that stands still while a platform card covers the game, and leaves out
    /// the time away. Every clock of a run that counts real time against the player (an offer that runs out, a
    /// slow-down, a flight of the camera) steps by it, so that it goes on after a card where it was. The clocks on
    /// the wall (energy, upgrades, the daily count-down, tournaments) do not.
    static float playerDeltaTime();
    /// Scaled seconds since the scene was loaded.
    static float levelTime();
    static bool gamePaused();
    static void PauseGame(bool pause);

    /// The device's UTC time, corrected by the time server's offset.
    static ks::DateTime timeUTC();
    static bool hasServerTime();
    /// The time server is being asked; the menu and the run wait meanwhile.
    static bool onTimeSynk();

    /// Plays one of the run's tracks, never the last one again unless it is the only one.
    static void PlayGameMusic(float crossfadeTime);
    static void FadeMusic(float fadeTime);
    static void StopMusic();

    /// The receiver must outlive the statistics hub's use of it.
    static void Stat_AddSystem(ks::stat::IStatisticsSystem& statSystem);
    static void Stat_SendCheckedInstall();
    static void AuthenticateSocial();
    static void CollectGarbage();

    // For `App`.
    static void InitializeCore(const InitData& data);
    static void OnBeginFrame();
    static void OnEndFrame();
    static void OnApplicationPause(bool pause);
    static void OnApplicationQuit();
    /// Takes over a saved store from the game server. False, with nothing changed, when the text is unreadable.
    static bool Reload(const std::string& data);
    /// Switches off the scene's root of sector templates, weeds out its unfit children and answers it; null if none.
    static engine::GameObject* PrepareSectorPrefabs();
};
