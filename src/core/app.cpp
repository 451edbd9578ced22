/*
 * Holds the one application object and passes the static calls of `App` on to its state machine,
 * online services and remote data. `Start` builds the `Main` object, whose callbacks then drive
 * `OnBeginFrame` and `OnEndFrame`. The first half of a frame latches input and updates the active
 * state; the second updates the services and then lets a requested state take over. The accessors
 * of the run read whatever `GameData` the state machine holds at that moment.
 */
#include "core/app.h"

#include <algorithm>

#include "core/app/driver.h"
#include "core/app/online_services.h"
#include "core/app/remote_data.h"
#include "core/app/state_machine.h"
#include "core/constants.h"
#include "core/layers.h"
#include "engine/assets/resources.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "level/level_desc.h"
#include "menu/prompts/window_system_card.h"
#include "platform/system_card.h"
#include "ui/ui.h"

namespace {

struct Application {
    ks::AppStateMachine states;
    ks::OnlineServices online;
    ks::RemoteData remoteData;
    engine::Ref<Main> main;
    bool servicesStarted = false;
    bool backButtonPressed = false;
    bool serviceAnswered = false;
};

/// Never freed: at exit, a run or a loading screen would reach into systems that are already gone.
Application& TheApp() {
    // Built on the first call, whichever `App` function makes it, so no call depends on `Start`
    // having run.
    static auto* const application = new Application;
    return *application;
}

/// Outside a run, one with nothing in it.
const ks::GameData& Run() {
    // Lets the accessors below skip a null check: without a run each of them reads a null member
    // of this constant.
    static const ks::GameData NO_RUN;
    const ks::GameData* run = TheApp().states.gameData();
    return run ? *run : NO_RUN;
}

}  // namespace

// `main` doubles as the mark that the start is done, so a second `Startup` changes nothing. If the
// template is missing, `main` stays null and the state stays Initial.
void App::Start() {
    Application& app = TheApp();
    if (app.main) return;

    engine::Scene::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
    engine::Device::KeepScreenOn(true);
    app.remoteData.StartDownload();
    ks::Layers::Init();
    ui::UI::Init();
    platform::SystemCard::SetLook(&Window_SystemCard::MakeLook);

    const Main* driver = engine::Resources::Load<Main>("Core/Main");
    if (!driver) return Error("unable to find the template Core/Main");
    app.main = &engine::Instantiate(*driver);
    app.main->gameObject().setName("@main");
    // State switches pass through an empty scene, which would otherwise take this object, and with
    // it all frame callbacks, away.
    app.main->gameObject().KeepAcrossScenes();
    app.states.SetState(State::ShowBrashmoorLogo);
}

void App::InitializeCore() {
    if (state() == State::DisplayBrashmoorLogo) InitializeCoreWithoutScenes();
}

// The core comes first because `OnlineServices::Init` already reads the profile's rank. The flag
// is set last, so `coreInitialized` stays false while the services are being started.
void App::InitializeCoreWithoutScenes() {
    Application& app = TheApp();
    if (app.servicesStarted) return;
    KS_APP::InitializeCore({.bundleVersion = engine::Device::info().appVersion, .lowQuality = CheckQuality()});
    app.online.Init();
    app.servicesStarted = true;
}

void App::OnBeginFrame() {
    Application& app = TheApp();
    app.states.BeginFrame();
    KS_APP::OnBeginFrame();
    // Read before the states update, so that everything run from `Update` sees this frame's key;
    // the next frame overwrites it.
    app.backButtonPressed = engine::Input::backPressed();
    app.remoteData.Poll();
    app.states.Update();
}

void App::OnEndFrame() {
    Application& app = TheApp();
    app.states.loadingScreens().ManualUpdate();
    app.online.ManualUpdate();
    // Comes after the loading screens and services have had their update, so these still work
    // under the state that the frame began with.
    app.states.EndFrame();
    KS_APP::OnEndFrame();
}

void App::OnLevelWasLoaded() {
    if (!TheApp().main) return Error("App::OnLevelWasLoaded: App has not been initialized");
    // The state machine notes the arrival first; the collection then frees what the previous scene
    // left behind.
    TheApp().states.OnSceneLoaded();
    CollectGarbage();
}

void App::OnApplicationPause(bool pause) {
    if (!TheApp().servicesStarted) return;
    KS_APP::OnApplicationPause(pause);
    TheApp().online.OnApplicationPause(pause);
    // The level hears only of the return, and after the core and the services have dealt with it.
    if (!pause && currentLevel()) currentLevel()->OnAppPause();
}

void App::OnApplicationQuit() { KS_APP::OnApplicationQuit(); }

// The profile is replaced first, since the online services rebuild themselves from it. The badges
// were counted against the old profile and are cleared last. If the base call refuses the data,
// neither is touched.
bool App::Reload(const std::string& data) {
    if (!KS_APP::Reload(data)) return false;
    TheApp().online.Reload();
    TheApp().remoteData.ForgetUnread();
    return true;
}

App::State App::state() { return TheApp().states.state(); }

bool App::coreInitialized() { return TheApp().servicesStarted; }

bool App::backButtonPressed() { return TheApp().backButtonPressed; }

float App::waitDeltaTime() { return std::min(realDeltaTime(), ks::Constants::maxWaitSkipDT()); }

bool App::hasInternetConnection() { return TheApp().serviceAnswered; }

void App::OnServiceAnswered() { TheApp().serviceAnswered = true; }

ks::Scores& App::scores() { return TheApp().online.scores(); }

ks::Opponents& App::opponents() { return TheApp().online.opponents(); }

void App::LoadMainMenu(MenuScreen screen, std::any param, bool showLoading) {
    TheApp().states.LoadMainMenu(screen, std::move(param), showLoading);
}

void App::StartIntro(bool showLoading) { TheApp().states.StartIntro(showLoading); }

void App::StartGameLevel(LevelDesc* level) { TheApp().states.StartGameLevel(level); }

void App::StartTutorial(bool showLoading) { TheApp().states.StartTutorial(showLoading); }

// Sets a flag that the next `UpdateGame` takes, so the level is not restarted in the middle of its
// own update. Two calls before that give one restart.
void App::RestartCurrentGameLevel() {
    if (state() == State::Game) TheApp().states.gameData()->restart = true;
}

LevelDesc* App::currentLevel() { return Run().levelInstance; }

LevelDesc* App::currentLevelPrefab() { return Run().levelPrefab; }

// A reference to the run's own pointer: copy it to keep the figures, because a restart puts
// another object into it and the end of the run destroys it.
const std::shared_ptr<ks::LevelStates>& App::LStates() { return Run().levelStates; }

ks::EnemyManager* App::enemies() { return Run().enemyManager.get(); }

engine::GameObject* App::sectorPrefabsObject() { return Run().sectorPrefabs; }

int App::unreadNewsCount() { return TheApp().remoteData.unreadNewsCount(); }

int App::unreadFacebookCount() { return TheApp().remoteData.unreadFacebookCount(); }

void App::ResetUnreadNews() { TheApp().remoteData.ResetUnreadNews(); }

void App::ResetUnreadFacebook() { TheApp().remoteData.ResetUnreadFacebook(); }
