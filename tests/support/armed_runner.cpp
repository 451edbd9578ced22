/*
 * Spawns the player from the catalogue's prefab and hangs his movement on the range's frame
 * callback. Each frame writes velocity and position to the shared level state, then copies that
 * position to the transform before the manual update.
 */
#include "support/armed_runner.h"

#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "engine/scene/game_object.h"

namespace test {

ArmedRunner::ArmedRunner(ShootingRange& range, const Gear& gear) {
    const ks::GlobalParams& catalogue = App::globalParams();
    ks::WeaponState::Upgrades addOns;
    if (gear.laserSight)
        addOns[WeaponUpgrade::Type::LaserSight] = catalogue.GetWeaponUpgradeByID("laserSight")->prefabUID();

    m_player = engine::Instantiate(*catalogue._Player).GetComponent<Player>();
    m_player->Init(ks::WeaponState(catalogue.GetWeaponByID(gear.weapon), addOns), catalogue._Grenades.front(),
                   catalogue.GetSuitByID(gear.suit), {catalogue.GetFunItemByID("shocker")}, gear.clips);
    m_player->SetupCamera(100, ks::GeneratedLevel::Scene::City_Day);
    inventory().Reset(inventory().totalAmmo(), inventory().clipSize(), 2, 0, 2);
    // The callback holds this, so the runner must stay at its address and outlive the last frame
    // the range runs.
    range.onFrame = [this](float dt) { Update(dt); };
}

void ArmedRunner::Update(float dt) {
    ks::LevelStates& run = *App::LStates();
    run.Player_Velocity = engine::FORWARD * speed;
    run.Player_Position += run.Player_Velocity * dt;
    m_player->transform().setPosition(run.Player_Position);
    m_player->ManualUpdate(dt, nullptr);
}

}  // namespace test
