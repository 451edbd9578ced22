#include "core/app/online_services.h"

#include "account/rewards/reward_manager.h"
#include "account/scores.h"
#include "account/shop/sale_manager.h"
#include "core/app.h"
#include "core/notification_center.h"

namespace ks {

OnlineServices::OnlineServices() : m_scores(std::make_unique<Scores>()) {
    // PENDING(online): m_opponents = std::make_unique<Opponents>(); and the member becomes a unique_ptr
}

OnlineServices::~OnlineServices() = default;

void OnlineServices::Init() {
    RewardManager::Reset();
    // PENDING(online): GameServer_Azure::Init(App::SERVER_API_NAME);
    // PENDING(online): GameServerHelper::SendGameData(true);
    // PENDING(online): App::Stat_AddSystem(m_engineStat); with a member EngineStat
    // PENDING(online): Facebook::Init();
    // PENDING(online): m_facebookPassport = ~Facebook::passport();  // so that the first frame sees a change
    AddFacebookStats();
    m_scores->Init();
    // PENDING(online): m_opponents->Init();
    // PENDING(online): Multiplayer::Init();
    NotificationCenter::Init();
    // PENDING(online): bmor::ads::AdManager::Init();
    // PENDING(online): bmor::ads::AdManager::SetExperience(App::account().mission()->rank());
    App::Stat_SendCheckedInstall();
    // PENDING(online): Share::Init();
    SaleManager::Init();
    // PENDING(online): bmor::ads::AdManager::LoadAppLaunch();
}

void OnlineServices::ManualUpdate() {
    AddFacebookStats();
    // PENDING(online): Facebook::ManualUpdate();
    ShareSocialChanges();
    // PENDING(online): m_opponents->ManualUpdate();
    // PENDING(online): Multiplayer::ManualUpdate();
    // PENDING(online): GameServer_Azure::ManualUpdate();
    // PENDING(online): bmor::ads::AdManager::ManualUpdate();
}

void OnlineServices::OnApplicationPause(bool pause) {
    NotificationCenter::OnPause(pause);
    // PENDING(online): bmor::ads::AdManager::OnPause(pause);
    // PENDING(online): if (!Facebook::connecting()) bmor::ads::AdManager::LoadAppResume();
    // PENDING(online): if (!pause) GameServerHelper::DropConnectionTimer();
    // PENDING(online): if (!pause || GameServerHelper::lastSentVersion() < App::prefs().versionCounter())
    // GameServerHelper::SendGameData(false); PENDING(online): GameServer_Azure::OnPause(pause);
}

void OnlineServices::Reload() {
    // PENDING(online): bmor::ads::AdManager::SetExperience(App::account().mission()->rank());
    RewardManager::Reset();
    // PENDING(online): Multiplayer::Reset();
    m_scores = std::make_unique<Scores>();
    m_scores->Init();
    // PENDING(online): if (Facebook::hasPlayer()) m_scores->SetPlayerData(Facebook::playerName());
    // PENDING(online): m_opponents = std::make_unique<Opponents>(); m_opponents->Init();
}

void OnlineServices::AddFacebookStats() {
    // PENDING(online): if (m_facebookStatsAdded || !Facebook::initialized()) return;
    // PENDING(online): m_facebookStat.Init(); App::Stat_AddSystem(m_facebookStat); with a member bmor::stat::Facebook
    // PENDING(online): m_facebookStatsAdded = true;
}

void OnlineServices::ShareSocialChanges() {
    // PENDING(online): if (Facebook::passport() == m_facebookPassport) return;
    // PENDING(online): if (Facebook::hasPlayer()) { m_scores->SetPlayerData(Facebook::playerName());
    // App::prefs().SetFacebookID(Facebook::playerID()); } PENDING(online): if (Facebook::hasFriendList()) {
    // GameServer_Azure::SetOpponents(Facebook::friendIDs()); if (Facebook::connected())
    // GameServer_Azure::SetAuth("facebook", Facebook::accessToken()); } PENDING(online): m_facebookPassport =
    // Facebook::passport();
}

}  // namespace ks
