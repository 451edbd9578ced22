#pragma once

#include "actors/combat/flash_light.h"
#include "engine/math/vector.h"

class LaserSight;
class Weapon;

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace ks {
class Enemy;
class WeaponState;
}  // namespace ks

/// The gun in one of the runner's hands, and all that is seen of it: clip, laser sight, flash, light and shells.
/// Without a model every operation does nothing.
class HeldWeapon {
public:
    enum class Side { Left, Right };

    /// Puts the state's model on `point`. Flash and light hang on `player`, so that they don't follow the recoil.
    void Create(const ks::WeaponState& state, Side side, engine::Transform* point, engine::Transform& player);

    Weapon* model() const { return m_weapon; }
    /// The model as one of the kinds that derive from `Weapon`; null if it is another.
    template <class Kind>
    Kind* As() const {
        return dynamic_cast<Kind*>(model());
    }

    void SetVisible(bool visible);
    void SetLightProbesAnchor(engine::Transform* anchor);
    void EnableShowroomMode(bool enable);
    void UpdateSight(const ks::Enemy* target);
    void ManualUpdate(float dt);

    /// Sound, shell, flash and light. The flash is turned by `flashYaw` degrees.
    void ShowShot(float flashYaw);
    void DropClip();
    void ShowClip();
    /// Shows or hides the stakes of a stake gun.
    void ShowLoaded(bool loaded);

private:
    void CreateClip();
    void CreateLaserSight(const ks::WeaponState& state);
    void CreateFlash(engine::Transform& player);
    void EjectShell() const;
    void EjectCases() const;

    engine::Ref<Weapon> m_weapon;
    Side m_side = Side::Left;
    bool m_revolver = false;
    int m_caseCount = 0;  // this hand's half of the rounds
    engine::Ref<engine::GameObject> m_clip;
    engine::Ref<LaserSight> m_laserSight;
    engine::Ref<engine::Transform> m_lightProbeAnchor;
    engine::Ref<engine::Renderer> m_flash;
    float m_flashTime = 0;
    FlashLight m_light;
};
