#pragma once

#include <memory>

#include "core/time/date_time.h"

namespace engine {
class WebRequest;
}

namespace ks {

/// The wall clock of the game's timers: the device's UTC time, which is never followed backwards, plus the offset to
/// a web server's clock. The server is asked at `Init` and on every resume, and the time stands still meanwhile.
class Time {
public:
    Time();
    ~Time();

    void Init();
    void ManualUpdate();
    void OnPause(bool pause);

    /// Before `Init`, the device's time.
    DateTime timeUTC() const { return m_initialized ? m_timeUTC + m_delta : DateTime::UtcNow(); }
    /// Grows whenever the time was reset or corrected.
    int passport() const { return m_passport; }
    bool hasServerTime() const { return m_hasServerTime; }
    bool onTimeSynk() const { return m_request != nullptr; }

private:
    void RequestTime();
    void FinishRequest();
    void AcceptServerTime(DateTime serverTime);
    bool FollowDeviceClock();
    void Save() const;

    DateTime m_timeUTC;
    TimeSpan m_delta;
    std::unique_ptr<engine::WebRequest> m_request;
    double m_requestStart = 0;  // on the monotonic clock, which the player cannot set
    int m_passport = 0;
    bool m_hasServerTime = false;
    bool m_initialized = false;
};

}  // namespace ks
