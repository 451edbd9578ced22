/*
 * Stands in for a video advert service by showing a system card with a count-down. Init takes the
 * setting over into a flag, IsReady combines that flag with whether a card is up, and Show reports
 * the outcome through its callback.
 */
#include "platform/video_adverts.h"

#include "engine/base/log.h"
#include "platform/config.h"
#include "platform/later.h"
#include "platform/system_card.h"

namespace platform {
namespace {

constexpr float PLACEHOLDER_SECONDS = 5;

class PlaceholderAdverts final : public VideoAdverts {
public:
    bool supported() const override { return Config::current().placeholderAdverts; }
    void SetDebug(bool debug) override { m_debug = debug; }
    // A later change of the setting has no effect on IsReady until Init runs again.
    void Init(const std::string& /*gameId*/, bool /*testMode*/) override { m_initialized = supported(); }

    bool IsReady(const std::string& /*placement*/) const override { return m_initialized && !SystemCard::shown(); }
    bool isShowing() const override { return m_showing; }

    void Show(const std::string& placement, std::function<void(Result)> done) override {
        // The failure is passed to Later and not reported from inside this call.
        if (!IsReady(placement)) return Later([done] { done(Result::Failed); });
        if (m_debug) engine::LogInfo("showing the advert placement " + placement);
        m_showing = true;
        SystemCard::ShowCountDown("Advert placeholder", PLACEHOLDER_SECONDS, [this, done](bool ranOut) {
            // Cleared before the callback runs, so that `done` already sees isShowing() as false.
            m_showing = false;
            done(ranOut ? Result::Finished : Result::Skipped);
        });
    }

private:
    bool m_debug = false;
    bool m_initialized = false;
    bool m_showing = false;
};

}  // namespace

VideoAdverts& videoAdverts() {
    static PlaceholderAdverts service;
    return service;
}

}  // namespace platform
