#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider_proxy.h"

namespace engine {

/// Turns the pairs that touch in each step into the callbacks for those that began or ceased to.
class ContactTracker {
public:
    /// `normal` points towards `first`. A pair may be noted several times; the first note counts.
    void NoteCollision(ColliderProxy& first, ColliderProxy& second, Vec3 point, Vec3 normal);
    void NoteOverlap(ColliderProxy& trigger, ColliderProxy& other);

    /// Ends the step: exits first, then entries, each in the order in which the colliders came into play.
    void Deliver();

private:
    struct Touch {
        std::pair<int, int> serials;
        Ref<ColliderProxy> first;
        Ref<ColliderProxy> second;
        bool isOverlap = false;
        Vec3 point;
        Vec3 normal;
    };

    static std::vector<Touch> Difference(const std::vector<Touch>& touches, const std::vector<Touch>& without);
    static void Announce(const Touch& touch, bool began);

    std::vector<Touch> m_before;
    std::vector<Touch> m_now;
};

}  // namespace engine
