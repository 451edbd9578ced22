#pragma once

#include <vector>

#include "engine/math/scalar.h"
#include "engine/scene/component.h"

namespace ks {

class Pickable;
class Respawn;

/// A level's goal: what kind of level it is, how thickly zombies stand along it and which pickups are scattered.
/// `LevelProgressHelper` answers the questions that cut across the kinds.
class LevelProgress : public engine::Component {
public:
    enum class LevelType {
        None,
        Distance,
        Distance_Survival,
        Collect,
        Kill,
        Kill_Survival,
        Collect_Survival,
        Cash_Survival,
        Backpack_Survival,
        NoWeapon_Survival,
        Sweep,
        Sweep_Survival,
        Tutorial = 100,
    };

    struct BonusSet {
        std::vector<engine::Ref<Pickable>> _Bonuses;
        int _NumberPerSector = 0;
        int _SkipSectors = 0;
        AUTHORED_FIELDS(_Bonuses, _NumberPerSector, _SkipSectors)
    };

    int _RecommendedWeaponDamage = 0;
    int _RecommendedWeaponClip = 0;
    std::vector<BonusSet> _Bonuses;
    engine::Ref<Respawn> _DefaultRespawn;
    AUTHORED_FIELDS(_RecommendedWeaponDamage, _RecommendedWeaponClip, _Bonuses, _DefaultRespawn)

    virtual LevelType levelType() const { return LevelType::None; }
    int recommendedWeaponDamage() const { return _RecommendedWeaponDamage; }
    int recommendedWeaponClip() const { return _RecommendedWeaponClip; }

    /// Called once for each instance of the level, before the run.
    virtual void Init() {}
    /// The density of zombies, 0 to 1, so many metres into the run.
    virtual float EnemyCoeffAtDistance(float /*distance*/) const { return 0; }

    /// How much of `whole` is done, 0 to 1. A whole of 0 or less counts as 1.
    static float FractionOf(float done, float whole) { return engine::Clamp01(whole > 0 ? done / whole : done); }
};

/// The tutorial's goal: a fixed stretch, with every spawn point filled.
class LevelProgress_Tutorial : public LevelProgress {
public:
    float _Distance = 0;
    AUTHORED_FIELDS_AFTER(LevelProgress, _Distance)

    LevelType levelType() const override { return LevelType::Tutorial; }
    float EnemyCoeffAtDistance(float /*distance*/) const override { return 1; }
    float distance() const { return _Distance; }
};

}  // namespace ks
