/*
 * Takes the game from the logo to the menu, the intro and the runs. Requests and `Update` only
 * record a wanted state or level, and `EndFrame` makes the switch by leaving the old state and
 * entering the new one. The menu and the intro are reached through SceneLoading_Cleanup, which
 * loads the empty scene, and SceneLoading_Scene; a run through LoadGameLevel and
 * LoadSectorPrefabs. `m_stateParams` carries the request across these steps, and `OnSceneLoaded`
 * notes arrivals there.
 */
#include "core/app/state_machine.h"

#include <utility>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/app/sector_scenes.h"
#include "core/constants.h"
#include "core/loading/faded_overlay.h"
#include "core/notification_center.h"
#include "core/sound/sound.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "level/level_desc.h"
#include "menu/ks_menu.h"
#include "online/ads/ad_manager.h"

namespace ks {

namespace {

/// Every switch passes through it, so that two real scenes are never in memory together.
constexpr const char* EMPTY_SCENE = "empty";

LevelDesc* TutorialLevel() {
    if (!App::hasGlobalParams()) return nullptr;
    const auto& level = App::globalParams()._Tutorial._Level;
    return level ? level->GetComponent<LevelDesc>() : nullptr;
}

}  // namespace

// Records the wish for `EndFrame`. The last call in a frame wins, and a call that names the
// current state is logged and leaves an earlier wish standing.
void AppStateMachine::SetState(State state) {
    if (state == m_state) return App::Error("state " + engine::EnumName(state) + " has been already set");
    m_newState = state;
}

void AppStateMachine::LoadMainMenu(MenuScreen screen, std::any param, bool showLoading) {
    if (!AcceptsSceneRequest("menu")) return;
    if (m_state == State::Menu) {
        // A menu that is already open shows the screen at once, without a state change or a
        // loading screen.
        if (m_stateParams.menu) m_stateParams.menu->ShowScreen(screen, std::move(param));
        return;
    }
    m_stateParams.menuScreen = screen;
    m_stateParams.menuParam = std::move(param);
    LoadScene("menu", State::Menu, showLoading);
}

void AppStateMachine::StartIntro(bool showLoading) {
    if (AcceptsSceneRequest("intro")) LoadScene("intro", State::Intro, showLoading);
}

// Sets no state itself: the stored level is the request, and `EndFrame` turns it into
// LoadGameLevel. A null level or a call from another state is ignored.
void AppStateMachine::StartGameLevel(LevelDesc* level) {
    if (!level || (m_state != State::Menu && m_state != State::Intro)) return;
    m_stateParams.loadGameLevel = level;
    m_stateParams.showLevelLoading = true;
}

// `StartFirstScene` calls this in StartGame, a state in which `StartGameLevel` would ignore the
// request. The tutorial gets a plain loading screen, still or animated, in place of the level's
// own.
void AppStateMachine::StartTutorial(bool showLoading) {
    LevelDesc* level = TutorialLevel();
    if (!level) return;
    m_stateParams.loadGameLevel = level;
    m_stateParams.showLevelLoading = false;
    m_stateParams.sceneLoading = showLoading ? SceneLoadingType::Animated : SceneLoadingType::Static;
}

bool AppStateMachine::AcceptsSceneRequest(const std::string& sceneName) const {
    if (m_state == State::Initial) return false;
    if (App::coreInitialized()) return true;
    App::Warning("the core is not initialised yet; refused to load the scene " + sceneName);
    return false;
}

// For the intro the path is SceneLoading_Cleanup with the empty scene, SceneLoading_Scene with
// "intro", then Intro. Name and target state must last until SceneLoading_Scene is left, which
// clears them.
void AppStateMachine::LoadScene(std::string sceneName, State stateOnLoad, bool showLoading) {
    m_stateParams.loadScene = std::move(sceneName);
    m_stateParams.stateOnSceneLoad = stateOnLoad;
    m_stateParams.sceneLoading = showLoading ? SceneLoadingType::Animated : SceneLoadingType::NoLoading;
    SetState(State::SceneLoading_Cleanup);
}

void AppStateMachine::OnSceneLoaded() {
    std::string& loadedScene = m_stateParams.loadedScene;
    // A name still here means that two scenes arrived within one state. The newer one replaces it.
    if (!loadedScene.empty()) App::Error("loaded scene is not emtpy. " + loadedScene);
    loadedScene = engine::Scene::activeName();
}

// Runs the current state for one frame. The waiting states do nothing until their scene has
// arrived and then ask for the next state, which begins after this frame.
void AppStateMachine::Update() {
    const StateParams& params = m_stateParams;
    switch (m_state) {
        case State::ShowBrashmoorLogo: ShowLogo(); break;
        case State::DisplayBrashmoorLogo: UncoverLogo(); break;
        case State::StartGame: CoverLogo(); break;
        case State::Intro: m_screens.DestroyAll(); break;
        case State::Menu: UpdateMenu(); break;
        case State::Game: UpdateGame(); break;
        case State::LoadGameLevel:
            if (params.loadedScene == EMPTY_SCENE) ChooseSectorScene();
            break;
        case State::LoadSectorPrefabs:
            // Asks for the active scene, because `StartLevel` will look for the templates there.
            if (engine::Scene::activeName() == params.sectorPrefabsScene) SetState(State::Game);
            break;
        case State::SceneLoading_Cleanup:
            if (params.loadedScene == EMPTY_SCENE && skipFramesPassed()) SetState(State::SceneLoading_Scene);
            break;
        case State::SceneLoading_Scene:
            if (params.loadedScene == params.loadScene) SetState(params.stateOnSceneLoad);
            break;
        default: break;
    }
}

void AppStateMachine::EndFrame() {
    // A requested level outranks any other state asked for in the same frame.
    if (m_stateParams.loadGameLevel) SetState(State::LoadGameLevel);
    if (m_newState == m_state) return;
    DoSetState(m_newState);
    m_newState = m_state;  // drops whatever the leave and enter actions asked for
}

// The old state is left before the new one is entered, so a run or menu is gone before the next
// scene is requested. `m_state` changes last: code called from `Enter` still sees the old state
// through `App::state()`.
void AppStateMachine::DoSetState(State state) {
    Leave(m_state);
    Enter(state);
    // Forgets the scene that ended the old state, so that the new one reacts only to a scene that
    // arrives from now on.
    m_stateParams.loadedScene.clear();
    m_state = state;
    m_stateFrameNumber = 0;
    m_stateStartTime = App::realTime();
}

void AppStateMachine::Enter(State state) {
    switch (state) {
        case State::Menu: EnterMenu(); break;
        case State::LoadGameLevel: EnterLoadGameLevel(); break;
        case State::LoadSectorPrefabs: engine::Scene::Load(m_stateParams.sectorPrefabsScene); break;
        case State::Game: EnterGame(); break;
        case State::SceneLoading_Cleanup:
            m_screens.CreateLoading(m_stateParams.sceneLoading);
            engine::Scene::Load(EMPTY_SCENE);
            break;
        case State::SceneLoading_Scene: engine::Scene::Load(m_stateParams.loadScene); break;
        default: break;
    }
}

void AppStateMachine::Leave(State state) {
    switch (state) {
        case State::Menu: LeaveMenu(); break;
        case State::LoadSectorPrefabs: m_stateParams.sectorPrefabsScene.clear(); break;
        case State::Game:
            // The level is destroyed while `m_gameData` still exists, since its shutdown may look
            // things up through `App`.
            m_gameData->DestroyLevel();
            m_gameData.reset();
            break;
        case State::SceneLoading_Scene:
            m_stateParams.loadScene.clear();
            m_stateParams.stateOnSceneLoad = State::Invalid;
            m_stateParams.sceneLoading = SceneLoadingType::NoLoading;
            break;
        default: break;
    }
}

// Puts an opaque, paused overlay in front before the logo is created, so that the next state can
// fade it in. If the overlay cannot be created, the attempt is repeated in the next frame.
void AppStateMachine::ShowLogo() {
    if (!m_screens.overlay() && !m_screens.CreateOverlay()) return;
    m_screens.overlay()->SetOpaque();
    m_screens.overlay()->Pause();
    m_screens.CreateBrashmoorLoading();
    SetState(State::DisplayBrashmoorLogo);
}

void AppStateMachine::UncoverLogo() {
    if (m_screens.overlay()) {
        // A time request, should one run this early, holds the services back as it holds the menu and the run.
        if (!m_screens.PlayOutOverlay() || App::onTimeSynk()) return;
        m_screens.DestroyOverlay();
    }
    // `App::InitializeCore` acts only in DisplayBrashmoorLogo. That still holds here, as the state
    // asked for below begins at the end of the frame.
    App::InitializeCore();
    SetState(State::StartGame);
}

// Waits, then fades to black. If the state began at 10 s, the overlay is created in the first
// frame after 13 s, and the first scene is asked for once it is opaque. Without an overlay the
// scene is asked for directly.
void AppStateMachine::CoverLogo() {
    if (!m_screens.overlay()) {
        if (App::realTime() - m_stateStartTime <= App::LOGO_SHOW_TIME) return;
        m_screens.CreateOverlay();
    }
    if (FadedOverlay* overlay = m_screens.overlay()) {
        overlay->ManualUpdate();
        if (!overlay->opaque()) return;
        overlay->Pause();  // it hides the switch to the first scene
    }
    m_screens.DestroyLoading();
    StartFirstScene();
}

// Intro first, then tutorial, then menu, by what the profile records as shown. No loading screen
// is animated here, since the black overlay covers the switch.
void AppStateMachine::StartFirstScene() {
    const Account::Settings settings = App::account().settings();
    if (!settings.introShown) {
        StartIntro(false);
    } else if (!settings.tutorialShown && TutorialLevel()) {
        bmor::ads::AdManager::LoadTutorialStart();
        StartTutorial(false);
    } else {
        // Without a tutorial level the first scene would be asked for again in every frame, under the black overlay.
        if (!settings.tutorialShown) App::Error("unable to find the tutorial level; going to the main menu");
        LoadMainMenu(MenuScreen::Main, {}, false);
    }
}

void AppStateMachine::EnterMenu() {
    m_stateParams.menu = engine::Scene::FindComponent<KS_Menu>();
    if (m_stateParams.menu) {
        m_stateParams.menu->Init(m_stateParams.menuScreen, m_stateParams.menuParam);
        // The social login is offered to the first menu only; later visits to the menu find the
        // flag set.
        if (!m_sosialAuthenticated) m_stateParams.menu->AuthenticateSocial();
        m_sosialAuthenticated = true;
    }
    // `Init` has had the parameter by now, so the object it may hold is not kept alive for the
    // whole stay in the menu.
    m_stateParams.menuParam.reset();
}

void AppStateMachine::UpdateMenu() {
    m_stateParams.loadedScene.clear();  // screens add showroom scenes, which nothing here waits for
    m_screens.DestroyLoading();
    if (m_screens.PlayOutOverlay()) m_screens.DestroyOverlay();
    // The overlay goes on fading while a time request runs; only the menu and the notifications
    // wait.
    if (App::onTimeSynk()) return;
    if (m_stateParams.menu) m_stateParams.menu->ManualUpdate();
    NotificationCenter::ManualUpdate();
}

void AppStateMachine::LeaveMenu() {
    m_screens.DestroyOverlay();
    // Destroyed at once, not with its scene, so the menu is gone before the next state loads
    // anything.
    if (m_stateParams.menu) engine::DestroyNow(&m_stateParams.menu->gameObject());
}

void AppStateMachine::EnterLoadGameLevel() {
    // Taking the level out ends the request, which `EndFrame` would otherwise repeat in every
    // frame. The copy stays for the choice of the scene and for `EnterGame`.
    m_stateParams.loadingGameLevel = std::exchange(m_stateParams.loadGameLevel, nullptr);
    engine::Scene::Load(EMPTY_SCENE);
    if (m_stateParams.showLevelLoading) {
        m_screens.CreateLevelLoading(*m_stateParams.loadingGameLevel);
    } else {
        m_screens.CreateLoading(m_stateParams.sceneLoading);
    }
}

// Called once the empty scene is in, so the sector scene does not share memory with the one
// before. A level whose scene does not exist leads back to the map instead of waiting for an
// arrival that cannot come.
void AppStateMachine::ChooseSectorScene() {
    m_stateParams.sectorPrefabsScene = SectorSceneOf(*m_stateParams.loadingGameLevel);
    if (engine::Scene::Exists(m_stateParams.sectorPrefabsScene)) return SetState(State::LoadSectorPrefabs);

    App::Error("unable to find the level's sector scene " + m_stateParams.sectorPrefabsScene);
    LoadMainMenu(MenuScreen::Map, {}, true);
}

void AppStateMachine::EnterGame() {
    // `emplace` comes first, so that `App` already finds the run's data while `StartLevel` fills
    // it in.
    m_gameData.emplace().StartLevel(*m_stateParams.loadingGameLevel);
    App::PlayGameMusic(Constants::musicCrossfadeDuration());
}

void AppStateMachine::UpdateGame() {
    // The loading screen stays over the first frames of the level, which is already being updated
    // beneath it.
    if (skipFramesPassed()) m_screens.DestroyAll();
    // Reading the flag also clears it, so one request gives one restart. The level then goes on to
    // its normal update in the same frame.
    if (std::exchange(m_gameData->restart, false)) {
        m_gameData->RestartLevel();
        App::PlayGameMusic(0);
    } else if (Sound::musicEnabled() && !Sound::isMusicPlaying()) {
        App::PlayGameMusic(Constants::musicCrossfadeDuration());
    }
    // A time request freezes the level, but a restart and the music above are still handled.
    if (!App::onTimeSynk()) m_gameData->levelInstance->ManualUpdate();
}

}  // namespace ks
