#pragma once

#include "actors/equipment/consumables.h"
#include "actors/equipment/inventory.h"
#include "engine/math/rotation.h"

class Grenade;

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// The runner's inventory in play: what he uses and picks up, and the grenades and the kit that show on his belt.
/// Additions of nothing or less are ignored; a use answers whether there was anything to use.
class PlayerInventory : public ks::Inventory {
public:
    engine::Ref<engine::Transform> _GrenadePoint1;
    engine::Ref<engine::Transform> _GrenadePoint2;
    engine::Ref<engine::Transform> _MedKitPoint;
    AUTHORED_FIELDS(_GrenadePoint1, _GrenadePoint2, _MedKitPoint)

    // The run's templates, which may be null. They take the suit's material, and stay until the next run sets its own.
    static void SetGrenade(Grenade* prefab, engine::Material* material);
    static void SetMedkit(Medic* prefab, engine::Material* material);
    // Null without a template.
    static Grenade* InstantiateGrenade(engine::Vec3 position, engine::Quat rotation);
    static Medic* InstantiateMedkit(engine::Vec3 position, engine::Quat rotation);

    using ks::Inventory::Reset;
    /// `ammo` includes the first clip. Food starts at 0.
    void Reset(int ammo, int clipSize, int grenades, int firstAidKit, int batteries) override;
    void SetLightProbesAnchor(engine::Transform* anchor);
    /// The kit on the belt; null if there is no model.
    engine::GameObject* GetMedkitObject() const;

    void AddAmmo(int count);
    void AddGrenades(int count);
    void AddFirstAidKit(int count);
    void AddFood(int count);

    bool UseGrenade();
    bool UseBattery();
    bool UseFirstAidKit();
    bool GetAmmoFromClip();
    void Reload() { m_ammoInClip = std::min(m_clipSize, m_totalAmmo); }

private:
    using Model = engine::Ref<engine::MeshRenderer>;

    static inline engine::Ref<Grenade> m_grenadePrefab;
    static inline engine::Ref<Medic> m_medkitPrefab;

    void HangModel(Model& model, const engine::Component* prefab, const char* namePrefix, engine::Transform* point);
    void UpdateGrenades();
    void UpdateMedic();

    Model m_grenade1;
    Model m_grenade2;
    Model m_medic;
    engine::Ref<engine::Transform> m_lightProbeAnchor;
};
