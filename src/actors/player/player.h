#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/equipment/suit.h"
#include "actors/equipment/weapon_state.h"
#include "actors/player/ambient_effects.h"
#include "actors/player/timed_effect.h"
#include "engine/scene/layers.h"
#include "level/generated_level_base.h"
#include "level/spawning/bonus_set.h"
#include "level/spawning/pickable.h"

class FunItem;
class PlayerAnimation;
class PlayerAttack;
class PlayerBehaviour;
class PlayerHealth;
class PlayerInventory;
class PlayerMotor;
class Renderer2D;

namespace engine {
class AudioClip;
class Camera;
class SkinnedMeshRenderer;
}  // namespace engine

namespace ks {
class FunItem;
class Grenade;
class Level;
}  // namespace ks

/// The root of the runner: equips the components beside it, runs them in order and collects pickups.
/// A level calls `Init`, `PlayerMotor::Init` and `SetupCamera`, then `ManualUpdate` each frame; the showroom only
/// `Init` and `UpdateSuit`. Both call `ManualDestroy` before they destroy the object.
class Player : public engine::Component {
public:
    using Pickables = ks::Pickables;

    struct PickedItem {
        ks::Pickable::Type type = ks::Pickable::Type::None;
        int count = 0;
    };

    struct EquippedItems {
        ks::WeaponState weaponState;
        ks::Grenade* grenade = nullptr;
        ks::Suit* suit = nullptr;
        std::vector<ks::FunItem*> funItems;
    };

    engine::Ref<engine::GameObject> _PickEffect;
    float _PickEffectTime = 0;
    engine::Ref<engine::AudioClip> _PickSound;
    float _ResurrectImmortalTime = 0;
    engine::Ref<engine::GameObject> _ResurrectImmortalEffect;
    engine::Ref<engine::GameObject> _ShadowDecal;
    engine::Ref<engine::AudioClip> _Slowdown;  ///< For the level to play when a zombie gets past.
    AUTHORED_FIELDS(_PickEffect, _PickEffectTime, _PickSound, _ResurrectImmortalTime, _ResurrectImmortalEffect,
                    _ShadowDecal, _Slowdown)

    /// What the profile has equipped, with what `level`, if any, lends in its place.
    static EquippedItems GetEquippedItems(const ks::Level* level);

    Player();
    ~Player() override;

    /// Once only. The grenade and the suit may be null.
    void Init(const ks::WeaponState& weaponState, ks::Grenade* grenade, ks::Suit* suit,
              const std::vector<ks::FunItem*>& funItems, int initialClipCount);
    /// Keeps the scenery's camera and destroys the others. Without one the runner never moves.
    void SetupCamera(float farClipDistance, ks::GeneratedLevel::Scene scene);
    /// Lights what he holds and carries as his body is lit.
    void UpdateLightProbesAnchor();
    /// Makes him immortal for a while.
    void SetResurrected();
    void EnableShowroomMode(bool enable);

    /// Only during a run. `pickables` may be null.
    void ManualUpdate(float dt, const Pickables* pickables);
    /// Pulses the magnet suit's glow.
    void UpdateSuit();
    /// Destroys what is his but not below his object.
    void ManualDestroy();

    void Shoot();
    /// In the order of picking, with the boxes that did not fit the backpack.
    std::vector<PickedItem> GetAndClearLastPickedItems();

    PlayerBehaviour& Behaviour() const { return *m_playerBehaviour; }
    PlayerMotor& Motor() const { return *m_playerMotor; }
    PlayerInventory& Inventory() const { return *m_playerInventory; }
    PlayerHealth& Health() const { return *m_health; }
    PlayerAttack& Attack() const { return *m_playerAttack; }
    PlayerAnimation& Animation() const { return *m_playerAnimation; }
    ks::Suit::SuitType suitType() const { return m_suitType; }
    /// The layers of the scenery that stops him.
    engine::LayerMask playerColliderMask() const;
    /// He has lain dead long enough for the death screen.
    bool deathShown() const;

    void OnCreate() override;

private:
    /// What the fun items came to.
    struct Worn {
        std::set<std::string> points;
        FunItem* usable = nullptr;
    };

    // player.cpp
    static engine::GameObject& Attach(const engine::GameObject& prefab, engine::Transform& point);
    void CreateShadow();
    void UpdateShadow();
    void UpdateImmortality(float dt);
    void SetImmortal(bool immortal);
    engine::SkinnedMeshRenderer* body() const;

    // player_equipment.cpp
    Worn WearFunItems(const std::vector<ks::FunItem*>& funItems);
    void WearSuit(const ks::SuitData& suit, const std::set<std::string>& takenPoints);
    void ApplySuitAdvantage(const ks::Suit& suit);
    void Arm(const ks::WeaponState& weaponState, const ks::Grenade* grenade, FunItem* usable);
    void FillInventory(const ks::WeaponState& weaponState, bool hasGrenade, int clipCount);
    void CreateKicker();
    void CreateSceneExtras();

    // player_pickups.cpp
    bool PickPickables(const Pickables* pickables);
    bool ProcessMagnetItems(float dt);
    bool PickItem(ks::Pickable& item, bool forceDestroy);
    bool TakeItem(const ks::Pickable& item);
    void TakeClips(int count);
    void SetMaterialIllumColor(engine::Color color);

    engine::Ref<PlayerBehaviour> m_playerBehaviour;
    engine::Ref<PlayerMotor> m_playerMotor;
    engine::Ref<PlayerHealth> m_health;
    engine::Ref<PlayerAttack> m_playerAttack;
    engine::Ref<PlayerAnimation> m_playerAnimation;
    engine::Ref<PlayerInventory> m_playerInventory;
    engine::Ref<engine::Camera> m_camera;
    std::unique_ptr<Renderer2D> m_renderer;  // of the aim reticle
    bool m_initialized = false;

    ks::Suit::SuitType m_suitType = ks::Suit::SuitType::Default;
    engine::Ref<engine::Material> m_material;
    engine::Ref<const Suit_Magnet> m_magnet;
    Pickables m_magnetItems;  // in flight
    std::vector<PickedItem> m_lastPickedObjects;

    engine::Ref<engine::Transform> m_shadowDecal;
    engine::Ref<engine::Transform> m_shadowDecalBone;
    TimedEffect m_pickEffect;
    AmbientEffects m_effects;
    bool m_onAfterResurrect = false;
    float m_afterResurrectTime = 0;
    engine::Ref<engine::GameObject> m_immortalEffect;
};
