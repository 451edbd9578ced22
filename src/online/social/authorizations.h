#pragma once

#include <deque>

#include "online/social/facebook.h"

namespace ks {

/// The social network's permission queue: actions wait by kind, and one login serves all that wait for it.
class Authorizations {
public:
    using Kind = Facebook::Permissions;

    bool onAuthorization() const { return m_onAuthorization; }
    void SetGranted(std::vector<std::string> permissions) { m_permissions = std::move(permissions); }

    void Do(Facebook::Action action, Kind kind);
    void Update();

private:
    struct AuthorizationData {
        Kind permissions;
        std::vector<Facebook::Action> actions;
        bool requested = false;
    };

    bool HasPermissions(Kind kind) const;
    void AskFor(Kind kind);

    std::deque<AuthorizationData> m_queue;
    std::vector<std::string> m_permissions;
    bool m_onAuthorization = false;
};

}  // namespace ks
