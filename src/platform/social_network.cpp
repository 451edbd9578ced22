/*
 * Plays a social network from a configured token and user id. Init fixes the token and, in a later
 * frame, marks the service initialized and restores an earlier login; Login needs that to have
 * happened. Both answer through Later, whose queue keeps their order, so a Login called right
 * after Init still finds the service initialized. Requests and purchases become events in one
 * journal, with or without a login.
 */
#include "platform/social_network.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/host/stored_settings.h"
#include "platform/config.h"
#include "platform/later.h"
#include "platform/system_card.h"

namespace platform {
namespace {

/// Holds the id of the user who logged in last, so that the login outlasts the launch. Never the token.
constexpr const char* LOGGED_IN_KEY = "socialNetwork.loggedIn";
constexpr const char* JOURNAL_NAME = "social";

// A variable that is set but empty counts as unset. Token and user id are looked up separately, so
// one may come from the environment and the other from the settings.
std::string EnvironmentOr(const char* variable, const std::string& setting) {
    const char* value = std::getenv(variable);
    return value && *value ? value : setting;
}

SocialNetwork::AccessToken ConfiguredToken() {
    const Config::Social& settings = Config::current().social;
    return {EnvironmentOr("KESTROW_SOCIAL_TOKEN", settings.token),
            EnvironmentOr("KESTROW_SOCIAL_USER", settings.userId)};
}

class DesktopSocialNetwork final : public SocialNetwork {
public:
    /// A token without the address to use it at could only ever time out, so it is no network.
    bool setUp() const override {
        const AccessToken token = ConfiguredToken();
        return !token.text.empty() && !token.userId.empty() && !Config::current().social.graphUrl.empty();
    }

    bool initialized() const override { return m_initialized; }

    void Init(std::function<void()> done) override {
        m_token = ConfiguredToken();
        // No token or no user id is the ordinary case of no network and ends silently; only the
        // missing address below is logged. In both cases `done` is dropped.
        if (m_token.text.empty() || m_token.userId.empty()) return;
        if (!setUp()) {
            return engine::LogInfo("social network: a token and a user id but no graphUrl; it is not set up");
        }
        Later([this, done = std::move(done)] {
            m_initialized = true;
            // The stored id has to match the configured user, so after a change of user the old
            // login isn't taken over.
            m_loggedIn = engine::StoredSettings::Get(LOGGED_IN_KEY) == m_token.userId;
            done();
        });
    }

    bool loggedIn() const override { return m_loggedIn; }
    AccessToken token() const override { return m_loggedIn ? m_token : AccessToken(); }

    void Login(const std::vector<std::string>& /*permissions*/, std::function<void(const std::string&)> done) override {
        Later([this, done = std::move(done)] {
            // Checked when the answer runs, not when Login is called, so that an Init still
            // waiting in the queue counts.
            if (!m_initialized) return done("not initialized");
            m_loggedIn = true;
            engine::StoredSettings::Set(LOGGED_IN_KEY, m_token.userId);
            engine::StoredSettings::Flush();
            done("");
        });
    }

    void Logout() override {
        // Takes effect during the call, unlike Login; the flush makes it last without waiting for
        // another save.
        m_loggedIn = false;
        engine::StoredSettings::Remove(LOGGED_IN_KEY);
        engine::StoredSettings::Flush();
    }

    /// The card stands for the network's dialog; what the player does there is not the game's to know.
    void AppRequest(const std::string& message, const std::string& title, const std::string& data) override {
        // `data` goes to the journal only; the card shows just the title and message.
        LogEvent("appRequest", std::nullopt, {{"message", message}, {"title", title}, {"data", data}});
        SystemCard::ShowRequest(title, message);
    }

    void LogEvent(const std::string& name, std::optional<float> valueToSum,
                  const EventParameters& parameters) override {
        WriteToEventJournal(JOURNAL_NAME, name, valueToSum, parameters);
    }

    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override {
        // Copied because the caller's list is const. A purchase of 4.99 in USD becomes the event
        // "purchase" with the value 4.99 and a last parameter currency=USD.
        EventParameters withCurrency = parameters;
        withCurrency.push_back({"currency", currency});
        LogEvent("purchase", amount, withCurrency);
    }

private:
    AccessToken m_token;
    bool m_initialized = false;
    bool m_loggedIn = false;
};

}  // namespace

SocialNetwork& socialNetwork() {
    static DesktopSocialNetwork service;
    return service;
}

}  // namespace platform
