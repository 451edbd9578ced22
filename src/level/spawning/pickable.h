#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace ks {

/// Something that the runner collects by running through it. The sector manager places it, and it leaves with its
/// sector, so hold it by `Ref`.
class Pickable : public engine::Component {
public:
    enum class Type { None, Ammo, Grenade, FirstAidKit, Food, Cash, Random };

    Type type = Type::None;
    int amount = 0;
    engine::Ref<engine::AudioClip> PickUpSound;
    AUTHORED_FIELDS(type, amount, PickUpSound)

    bool picked() const { return m_picked; }
    void setPicked(bool picked) { m_picked = picked; }

private:
    bool m_picked = false;
};

/// A spot of a template where a pickup may be put.
class AutoPickable : public engine::Component {};

}  // namespace ks
