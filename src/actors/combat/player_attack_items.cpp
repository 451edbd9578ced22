/*
 * Carries out grenade throws and the use of the worn item. A throw spends a grenade from the
 * inventory, hides the guns and hangs the grenade on the hand. The animation's events only set
 * flags, which `UpdateGrenade` turns into pulling the pin and letting go. When the animation ends,
 * the guns come back.
 */
#include <utility>
#include "actors/combat/grenade.h"
#include "actors/combat/player_attack.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "engine/scene/attachment.h"
#include "level/level_states.h"

void PlayerAttack::ThrowGrenade() {
    if (m_state != State::Grenade && !App::LStates()->Player_OnFinish) m_doAction = Action::ThrowGrenade;
}

void PlayerAttack::DoThrowGrenade() {
    if (!m_inventory->UseGrenade()) return;
    m_playerAnimation->ThrowGrenade();
    for (HeldWeapon& hand : m_weapons) hand.SetVisible(false);
    TakeGrenadeInHand();
    // A flag left over from an earlier throw would otherwise act on this grenade at once.
    m_grenadePullPin = false;
    m_trowGrenade = false;
    m_state = State::Grenade;
}

void PlayerAttack::TakeGrenadeInHand() {
    if (!_GrenadePoint) return;
    m_grenade = PlayerInventory::InstantiateGrenade(_GrenadePoint->position(), _GrenadePoint->rotation());
    if (!m_grenade) return;
    engine::Attach(m_grenade->transform(), *_GrenadePoint);
    m_grenade->SetLightProbeAnchor(m_lightProbeAnchor);
    m_grenade->SetExplosionHandler([motor = m_playerMotor](float duration) {
        if (motor) motor->SetOnExplosion(duration);
    });
}

void PlayerAttack::UpdateGrenade() {
    if (m_grenade && std::exchange(m_grenadePullPin, false)) m_grenade->PullPin();
    if (m_grenade && std::exchange(m_trowGrenade, false)) ReleaseGrenade().Throw();
    if (m_playerAnimation->onGrenade()) return;

    for (HeldWeapon& hand : m_weapons) hand.SetVisible(true);
    m_state = State::NoAction;
    // After the change of state, since `Reload` refuses in any state but `NoAction`.
    if (needsReload()) Reload();
}

Grenade& PlayerAttack::ReleaseGrenade() {
    Grenade& grenade = *std::exchange(m_grenade, nullptr);
    grenade.transform().SetParent(nullptr);
    KeepThrown(grenade);
    return grenade;
}

void PlayerAttack::KeepThrown(engine::Component& grenade) {
    // Entries of grenades that are gone are cleared here, so the list doesn't grow over a long
    // run.
    std::erase(m_thrownGrenades, nullptr);
    m_thrownGrenades.emplace_back(&grenade);
}

void PlayerAttack::DoUseItem() {
    // Readiness is tested first, so that no battery is spent while the shocker can't discharge.
    if (m_shocker.ready() && m_inventory->UseBattery()) m_shocker.Discharge();
}
