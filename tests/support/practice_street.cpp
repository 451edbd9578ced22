/*
 * Puts the real runner on the flat ground of the shooting range, with a T-junction ahead of him.
 * The constructor hooks the range's frame callback, which from then on moves the runner and shows
 * him the placed pickups. Start builds the runner and has to come before RunTo and position, which
 * use him unchecked; called again, it removes the old one first.
 */
#include "support/practice_street.h"

#include <gtest/gtest.h>

#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "core/layers.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/t_junction.h"

namespace test {

using engine::Vec3;

PracticeStreet::PracticeStreet(GameHarness& game) : ShootingRange(game), m_game(game) {
    // Until Start has made a runner this does nothing, so the range can step frames without one.
    onFrame = [this](float dt) {
        if (m_player) m_player->ManualUpdate(dt, &m_pickups);
    };
}

Player& PracticeStreet::Start(const Outfit& outfit) {
    if (m_player) {
        m_player->ManualDestroy();
        engine::DestroyNow(&m_player->gameObject());
    }
    // The run's state belongs to the app and outlives the runner, so a death booked by the former
    // one would otherwise still count and end RunTo at once.
    run() = {};

    const ks::GlobalParams& catalogue = App::globalParams();
    Player::EquippedItems items = Player::GetEquippedItems(nullptr);
    // These come on top of the fun items that GetEquippedItems returned, and do not replace them.
    for (const std::string& id : outfit.funItems) items.funItems.push_back(catalogue.GetFunItemByID(id));
    m_player = engine::Instantiate(*catalogue._Player).GetComponent<Player>();
    m_player->Init(outfit.weapon ? items.weaponState : ks::WeaponState(), outfit.grenade ? items.grenade : nullptr,
                   catalogue.GetSuitByID(outfit.suit), items.funItems, /*initialClipCount=*/2);
    motor().Init(MakeTJunction(JUNCTION), 1, 3, 2, 3, nullptr);
    m_player->SetupCamera(100, outfit.scene);
    m_camera = &m_player->GetComponentInChildren<engine::Camera>()->transform();
    return *m_player;
}

void PracticeStreet::RunTo(float z) {
    // A death short of z ends the wait as a success too, so a caller who needs him alive has to
    // check that himself.
    EXPECT_TRUE(m_game.WaitUntil([&] { return position().z >= z || run().Player_Dead; }));
}

engine::GameObject& PracticeStreet::AddTrigger(const std::string& tag, Vec3 center, Vec3 size) {
    engine::GameObject& trigger = AddWall(center, size);
    trigger.setTag(tag);
    trigger.setLayer(ks::Layers::playerTrigger());
    trigger.GetComponent<engine::Collider>()->setTrigger(true);
    return trigger;
}

void PracticeStreet::DigPit(float fromZ, float toZ) {
    // One slab cannot have a gap, so two slabs of 100 m, with their tops at y = 0, replace it.
    // DigPit(20, 24) centres them at z = -30 and 74, which leaves 20 to 24 open, and puts the
    // trigger there between y = -2 and -1.
    ObjectsNamed("Ground").front()->SetActive(false);
    AddWall({0, -1, fromZ - 50}, {20, 2, 100});
    AddWall({0, -1, toZ + 50}, {20, 2, 100});
    AddTrigger(ks::Layers::TAG_PIT, {0, -1.5F, (fromZ + toZ) / 2}, {20, 1, toZ - fromZ});
}

ks::Pickable& PracticeStreet::AddPickup(const std::string& name, Vec3 position) {
    const auto* prefab = engine::Resources::Load<ks::Pickable>("Pickups/" + name);
    // The list is what the frame callback hands to the runner, so a pickup placed in the middle of
    // a run takes part from the next frame.
    return *m_pickups.emplace_back(&engine::Instantiate(*prefab, position, engine::Quat()));
}

Vec3 PracticeStreet::position() const { return m_player->transform().position(); }

}  // namespace test
