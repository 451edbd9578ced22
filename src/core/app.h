#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/ksi_app.h"
#include "menu/menu_screen.h"

class LevelDesc;

namespace ks {
class EnemyManager;
class LevelStates;
class Opponents;
class Scores;
}  // namespace ks

/// The spine of the game: start-up, the order of a frame, and the states that decide which scene and driver are active.
/// Scene requests only record what is wanted. A state changes at the end of a frame, so a whole frame sees one state.
class App : public ksi::App {
public:
    enum class State {
        Initial,
        WaitForStartup,
        CoreInitialized,
        ShowBrashmoorLogo,
        DisplayBrashmoorLogo,
        StartGame,
        Intro,
        Menu,
        LoadGameLevel,
        LoadSectorPrefabs,
        Game,
        SceneLoading_Cleanup,
        SceneLoading_Scene,
        Invalid,
    };

    /// How many frames a new scene runs under its loading screen.
    static constexpr int LOADING_SKIP_FRAMES = 4;
    /// How many seconds the logo stays after the services have started.
    static constexpr float LOGO_SHOW_TIME = 3;
    static constexpr bool DEV_BUILD = false;
    static constexpr const char* SERVER_API_NAME = "kestrow1";

    static State state();
    static bool initialized() { return state() != State::Initial; }
    /// The services have started. Until then the menu and the intro are refused, since they need the profile.
    static bool coreInitialized();
    static bool onMenu() { return state() == State::Menu; }
    static constexpr bool devBuild() { return DEV_BUILD; }
    static constexpr bool CheckQuality() { return false; }

    /// True for the one frame in which the back key went down.
    static bool backButtonPressed();
    /// The real step for wait timers, capped so that a long stall does not run them out.
    static float waitDeltaTime();
    /// Some online service has answered since the start.
    static bool hasInternetConnection();
    static void OnServiceAnswered();

    /// A cloud load replaces both; keep no reference across frames.
    static ks::Scores& scores();
    static ks::Opponents& opponents();
    /// The cloud load: takes over the game server's saved store. False, with nothing changed, if it is unreadable.
    static bool Reload(const std::string& data);
    static void DoCollectGarbage() { CollectGarbage(); }

    /// In the menu this only switches the screen. `param` is the screen's parameter object, or empty.
    static void LoadMainMenu(MenuScreen screen, std::any param, bool showLoading);
    static void StartIntro(bool showLoading);
    /// Accepted in the menu and the intro.
    static void StartGameLevel(LevelDesc* level);
    static void StartTutorial(bool showLoading);
    static void RestartCurrentGameLevel();

    // The run, from just before its level's `Init` to just after its `ManualDestroy`; null at any other time.
    static LevelDesc* currentLevel();
    static LevelDesc* currentLevelPrefab();
    /// Shared, since the results screen keeps it after the run. A restart makes a new one.
    static const std::shared_ptr<ks::LevelStates>& LStates();
    static ks::EnemyManager* enemies();
    static engine::GameObject* sectorPrefabsObject();

    // The main menu's badges.
    static int unreadNewsCount();
    static int unreadFacebookCount();
    static void ResetUnreadNews();
    static void ResetUnreadFacebook();

    /// Starts the services, once, in the frame in which the logo is uncovered; in any other state it does nothing.
    static void InitializeCore();
    /// The same services for a program that runs the game without its scenes, such as a test. The application stays
    /// in its first state, in which scene requests are refused.
    static void InitializeCoreWithoutScenes();

    // For `Startup` and `Main`.
    static void Start();
    static void OnBeginFrame();
    static void OnEndFrame();
    static void OnLevelWasLoaded();
    static void OnApplicationPause(bool pause);
    static void OnApplicationQuit();
};
