/*
 * Gathers what the runner takes into a level and puts it on him. `GetEquippedItems` combines the
 * account's choices with the level's loans, and `Init` wears and arms the result. The order in
 * `Init` matters: fun items claim their attachment points before the suit fills the rest, and the
 * suit sets the reload speed and body material that `Arm` reads. The inventory is filled last of
 * the gear, followed by the kicker and the scene's extras.
 */
#include <algorithm>

#include "account/account.h"
#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "actors/combat/grenade.h"
#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/quality.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "ui/renderer_2d.h"

using SuitType = ks::Suit::SuitType;

namespace {

/// Null in the showroom, which has no level.
const ks::LevelProgress* CurrentGoal() { return ks::LevelProgressHelper::GetProgress(App::currentLevel()); }

bool InTutorial() { return CurrentGoal() && CurrentGoal()->levelType() == ks::LevelProgress::LevelType::Tutorial; }

// The first match in the catalogue's order wins, and null entries are skipped. Null when there is
// none.
Medic* FindFirstAidKit() {
    for (Medic* medic : App::globalParams()._Medics) {
        if (medic && medic->_Type == Medic::Type::FirstAidKit) return medic;
    }
    return nullptr;
}

void Lend(const ks::Level& level, Player::EquippedItems& items) {
    // A lent weapon comes without upgrades, whatever the account's own weapon has.
    if (level._OverrideWeapon) items.weaponState = ks::WeaponState(level._OverrideWeapon, ks::WeaponState::Upgrades());
    if (level._OverrideSuit) items.suit = level._OverrideSuit;
    ks::FunItem* item = level._OverrideItem;
    // An item already equipped isn't added again, or he would wear it twice.
    if (item && std::ranges::count(items.funItems, item) == 0) items.funItems.push_back(item);
}

}  // namespace

// The account stores only ids for most gear, which the catalogue turns into objects. Fun items it
// doesn't know are left out.
Player::EquippedItems Player::GetEquippedItems(const ks::Level* level) {
    const ks::Account& account = App::account();
    const ks::GlobalParams& catalogue = App::globalParams();
    EquippedItems items;
    items.weaponState = account.equippedWeapon();
    items.grenade = catalogue.GetGrenadeByUID(account.equippedGrenade().uid());
    // A default id means that no suit is worn.
    if (account.equippedSuit() != ks::UID()) items.suit = catalogue.GetSuitByUID(account.equippedSuit());
    for (const auto& [slot, uid] : account.GetEquippedFunItems()) {
        if (ks::FunItem* item = catalogue.GetFunItemByUID(uid)) items.funItems.push_back(item);
    }
    // Comes last, so that the level's loans win over the account's choices.
    if (level) Lend(*level, items);
    return items;
}

void Player::Init(const ks::WeaponState& weaponState, ks::Grenade* grenade, ks::Suit* suit,
                  const std::vector<ks::FunItem*>& funItems, int initialClipCount) {
    // A second call changes nothing, where it would otherwise add another shadow, kicker and set
    // of items.
    if (m_initialized) return;
    CreateShadow();
    m_pickEffect.Create(_PickEffect, transform());
    m_playerBehaviour->Init();

    const Worn worn = WearFunItems(funItems);
    if (suit) {
        // A suit whose look can't be loaded still gives its advantage.
        if (const ks::SuitData* look = suit->LoadSuitData()) WearSuit(*look, worn.points);
        ApplySuitAdvantage(*suit);
    }
    Arm(weaponState, grenade, worn.usable);
    FillInventory(weaponState, grenade != nullptr, initialClipCount);
    CreateKicker();
    CreateSceneExtras();
    m_initialized = true;
}

// Creates the items on the runner and reports the points they occupy, together with the one he can
// use. An item that can't be created takes no point.
Player::Worn Player::WearFunItems(const std::vector<ks::FunItem*>& funItems) {
    Worn worn;
    for (ks::FunItem* definition : funItems) {
        FunItem* item = FunItem::CreateFunItem(definition, &transform());
        if (!item) continue;
        item->transform().SetParentKeepingLocalPose(&transform());
        // With several bracelets, the last one becomes the usable item.
        if (definition->_Type == ks::FunItem::Type::Bracelets) worn.usable = item;
        for (const auto& [point, part] : item->items()) worn.points.insert(point);
    }
    return worn;
}

// Dyes the body and hangs the suit's pieces on the points that are still free. A suit without a
// material leaves the renderers as they are.
void Player::WearSuit(const ks::SuitData& suit, const std::set<std::string>& takenPoints) {
    m_material = suit._Material;
    const auto dye = [this](engine::Renderer* renderer) {
        if (renderer && m_material) renderer->setSharedMaterial(m_material);
    };
    dye(body());
    for (const auto& [pointName, item] : suit._Items) {
        // A fun item keeps its place, and the suit's piece for that point is dropped.
        if (!item || takenPoints.contains(pointName)) continue;
        if (engine::Transform* point = transform().FindDescendant(pointName)) {
            dye(Attach(*item, *point).GetComponentInChildren<engine::MeshRenderer>());
        } else {
            App::Warning("suit point [" + pointName + "] not found");
        }
    }
}

// Needs `PlayerHealth::OnCreate` to have run, since that resets the health to the plain maximum
// and would undo the bonus. With a `_MaxHealth` of 3, MegaHealth gives 6 and AdditionalHealth 4,
// both filled up.
void Player::ApplySuitAdvantage(const ks::Suit& suit) {
    m_suitType = suit.suitType();
    if (m_suitType == SuitType::MegaHealth) m_health->ResetHealth(2 * m_health->_MaxHealth);
    if (m_suitType == SuitType::AdditionalHealth) m_health->ResetHealth(m_health->_MaxHealth + 1);
    // Null for any other kind of suit, so the pointer also tells whether he has a magnet.
    m_magnet = dynamic_cast<const Suit_Magnet*>(&suit);
    if (m_magnet) SetMaterialIllumColor(m_magnet->_OffColor);
}

void Player::Arm(const ks::WeaponState& weaponState, const ks::Grenade* grenade, FunItem* usable) {
    const ks::Weapon* weapon = weaponState.weapon();
    const bool pistol = weapon && weapon->_Type == ks::Weapon::WeaponType::Pistol;
    const float reloadSpeed = m_suitType == SuitType::QuickReload ? 2 : 1;
    // The reload speed goes into the clip's state here, so the suit's type must already be known.
    m_playerAnimation->Init(pistol, reloadSpeed, /*aimSpeed=*/1);

    // Read after the suit has dyed the body, so the grenade and the medkit are given the suit's
    // material.
    engine::Material* material = body() ? body()->sharedMaterial() : nullptr;
    PlayerInventory::SetGrenade(grenade ? grenade->GetComponentInChildren<Grenade>(true) : nullptr, material);
    PlayerInventory::SetMedkit(FindFirstAidKit(), material);

    const bool sweep = ks::LevelProgressHelper::IsSweep(CurrentGoal());
    // The player owns the renderer and the attack gets a bare pointer, so this must stay alive for
    // as long as the attack draws with it.
    m_renderer = std::make_unique<Renderer2D>("aim", Renderer2D::RenderLayer::Layer0);
    m_playerAttack->Init(weaponState, weapon ? weapon->LoadWeapon() : nullptr, !sweep, usable, m_renderer.get());
    if (sweep) m_playerAttack->SetSweepMode();
}

// The profile takes back whatever is left at the end, so nothing of it may stay behind for want of other gear.
void Player::FillInventory(const ks::WeaponState& weaponState, bool hasGrenade, int clipCount) {
    // The clip is cut to whole rounds before it is multiplied: a size of 12.6 with 5 clips gives
    // 60 rounds, not 63.
    const int clipSize = engine::TruncateToInt(weaponState.GetParamValueByType(ks::WeaponState::ParamType::Clip));
    const int ammo = clipCount * clipSize;
    if (InTutorial()) {
        // The tutorial hands out its own number of grenades, and none of the account's supplies
        // are brought in.
        m_playerInventory->Reset(ammo, clipSize, hasGrenade ? App::globalParams()._Tutorial._GrenadeCount : 0, 0, 0);
        return;
    }
    const ks::Account& account = App::account();
    const int grenades = hasGrenade ? account.equippedGrenade().count() : 0;
    // Aid kits and batteries are passed on whatever he wears; only the grenades depend on having
    // one equipped.
    m_playerInventory->Reset(ammo, clipSize, grenades, account.firstAidKit(), account.batteries());
}

// The controller passes through loose things, so a solid of its shape goes along to shove them.
void Player::CreateKicker() {
    const auto* controller = GetComponent<engine::CharacterController>();
    if (!controller) return;
    engine::GameObject& kicker = engine::GameObject::Create("kicker", &transform());
    kicker.setLayer(ks::Layers::kicker());
    // Kinematic, so it follows the runner and pushes other bodies without being pushed itself.
    kicker.AddComponent<engine::RigidBody>().setKinematic(true);
    auto& capsule = kicker.AddComponent<engine::CapsuleCollider>();
    // The shape is copied once, so a later change to the controller doesn't reach the kicker.
    capsule.setRadius(controller->radius());
    capsule.setHeight(controller->height());
    capsule.setCenter(controller->center());
}

void Player::CreateSceneExtras() {
    const LevelDesc* level = App::currentLevel();
    // Low quality and the showroom go without any of these, the effects and bone items included.
    if (!ks::Quality::particles() || !level || !level->_GeneratedLevel) return;
    const ks::SceneSettings* settings = level->_GeneratedLevel->LoadSceneSettings();
    if (!settings) return;

    if (settings->_Particles) Attach(*settings->_Particles, transform());
    m_effects.Init(settings->_Effects, transform().position().y);
    for (const auto& [item, boneName] : settings->_PlayerItems) {
        engine::Transform* bone = transform().FindDescendant(boneName);
        // Unlike a suit's point, a missing bone is passed over without a warning.
        if (item && bone) Attach(*item, *bone);
    }
}
