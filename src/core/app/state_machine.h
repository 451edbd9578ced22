#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/app.h"
#include "core/app/game_data.h"
#include "core/loading/loading_screens.h"

class KS_Menu;

namespace ks {

/// The application's states: the logo, the switches between scenes, and who is driven in each frame.
/// Requests are only recorded, the last of a frame winning; `EndFrame` carries that one out. `App` owns the only one.
class AppStateMachine {
public:
    using State = App::State;

    State state() const { return m_state; }
    /// Null outside a run.
    GameData* gameData() { return m_gameData ? &*m_gameData : nullptr; }
    LoadingScreens& loadingScreens() { return m_screens; }

    void SetState(State state);
    void LoadMainMenu(MenuScreen screen, std::any param, bool showLoading);
    void StartIntro(bool showLoading);
    void StartGameLevel(LevelDesc* level);
    void StartTutorial(bool showLoading);

    /// First thing in a frame, before the clocks: the first frame in a new state is its frame 1.
    void BeginFrame() { ++m_stateFrameNumber; }
    /// The current state's work.
    void Update();
    void EndFrame();
    void OnSceneLoaded();

private:
    struct StateParams {
        /// What the engine last reported loaded during this state.
        std::string loadedScene;

        // Level templates, which live for good: the one asked for and the one on its way.
        LevelDesc* loadGameLevel = nullptr;
        LevelDesc* loadingGameLevel = nullptr;
        bool showLevelLoading = false;
        std::string sectorPrefabsScene;

        engine::Ref<KS_Menu> menu;
        MenuScreen menuScreen = MenuScreen::Main;
        std::any menuParam;

        std::string loadScene;
        State stateOnSceneLoad = State::Invalid;
        SceneLoadingType sceneLoading = SceneLoadingType::NoLoading;
    };

    /// The menu and the intro need the profile, which exists once the core is initialised.
    bool AcceptsSceneRequest(const std::string& sceneName) const;
    void LoadScene(std::string sceneName, State stateOnLoad, bool showLoading);
    void DoSetState(State state);
    void Enter(State state);
    void Leave(State state);
    bool skipFramesPassed() const { return m_stateFrameNumber > App::LOADING_SKIP_FRAMES; }

    void ShowLogo();
    void UncoverLogo();
    void CoverLogo();
    void StartFirstScene();

    void EnterMenu();
    void UpdateMenu();
    void LeaveMenu();

    void EnterLoadGameLevel();
    void ChooseSectorScene();
    void EnterGame();
    void UpdateGame();

    State m_state = State::Initial;
    State m_newState = State::Initial;
    StateParams m_stateParams;
    int m_stateFrameNumber = 0;
    float m_stateStartTime = 0;
    LoadingScreens m_screens;
    std::optional<GameData> m_gameData;
    bool m_sosialAuthenticated = false;
};

}  // namespace ks
