/*
 * Creates and holds the services that the game shares, moves its clocks, and passes frame, pause
 * and quit events on. The state lives in g_clocks and in one Services object. InitializeCore makes
 * the account and the global parameters, so it comes before calls that need them; the frame and
 * pause handlers check for an account first. OnBeginFrame takes one step of the clocks, and
 * OnEndFrame hands the same step to the sound.
 */
#include "core/ks_app.h"

#include <memory>
#include <utility>
#include <vector>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/preferences/player_preferences.h"
#include "core/layers.h"
#include "core/quality.h"
#include "core/rand.h"
#include "core/sound/sound.h"
#include "core/thread_helper.h"
#include "core/time/session_counters.h"
#include "core/time/time.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/time.h"
#include "engine/scene/scene.h"
#include "online/games/social.h"
#include "online/stats/stat_system.h"
#include "platform/system_card.h"
#include "ui/fonts.h"

namespace {

/// The totals are doubles: a float would stop growing smoothly after a few hours.
struct FrameClocks {
    bool paused = false;
    double gameTime = 0;
    float gameDeltaTime = 0;
    double realTime = 0;
    float realDeltaTime = 0;
    double lastRealTime = 0;
    float playerDeltaTime = 0;
    /// The next step spans the time away.
    bool resumed = false;

    // Game time follows the engine's delta time and stands still while paused; real time is
    // measured as a difference and runs on through a pause.
    void Advance() {
        gameDeltaTime = paused ? 0 : engine::Time::deltaTime();
        gameTime += gameDeltaTime;
        const double realStep = engine::Time::realTime() - lastRealTime;
        lastRealTime = engine::Time::realTime();
        realDeltaTime = static_cast<float>(realStep);
        realTime += realStep;
        // The exchange stands first because || would skip it while the system card is shown; the
        // flag would then survive and zero a later step as well.
        const bool away = std::exchange(resumed, false) || platform::SystemCard::shown();
        playerDeltaTime = away ? 0 : realDeltaTime;
    }
};

struct Services {
    std::string deviceID;
    std::string deviceName;
    std::string deviceModel;
    std::string bundleVersion;
    std::unique_ptr<ks::Time> time = std::make_unique<ks::Time>();
    int timePassport = -1;
    std::unique_ptr<ks::Account> account;
    engine::Ref<ks::GlobalParams> globalParams;
    ks::Social social;
    ks::SessionCounters sessionCounters;
    int lastMusicIndex = -1;
};

FrameClocks g_clocks;

/// Never freed: at exit, the time request would reach into a web worker that is already gone.
Services& TheServices() {
    static auto* const services = new Services;
    return *services;
}

// If the asset does not load, a component on an object kept across scenes takes its place, so that
// globalParams() has something to refer to either way.
void LoadGlobalParams() {
    engine::Ref<ks::GlobalParams>& params = TheServices().globalParams;
    params = engine::Resources::Load<ks::GlobalParams>("Common/GlobalParams");
    if (params) return params->Init();

    engine::GameObject& standIn = engine::GameObject::Create("@dummyGlobalParams");
    standIn.KeepAcrossScenes();
    params = &standIn.AddComponent<ks::GlobalParams>();
    params->Reset();
}

void UpdateWallClock() {
    Services& services = TheServices();
    services.time->ManualUpdate();
    if (services.timePassport == services.time->passport()) return;
    services.timePassport = services.time->passport();
    ks::StatSystem::UpdateDate();
}

}  // namespace

// The order matters: the fonts are reached through the global parameters, and account() is fatal
// until the account exists, so both are made before the lines that use them.
void KS_APP::InitializeCore(const InitData& data) {
    Services& services = TheServices();
    const engine::DeviceInfo& device = engine::Device::info();
    services.deviceID = device.id;
    services.deviceName = device.name;
    services.deviceModel = device.model;
    services.bundleVersion = data.bundleVersion;

    ks::Layers::Init();
    if (!prefs().Load()) prefs().Save();
    services.time->Init();
    LoadGlobalParams();
    ks::StatSystem::Init();
    ks::Quality::Init(data.lowQuality);
    ks::Sound::Init();
    if (globalParams()._Fonts) globalParams()._Fonts->Init();
    services.account = std::make_unique<ks::Account>(true);
    services.sessionCounters.LoadTimeEvents(account());
    social().Init();
}

// Data that LoadFromServer refuses leaves the services here untouched. Otherwise the old Account
// is destroyed, and a reference taken from account() earlier must not be used again.
bool KS_APP::Reload(const std::string& data) {
    if (!prefs().LoadFromServer(data)) return false;

    Services& services = TheServices();
    ks::StatSystem::Load();
    services.time = std::make_unique<ks::Time>();
    services.time->Init();
    // The remembered passport came from the Time just replaced. If the new one had the same
    // number, UpdateWallClock would skip UpdateDate.
    services.timePassport = -1;
    services.account = std::make_unique<ks::Account>(true);
    account().Save();
    services.sessionCounters.LoadTimeEvents(account());
    social().Load();
    return true;
}

void KS_APP::OnBeginFrame() {
    UpdateWallClock();
    g_clocks.Advance();
    bmor::utils::ThreadHelper::Run();
    if (hasAccount()) TheServices().sessionCounters.ManualUpdate(account(), g_clocks.realTime);
}

void KS_APP::OnEndFrame() {
    social().ManualUpdate();
    ks::Sound::ManualUpdate(g_clocks.gameDeltaTime, g_clocks.realDeltaTime);
}

// The account is saved last, so that whatever SaveTimeEvents leaves in it is kept too.
void KS_APP::OnApplicationPause(bool pause) {
    const bool saving = pause && hasAccount();
    // Only the player's step is dropped: if the engine's clock moved on 60 seconds meanwhile, the
    // next realDeltaTime is 60 and playerDeltaTime 0.
    if (!pause) g_clocks.resumed = true;
    TheServices().time->OnPause(pause);
    if (saving) TheServices().sessionCounters.SaveTimeEvents(account(), g_clocks.realTime);
    ks::StatSystem::OnApplicationPause(pause);
    ks::Sound::Pause(pause);
    if (saving) account().Save();
}

void KS_APP::OnApplicationQuit() { ks::StatSystem::OnApplicationQuit(); }

const std::string& KS_APP::deviceID() { return TheServices().deviceID; }

const std::string& KS_APP::deviceName() { return TheServices().deviceName; }

const std::string& KS_APP::deviceModel() { return TheServices().deviceModel; }

const std::string& KS_APP::bundleVersion() { return TheServices().bundleVersion; }

ks::PlayerPreferences& KS_APP::prefs() { return ks::PlayerPreferences::instance(); }

ks::Social& KS_APP::social() { return TheServices().social; }

ks::Account& KS_APP::account() {
    if (!hasAccount()) engine::Fatal("the profile was asked for before the services started");
    return *TheServices().account;
}

// Dereferenced without a check, so a caller that may run before InitializeCore has to ask
// hasGlobalParams() first.
ks::GlobalParams& KS_APP::globalParams() { return *TheServices().globalParams; }

bool KS_APP::hasAccount() { return TheServices().account != nullptr; }

void KS_APP::Account_ResetToInitial() { TheServices().account = std::make_unique<ks::Account>(false); }

bool KS_APP::hasGlobalParams() { return TheServices().globalParams != nullptr; }

float KS_APP::gameDeltaTime() { return g_clocks.gameDeltaTime; }

// Narrowed only on the way out, so the total itself loses nothing. After ten hours, neighbouring
// floats are about 0.004 seconds apart.
float KS_APP::gameTime() { return static_cast<float>(g_clocks.gameTime); }

float KS_APP::realDeltaTime() { return g_clocks.realDeltaTime; }

float KS_APP::realTime() { return static_cast<float>(g_clocks.realTime); }

float KS_APP::playerDeltaTime() { return g_clocks.playerDeltaTime; }

float KS_APP::levelTime() { return engine::Scene::timeSinceLoad(); }

bool KS_APP::gamePaused() { return g_clocks.paused; }

void KS_APP::PauseGame(bool pause) {
    g_clocks.paused = pause;
    // The next real step starts here: if the engine's clock reads 10.3 now and 10.4 at the next
    // Advance, that step is 0.1, whatever was read before.
    if (!pause) g_clocks.lastRealTime = engine::Time::realTime();
    engine::Time::setTimeScale(pause ? 0 : 1);
}

ks::DateTime KS_APP::timeUTC() { return TheServices().time->timeUTC(); }

bool KS_APP::hasServerTime() { return TheServices().time->hasServerTime(); }

bool KS_APP::onTimeSynk() { return TheServices().time->onTimeSynk(); }

void KS_APP::PlayGameMusic(float crossfadeTime) {
    const auto& tracks = globalParams()._GameMusic;
    std::vector<int> choices;
    for (int i = 0; i < std::ssize(tracks); ++i) {
        if (tracks[i]) choices.push_back(i);
    }
    if (choices.empty()) return;

    int& last = TheServices().lastMusicIndex;
    // Keeps a track from playing twice in a row: choices 0, 2 and 5 after track 2 become 0 and 5.
    // A single choice is left in and repeats, so the list is never empty at the draw. The initial
    // -1 matches no index and removes nothing.
    if (choices.size() > 1) std::erase(choices, last);
    last = choices[ks::Rand::Random(static_cast<int>(choices.size()))];
    ks::Sound::PlayMusic(tracks[last], false, crossfadeTime);
}

void KS_APP::FadeMusic(float fadeTime) { ks::Sound::FadeMusic(fadeTime); }

void KS_APP::StopMusic() { ks::Sound::StopMusic(); }

void KS_APP::Stat_AddSystem(ks::stat::IStatisticsSystem& statSystem) { ks::StatSystem::AddSystem(statSystem); }

void KS_APP::Stat_SendCheckedInstall() { ks::StatSystem::SendCheckedInstall(); }

void KS_APP::AuthenticateSocial() { social().Authenticate(); }

void KS_APP::CollectGarbage() { engine::Resources::UnloadUnused(); }
