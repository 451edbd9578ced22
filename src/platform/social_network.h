#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

/// What the social network's own kit does on a phone: signing in, the invite dialog and app events.
class SocialNetwork {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
    };

    virtual ~SocialNetwork() = default;

    /// Whether the network is there at all on this device. Where it isn't, nothing of it is offered.
    virtual bool setUp() const = 0;
    virtual bool initialized() const = 0;
    /// `done` never comes where there is no such network.
    virtual void Init(std::function<void()> done) = 0;

    virtual bool loggedIn() const = 0;
    /// Empty unless logged in.
    virtual AccessToken token() const = 0;
    /// The error text is empty when the player logged in or merely cancelled.
    virtual void Login(const std::vector<std::string>& permissions,
                       std::function<void(const std::string& error)> done) = 0;
    /// Forgets the login, here and for the next launches.
    virtual void Logout() = 0;

    virtual void AppRequest(const std::string& message, const std::string& title, const std::string& data) = 0;
    virtual void LogEvent(const std::string& name, std::optional<float> valueToSum,
                          const EventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) = 0;
};

/// The desktop's signs in with the token and user id of the settings, or of KESTROW_SOCIAL_TOKEN and
/// KESTROW_SOCIAL_USER in the environment, against the settings' graph address; without all three it is absent.
/// Invitations and events go to the event journal, and an invitation opens a `SystemCard` where the phone would show
/// the network's dialog.
SocialNetwork& socialNetwork();

}  // namespace platform
