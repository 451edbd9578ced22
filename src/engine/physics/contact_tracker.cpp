/*
 * Compares the pairs noted in this step with those of the step before and tells components about
 * the difference. Notes gather in `m_now`; `Deliver` sorts and thins them, keeps them in
 * `m_before` for next time, and only then makes the calls. It belongs after all of a step's notes,
 * as a pair missing from them counts as ended.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// Calls the running components of the collider's object and of its body's, for as long as `other` exists.
template <class Call>
void Tell(Collider& collider, const Collider& other, Call call) {
    // Checked before each call, since an earlier callback may have changed either answer.
    const auto visit = [&](Component& component) {
        if (component.running() && other.alive()) call(component);
    };
    const RigidBody* body = collider.attachedRigidBody();
    collider.gameObject().ForEachComponent(visit);
    // A collider on the body's own object would otherwise have its components told twice.
    if (body && &body->gameObject() != &collider.gameObject()) body->gameObject().ForEachComponent(visit);
}

}  // namespace

void ContactTracker::NoteCollision(ColliderProxy& first, ColliderProxy& second, Vec3 point, Vec3 normal) {
    // Serials 7 and 3 give the key (3, 7) whichever way round the pair is noted, while `first` and
    // `second` stay as passed, because `normal` depends on them.
    m_now.push_back({std::minmax({first.serial(), second.serial()}), &first, &second, false, point, normal});
}

void ContactTracker::NoteOverlap(ColliderProxy& trigger, ColliderProxy& other) {
    m_now.push_back({std::minmax({trigger.serial(), other.serial()}), &trigger, &other, true});
}

void ContactTracker::Deliver() {
    // Stable, so that of equal pairs the first noted stays in front and survives `unique`.
    // `Difference` needs the order too.
    std::ranges::stable_sort(m_now, {}, &Touch::serials);
    const auto samePair = [](const Touch& a, const Touch& b) { return a.serials == b.serials; };
    m_now.erase(std::unique(m_now.begin(), m_now.end(), samePair), m_now.end());
    // With (1, 2) and (3, 4) before, and (3, 4) and (5, 6) now, (1, 2) has ended and (5, 6) has
    // begun.
    const std::vector<Touch> ended = Difference(m_before, m_now);
    const std::vector<Touch> begun = Difference(m_now, m_before);
    m_before.swap(m_now);
    m_now.clear();

    for (const Touch& touch : ended) Announce(touch, false);
    for (const Touch& touch : begun) Announce(touch, true);
}

std::vector<ContactTracker::Touch> ContactTracker::Difference(const std::vector<Touch>& touches,
                                                              const std::vector<Touch>& without) {
    std::vector<Touch> rest;
    std::ranges::set_difference(touches, without, std::back_inserter(rest), {}, &Touch::serials, &Touch::serials);
    return rest;
}

void ContactTracker::Announce(const Touch& touch, bool began) {
    if (!touch.first || !touch.second || (!touch.isOverlap && !began)) return;
    const auto tell = [&](Collider& collider, Collider& other, Vec3 normal) {
        Tell(collider, other, [&](Component& receiver) {
            if (!touch.isOverlap) return receiver.OnCollisionEnter({other, touch.point, normal});
            began ? receiver.OnTriggerEnter(other) : receiver.OnTriggerExit(other);
        });
    };
    // The colliders outlast the frame; their proxies may go with the first callback.
    Collider& first = touch.first->collider();
    Collider& second = touch.second->collider();
    tell(first, second, touch.normal);
    tell(second, first, -touch.normal);
}

}  // namespace engine
