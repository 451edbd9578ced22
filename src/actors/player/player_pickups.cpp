/*
 * Collects items that the player touches or that a magnet draws in, and makes the magnet suit
 * glow. PickPickables takes near items at once or hands them to m_magnetItems, which
 * ProcessMagnetItems moves a step towards the player on each call. Both end in PickItem, which
 * credits the item through TakeItem and logs it until GetAndClearLastPickedItems empties the log.
 */
#include "account/account.h"
#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "engine/base/enum_names.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

using engine::Vec3;

namespace {

// Squared, so that distances can be compared without a root: 0.25 is a reach of 0.5 units.
constexpr float PICK_DIST_SQ = 0.25F;
constexpr float GLOW_PULSE_SPEED = 3;  // radians a second

// The standard sRGB decoding curve for one channel: 0.5 becomes about 0.214.
float ToLinear(float value) { return value <= 0.04045F ? value / 12.92F : std::pow((value + 0.055F) / 1.055F, 2.4F); }

engine::Color ToLinear(engine::Color color) {
    return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a};
}

}  // namespace

bool Player::PickPickables(const Pickables* pickables) {
    if (!pickables) return false;
    bool taken = false;
    for (ks::Pickable* item : *pickables) {
        if (!item || item->picked()) continue;
        const Vec3 offset = transform().position() - item->transform().position();
        const float distanceSq = engine::LengthSquared(m_magnet ? engine::Flat(offset) : offset);
        if (m_magnet && distanceSq <= m_magnet->_Distance * m_magnet->_Distance) {
            // Marked as soon as it is queued, so that the next scan skips it while it is still on
            // its way.
            item->setPicked(true);
            m_magnetItems.emplace_back(item);
        } else if (distanceSq <= PICK_DIST_SQ) {
            taken |= PickItem(*item, /*forceDestroy=*/false);
        }
    }
    return taken;
}

bool Player::ProcessMagnetItems(float dt) {
    const Vec3 feet = transform().position();
    bool taken = false;
    // Runs backwards, so that erasing an entry does not shift those still to be visited. The index
    // is signed because it ends at -1.
    for (auto index = std::ssize(m_magnetItems) - 1; index >= 0; --index) {
        // An item that left with its sector is just forgotten.
        if (ks::Pickable* item = m_magnetItems[index]) {
            const Vec3 place = engine::MoveTowards(item->transform().position(), feet, m_magnet->_MagnetSpeed * dt);
            item->transform().setPosition(place);
            if (engine::LengthSquared(feet - place) > PICK_DIST_SQ) continue;
            taken |= PickItem(*item, /*forceDestroy=*/true);
        }
        m_magnetItems.erase(m_magnetItems.begin() + index);
    }
    return taken;
}

bool Player::PickItem(ks::Pickable& item, bool forceDestroy) {
    const bool taken = TakeItem(item);
    m_lastPickedObjects.push_back({item.type, item.amount});
    item.setPicked(true);
    // A refused item that was touched directly stays in the scene, marked as picked so that it is
    // not tried again. One that the magnet brought in is destroyed either way.
    if (taken || forceDestroy) engine::Destroy(&item.gameObject());
    return taken;
}

bool Player::TakeItem(const ks::Pickable& item) {
    using Type = ks::Pickable::Type;
    ks::LevelStates& run = *App::LStates();
    switch (item.type) {
        case Type::Ammo: TakeClips(item.amount); break;
        case Type::Grenade: m_playerInventory->AddGrenades(item.amount); break;
        case Type::FirstAidKit: m_playerInventory->AddFirstAidKit(item.amount); break;
        case Type::Food:
            m_playerInventory->AddFood(item.amount);
            run.CollectFood();
            break;
        case Type::Cash: run.AddCashPicked(item.amount); break;
        // With 3 slots a count of 3 is accepted and 4 is refused; the box is reported to the run
        // in both cases.
        case Type::Random: run.AddRandomBoxPicked(); return run.randomBoxPicked() <= App::account().backpackSlotCount();
        default: App::Warning("unknown pickable type " + std::string(engine::EnumName(item.type)));
    }
    return true;
}

void Player::TakeClips(int count) {
    // Must be read before the ammo is added, because the reload below is only for a player who had
    // none.
    const bool wasDry = m_playerInventory->totalAmmo() == 0;
    m_playerInventory->AddAmmo(count * m_playerInventory->clipSize());
    if (wasDry && m_playerInventory->totalAmmo() > 0) m_playerAttack->Reload();
}

std::vector<Player::PickedItem> Player::GetAndClearLastPickedItems() { return std::exchange(m_lastPickedObjects, {}); }

void Player::UpdateSuit() {
    if (!m_magnet) return;
    // Maps the sine from -1..1 to 0..1, where 0 gives the on colour. A full cycle takes 2π/3,
    // about 2.1 seconds.
    const float pulse = (std::sin(GLOW_PULSE_SPEED * App::levelTime()) + 1) / 2;
    SetMaterialIllumColor(engine::Lerp(ToLinear(m_magnet->_OnColor), m_magnet->_OffColor, pulse));
}

void Player::SetMaterialIllumColor(engine::Color color) {
    if (m_material) m_material->SetColor("_IllumColor", color);
}
