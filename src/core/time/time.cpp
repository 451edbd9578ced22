/*
 * Keeps the game's time as the last accepted device time plus a correction taken from a server's
 * date header. Init restores both from the preferences and sends a request, which ManualUpdate
 * polls until it is done or too old. While none is pending, the time follows the device clock. A
 * pause saves the pair, and a resume asks again.
 */
#include "core/time/time.h"

#include <cmath>

#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "engine/host/time.h"
#include "engine/net/web_request.h"
#include "platform/config.h"

namespace ks {

namespace {

constexpr const char* SECTION = "time";
constexpr float CONNECT_TIMEOUT = 3;  // the menu is waiting: don't spend the whole time-out on a dead network
constexpr float REQUEST_TIMEOUT = 30;
constexpr float TOLERATED_OFFSET = 60;  // seconds; a device this close to the server is taken as right

}  // namespace

Time::Time() = default;

Time::~Time() = default;

void Time::Init() {
    m_timeUTC = DateTime::UtcNow();
    m_delta = {};
    if (const auto prefs = PlayerPreferences::GetPrefs(SECTION); prefs.HasKey("lastTime")) {
        // Starting from the saved time means that a device clock set back between runs cannot turn
        // the time back: FollowDeviceClock waits until the device has passed it.
        m_timeUTC = prefs.GetTime("lastTime");
        m_delta = TimeSpan::FromSeconds(prefs.GetFloat("timeDelta"));
    }
    RequestTime();
    m_initialized = true;
}

void Time::ManualUpdate() {
    if (!m_initialized) return;
    if (!m_request) {
        FollowDeviceClock();
    } else if (m_request->isDone() || engine::Time::realTime() - m_requestStart > REQUEST_TIMEOUT) {
        FinishRequest();
    }
}

void Time::OnPause(bool pause) {
    if (!m_initialized) return;
    pause ? Save() : RequestTime();
}

void Time::RequestTime() {
    m_hasServerTime = false;
    m_request = engine::WebRequest::Get(platform::Config::current().timeServer,
                                        {.connectTimeout = CONNECT_TIMEOUT, .timeout = REQUEST_TIMEOUT});
    m_requestStart = engine::Time::realTime();
}

void Time::FinishRequest() {
    // Moving the request out clears m_request, so the next updates follow the device clock
    // whatever the answer was.
    const std::unique_ptr<engine::WebRequest> request = std::move(m_request);
    if (request->status() != 0) App::OnServiceAnswered();

    // A refusal tells the time as well as any other answer.
    if (const auto serverTime = DateTime::ParseHttpDate(request->responseHeader("DATE").value_or(""))) {
        AcceptServerTime(*serverTime);
    } else if (FollowDeviceClock()) {
        // Without a usable date the earlier m_delta stays in force.
        ++m_passport;
    }
}

void Time::AcceptServerTime(DateTime serverTime) {
    m_timeUTC = DateTime::UtcNow();
    const TimeSpan offset = serverTime - m_timeUTC;
    // With the device at 10:00:00, a server time of 10:05:00 gives an offset of 300 s, while
    // 10:00:40 gives none.
    m_delta = std::abs(static_cast<float>(offset.totalSeconds())) > TOLERATED_OFFSET ? offset : TimeSpan();
    ++m_passport;
    m_hasServerTime = true;
    Save();
}

bool Time::FollowDeviceClock() {
    const DateTime now = DateTime::UtcNow();
    if (now <= m_timeUTC) return false;
    m_timeUTC = now;
    return true;
}

void Time::Save() const {
    auto prefs = PlayerPreferences::GetPrefs(SECTION);
    prefs.SetTime(m_timeUTC, "lastTime");
    prefs.SetFloat(static_cast<float>(m_delta.totalSeconds()), "timeDelta");
    App::prefs().Save();
}

}  // namespace ks
