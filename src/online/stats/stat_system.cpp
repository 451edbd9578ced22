/*
 * Keeps the statistics state in one global hub and passes each event to the registered receivers
 * with session, device and day data added. Init must come first: until it has run, events, new
 * receivers, loads and saves are ignored. Load fills the state from the preferences, makes a user
 * id if none is stored, opens a session and counts the day. Pauses, resumes and new days write the
 * state back.
 */
#include "online/stats/stat_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "account/preferences/player_preferences.h"
#include "core/ksi_app.h"
#include "core/platform.h"
#include "core/rand.h"
#include "engine/host/device.h"
#include "online/stats/id_codes.h"

namespace ks {
namespace {

struct Hub {
    std::vector<stat::IStatisticsSystem*> systems;
    std::shared_ptr<const stat::EventPropertyCollection> defaultProperties;
    std::string userID;
    std::string sessionID;
    DateTime sessionStartTime;
    std::string lastPlayedLevelID = "none";
    int cumulativeDay = 0;
    int totalDays = 0;
    std::string sinceDate;
    PlayerPreferences::Prefs prefs{"stat"};
    bool initialized = false;
};

Hub g_hub;

// Joins language, platform, seconds, milliseconds and a random number with dashes, the last three
// in upper-case hex. With "en" on "android" the id begins "1-1-", and 250 milliseconds give
// EE6B280.
std::string GetUUID() {
    const DateTime now = DateTime::UtcNow();
    const DateTime epoch(1970, 1, 1, 8, 0, 0, DateTimeKind::Utc);
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", stat::LanguageCode(engine::Device::info().language),
                       stat::PlatformCode(Platform::name()), std::llround((now - epoch).totalSeconds()),
                       now.millisecond() * 1'000'000, Rand::Random(1'000'000'000));
}

void SetDefaultProperties() {
    // A new collection replaces the old one instead of changing it, so an event that still holds
    // the old pointer keeps its session id. The values are copies: a new user or session id shows
    // only after another call.
    g_hub.defaultProperties = std::make_shared<stat::EventPropertyCollection>(stat::EventPropertyCollection{
        {"platform", Platform::name()},
        {"userID", g_hub.userID},
        {"sessionID", g_hub.sessionID},
        {"deviceID", ksi::App::deviceID()},
        {"bundleVersion", ksi::App::bundleVersion()},
    });
}

void RestartSession() {
    // The old session is closed while its id is still in the default properties; the first session
    // has no predecessor and sends no end.
    if (!g_hub.sessionID.empty()) StatSystem::SendEvent("sessionEnd");
    g_hub.sessionID = GetUUID();
    g_hub.sessionStartTime = ksi::App::timeUTC();
    SetDefaultProperties();
    StatSystem::SendEvent("sessionStart");
}

}  // namespace

void StatSystem::Init() {
    // The flag is raised before Load runs, because Load returns at once while it is down; a second
    // Init does nothing.
    if (!std::exchange(g_hub.initialized, true)) Load();
}

void StatSystem::Load() {
    if (!g_hub.initialized) return;
    g_hub.userID = g_hub.prefs.GetString("userID");
    g_hub.cumulativeDay = g_hub.prefs.GetInt("cumulativeDay");
    g_hub.totalDays = g_hub.prefs.GetInt("totalDays");
    g_hub.lastPlayedLevelID = g_hub.prefs.GetString("lastPlayedLevelID");
    const DateTime since = ksi::App::prefs().firstVersionTime();
    g_hub.sinceDate = fmt::format("{}/{}/{}", since.day(), since.month(), since.year());
    // The id must exist before RestartSession copies it into the default properties, and it is
    // saved at once so that the next launch finds the same one.
    if (g_hub.userID.empty()) {
        g_hub.userID = GetUUID();
        Save();
    }
    RestartSession();
    UpdateDate();
}

void StatSystem::Save() {
    if (!g_hub.initialized) return;
    g_hub.prefs.SetString(g_hub.userID, "userID");
    g_hub.prefs.SetInt(g_hub.cumulativeDay, "cumulativeDay");
    g_hub.prefs.SetInt(g_hub.totalDays, "totalDays");
    g_hub.prefs.SetString(g_hub.lastPlayedLevelID, "lastPlayedLevelID");
}

void StatSystem::AddSystem(stat::IStatisticsSystem& system) {
    if (!g_hub.initialized) return;
    if (std::ranges::count(g_hub.systems, &system) > 0) return ksi::App::Error("stat system already exist");
    g_hub.systems.push_back(&system);
}

void StatSystem::SendEvent(const std::string& eventName, stat::EventPropertyCollection properties) {
    if (!g_hub.initialized) return;
    if (eventName.empty()) return ksi::App::Error("STAT: empty event name");
    properties.AddSubproperties("ks", g_hub.defaultProperties);
    properties.AddProperties({
        {"lastPlayedLevelID", g_hub.lastPlayedLevelID},
        {"cumulativeDay", g_hub.cumulativeDay},
        {"totalDays", g_hub.totalDays},
        {"sinceDate", g_hub.sinceDate},
    });
    for (stat::IStatisticsSystem* system : g_hub.systems) system->SendEvent(eventName, properties);
}

void StatSystem::SendCheckedInstall() {
    if (!g_hub.initialized || g_hub.prefs.GetBool("installSend")) return;
    // The flag is stored before the event goes out, so a stop between the two cannot lead to a
    // second "install".
    g_hub.prefs.SetBool(true, "installSend");
    ksi::App::prefs().Save();
    SendEvent("install");
}

void StatSystem::OnApplicationPause(bool pause) {
    if (!g_hub.initialized) return;
    if (!pause) {
        // The day is counted first, so that events sent later in the resume carry the new counts.
        UpdateDate();
        if ((ksi::App::timeUTC() - g_hub.sessionStartTime).totalSeconds() < MAX_SESSION_TIMEOUT) RestartSession();
    }
    for (stat::IStatisticsSystem* system : g_hub.systems) system->OnPause(pause);
    Save();
}

void StatSystem::OnApplicationQuit() {
    for (stat::IStatisticsSystem* system : g_hub.systems) system->OnQuit();
}

void StatSystem::UpdateDate() {
    if (!g_hub.initialized) return;
    const DateTime today = ksi::App::timeUTC().ToLocalTime().date();
    if (!g_hub.prefs.HasKey("lastTime")) g_hub.prefs.SetTime(today, "lastTime");

    // Both are readings of the local calendar, so a day of 23 or 25 hours still counts as one.
    const double days = (today - g_hub.prefs.GetTime("lastTime").date()).totalDays();
    // From the 3rd to the 4th both counts rise by 1; from the 3rd to the 6th totalDays rises by 1
    // and cumulativeDay falls to 0. A clock set back gives a negative number and changes nothing.
    if (days < 1) return;
    g_hub.prefs.SetTime(today, "lastTime");
    g_hub.totalDays = SaturatingAdd(g_hub.totalDays, 1);
    g_hub.cumulativeDay = days < 2 ? SaturatingAdd(g_hub.cumulativeDay, 1) : 0;
    Save();
}

int StatSystem::cumulativeDay() { return g_hub.cumulativeDay; }

int StatSystem::totalDays() { return g_hub.totalDays; }

const std::string& StatSystem::lastPlayedLevelID() { return g_hub.lastPlayedLevelID; }

// Events carry the new id from now on, but it reaches the preferences only with the next Save.
void StatSystem::SetLastPlayedLevelID(std::string id) { g_hub.lastPlayedLevelID = std::move(id); }

}  // namespace ks
