#pragma once

#include "account/catalogue/fun_item.h"

namespace engine {
class AudioClip;
class Light;
}  // namespace engine
class ShootLine;

namespace ks {

/// The catalogue's definition of the shocker: bracelets that spend a battery on a chain of discharges.
class Shocker : public FunItem {
public:
    float _ShockRadius = 0;  ///< Metres within which the first discharge finds a zombie.
    AUTHORED_FIELDS_AFTER(FunItem, _ShockRadius)
};

}  // namespace ks

using KS_Shocker = ks::Shocker;

/// The worn shocker, with the look and sound of its discharge.
class Shocker : public FunItem {
public:
    engine::Ref<ShootLine> _ShootLineEffect;
    engine::Ref<engine::GameObject> _ShockParticles;
    engine::Ref<engine::AudioClip> _DischargeSound;
    engine::Ref<engine::Light> _DischargeLight;
    float _DischargeLightTime = 0;
    AUTHORED_FIELDS_AFTER(FunItem, _ShootLineEffect, _ShockParticles, _DischargeSound, _DischargeLight,
                          _DischargeLightTime)
};
