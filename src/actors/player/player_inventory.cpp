/*
 * Counts what the runner carries and keeps the models on his belt in step with those counts. The
 * templates are static and must be set before Reset, which copies their meshes onto the belt
 * points and then shows or hides them. Adding or using a grenade or kit changes the count first
 * and refreshes the models after, while a successful use is also reported to the level's
 * statistics.
 */
#include "actors/player/player_inventory.h"

#include "actors/combat/grenade.h"
#include "core/app.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

namespace {

// The template is left inactive, so whoever copies it must switch the copy on, as
// InstantiateActive does.
void PrepareTemplate(const engine::Component* prefab, engine::Material* material) {
    if (!prefab) return;
    auto* renderer = prefab->GetComponentInChildren<engine::MeshRenderer>(true);
    if (renderer && material) renderer->setSharedMaterial(material);
    prefab->gameObject().SetActive(false);
}

template <class T>
T* InstantiateActive(const T* prefab, engine::Vec3 position, engine::Quat rotation) {
    if (!prefab) return nullptr;
    T& copy = engine::Instantiate(*prefab, position, rotation);
    copy.gameObject().SetActive(true);
    return &copy;
}

void Show(const engine::MeshRenderer* model, bool shown) {
    if (model) model->gameObject().SetActive(shown);
}

bool TakeOne(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

}  // namespace

void PlayerInventory::SetGrenade(Grenade* prefab, engine::Material* material) {
    m_grenadePrefab = prefab;
    PrepareTemplate(prefab, material);
}

void PlayerInventory::SetMedkit(Medic* prefab, engine::Material* material) {
    m_medkitPrefab = prefab;
    PrepareTemplate(prefab, material);
}

Grenade* PlayerInventory::InstantiateGrenade(engine::Vec3 position, engine::Quat rotation) {
    return InstantiateActive(m_grenadePrefab.get(), position, rotation);
}

Medic* PlayerInventory::InstantiateMedkit(engine::Vec3 position, engine::Quat rotation) {
    return InstantiateActive(m_medkitPrefab.get(), position, rotation);
}

void PlayerInventory::Reset(int ammo, int clipSize, int grenades, int firstAidKit, int batteries) {
    Reset();
    m_clipSize = clipSize;
    m_totalAmmo = ammo;
    m_grenades = grenades;
    m_firstAidKit = firstAidKit;
    m_batteries = batteries;
    // Must follow the ammo and clip size, since the clip gets the smaller of the two: 100 rounds
    // with a clip of 30 load 30, but 20 rounds load 20.
    Reload();

    HangModel(m_grenade1, m_grenadePrefab.get(), "grenadeMesh_", _GrenadePoint1);
    HangModel(m_grenade2, m_grenadePrefab.get(), "grenadeMesh_", _GrenadePoint2);
    HangModel(m_medic, m_medkitPrefab.get(), "medicMesh_", _MedKitPoint);
    UpdateGrenades();
    UpdateMedic();
}

void PlayerInventory::HangModel(Model& model, const engine::Component* prefab, const char* namePrefix,
                                engine::Transform* point) {
    // The old model goes before the new template is checked, so a run without a template or mesh
    // does not keep the model of the run before.
    if (model) engine::DestroyNow(&model->gameObject());
    const auto* source = prefab ? prefab->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!source || !source->_Mesh || !point) return;

    model = &engine::GameObject::Create(namePrefix + prefab->name(), point).AddComponent<engine::MeshRenderer>();
    model->_Mesh = source->_Mesh;
    model->_Materials = source->_Materials;
    model->_ProbeAnchor = m_lightProbeAnchor;
}

// Two models stand for any number: one grenade shows the first, and two or more show both.
void PlayerInventory::UpdateGrenades() {
    Show(m_grenade1, m_grenades >= 1);
    Show(m_grenade2, m_grenades >= 2);
}

void PlayerInventory::UpdateMedic() { Show(m_medic, m_firstAidKit >= 1); }

void PlayerInventory::SetLightProbesAnchor(engine::Transform* anchor) {
    // Kept as well as applied, because a later Reset builds new models and HangModel gives them
    // this anchor.
    m_lightProbeAnchor = anchor;
    for (const Model& model : {m_grenade1, m_grenade2, m_medic}) {
        if (model) model->_ProbeAnchor = anchor;
    }
}

engine::GameObject* PlayerInventory::GetMedkitObject() const { return m_medic ? &m_medic->gameObject() : nullptr; }

void PlayerInventory::AddAmmo(int count) { m_totalAmmo += std::max(count, 0); }

void PlayerInventory::AddGrenades(int count) {
    m_grenades += std::max(count, 0);
    UpdateGrenades();
}

void PlayerInventory::AddFirstAidKit(int count) {
    m_firstAidKit += std::max(count, 0);
    UpdateMedic();
}

void PlayerInventory::AddFood(int count) { m_food += std::max(count, 0); }

bool PlayerInventory::UseGrenade() {
    // An empty belt returns here, so a refused throw is not counted in the statistics.
    if (!TakeOne(m_grenades)) return false;
    App::LStates()->AddUsedGrenade();
    UpdateGrenades();
    return true;
}

bool PlayerInventory::UseBattery() {
    if (!TakeOne(m_batteries)) return false;
    App::LStates()->AddUsedBattery();
    return true;
}

bool PlayerInventory::UseFirstAidKit() {
    if (!TakeOne(m_firstAidKit)) return false;
    App::LStates()->AddUsedMedkit();
    UpdateMedic();
    return true;
}

// The total includes the clip, so one shot lowers both: 30 of 100 become 29 of 99. An empty clip
// stops at the first take and leaves the total alone until Reload fills it again.
bool PlayerInventory::GetAmmoFromClip() { return TakeOne(m_ammoInClip) && TakeOne(m_totalAmmo); }
