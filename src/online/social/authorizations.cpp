/*
 * Holds back actions until the login has the permissions they need. Do runs an action at once if
 * they are there, and otherwise files it under its kind. Update works on the front entry: the
 * first pass starts a login, and a pass after the answer runs the waiting actions with an empty
 * string or an error.
 */
#include "online/social/authorizations.h"

#include <algorithm>

#include "platform/social_network.h"

namespace ks {
namespace {

using Names = std::vector<std::string>;

Names NamesOf(Authorizations::Kind kind) {
    switch (kind) {
        case Authorizations::Kind::Friends: return {"user_friends"};
        case Authorizations::Kind::PostPicture:
        case Authorizations::Kind::Share: return {"publish_actions"};
        default: return {};
    }
}

bool Contains(const Names& names, const std::string& name) { return std::ranges::count(names, name) > 0; }

Names United(Names names, const Names& more) {
    for (const std::string& name : more) {
        if (!Contains(names, name)) names.push_back(name);
    }
    return names;
}

}  // namespace

void Authorizations::Do(Facebook::Action action, Kind kind) {
    if (HasPermissions(kind)) return action("");
    const auto waiting = std::ranges::find(m_queue, kind, &AuthorizationData::permissions);
    (waiting == m_queue.end() ? m_queue.emplace_back(AuthorizationData{kind}) : *waiting)
        .actions.push_back(std::move(action));
}

void Authorizations::Update() {
    while (!m_onAuthorization && !m_queue.empty()) {
        const bool granted = HasPermissions(m_queue.front().permissions);
        // `requested` allows one login per entry, so a refusal ends in an error for its actions
        // instead of asking again each frame.
        if (!granted && !std::exchange(m_queue.front().requested, true)) return AskFor(m_queue.front().permissions);

        // The entry leaves the queue before its actions run, because an action may call Do and
        // change the queue.
        const std::vector<Facebook::Action> actions = std::move(m_queue.front().actions);
        m_queue.pop_front();
        for (const Facebook::Action& action : actions) action(granted ? "" : "authorization error");
    }
}

// A kind without names needs only the connection.
bool Authorizations::HasPermissions(Kind kind) const {
    return Facebook::connected() && std::ranges::all_of(NamesOf(kind), [this](const std::string& name) {
               return Contains(m_permissions, name);
           });
}

void Authorizations::AskFor(Kind kind) {
    m_onAuthorization = true;
    // Permissions already held are asked for again along with the new ones. The callback keeps
    // `this`, so the object must stay where it is until the answer.
    platform::socialNetwork().Login(United(NamesOf(kind), m_permissions), [this, kind](const std::string& error) {
        m_onAuthorization = false;
        if (!error.empty()) return Facebook::Error(error);
        m_permissions = United(m_permissions, NamesOf(kind));
    });
}

}  // namespace ks
