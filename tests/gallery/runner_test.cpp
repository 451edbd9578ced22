/*
 * Pictures the runner in two ways. Portraits start a new run for each suit and each fun item and
 * use a camera fixed to the player, while the play test keeps the street's camera and steers one
 * run through pickups, a lane switch, a jump, a wound, healing and a turn. It then starts further
 * runs for the resurrected runner and for the deaths.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "actors/player/player_health.h"
#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "support/gallery.h"
#include "support/practice_street.h"
#include "ui/renderer_2d.h"

namespace {

class RunnerGallery : public testing::Test {
protected:
    // Runs after the game and the street are built and before a test starts its first run, so
    // every run here begins with one kit set.
    RunnerGallery() { App::account().SetFirstAidKit(1); }

    /// Seen by a camera of its own that rides along at `offset`.
    void Portrait(const std::string& name, const test::PracticeStreet::Outfit& outfit, engine::Vec3 offset) {
        Player& player = street.Start(outfit);
        auto& camera = engine::GameObject::Create("Portrait", &player.transform()).AddComponent<engine::Camera>();
        // Takes over the depth of the street's camera, which is switched off further down so that
        // it doesn't draw as well.
        camera._Depth = street.camera().GetComponent<engine::Camera>()->_Depth;
        camera._CullingMask = ~Renderer2D::GetGuiLayersMask();
        camera._FieldOfView = 42;
        camera.transform().setLocalPosition(offset);
        // The offset has to be set first, as the direction to look in depends on where the camera
        // stands. The aim is 1.1 above the street's position.
        camera.transform().LookAt(street.position() + engine::UP * 1.1F);
        street.camera().gameObject().SetActive(false);
        game.Wait(0.4);
        game.Picture("model_runner_" + name);
    }

    test::Gallery game;
    test::PracticeStreet street{game};
};

TEST_F(RunnerGallery, RunnerOutfits) {
    for (const ks::Suit* suit : App::globalParams()._Suits) {
        // The negative z puts the camera behind the runner for suits. Fun items are seen from the
        // front, with z at 3.2.
        Portrait("suit_" + suit->_SuitID, {.suit = suit->_SuitID}, {1.5F, 2, -3.2F});
    }
    for (const ks::FunItem* item : App::globalParams()._FunItems) {
        Portrait("wearing_" + item->_ItemID, {.funItems = {item->_ItemID}}, {1.6F, 1.7F, 3.2F});
    }
}

TEST_F(RunnerGallery, RunnerInPlay) {
    street.AddPickup("Cash1", {0, 0, 6});
    float z = 6;
    float x = 2;
    for (const char* name : {"Ammo1", "Grenade", "FirstAidKit", "Food", "Cash2", "Cash3", "Random"}) {
        // The sides alternate and the distance grows by 2: Ammo1 lies at x -2, z 8, Grenade at x
        // 2, z 10, and so on to Random at x -2, z 20. The run to 24 therefore passes them all.
        street.AddPickup(name, {x = -x, 0, z += 2});
    }
    Player& player = street.Start();
    street.RunTo(6.7F);
    game.Picture("model_runner_play_pick");
    street.RunTo(24);
    street.motor().MoveToRightLine();
    // Short waits catch a movement half done; a longer one here would show the runner already
    // settled in the new lane.
    game.Wait(0.08);
    game.Picture("model_runner_play_switch");
    street.motor().Jump();
    game.Wait(0.4);
    game.Picture("model_runner_play_jump");
    game.Wait(0.6);
    player.Health().Hurt(1, {}, false);
    game.Wait(0.08);
    game.Picture("model_runner_play_hurt");
    game.Wait(0.4);
    player.Health().Heal(1);
    game.Wait(0.25);
    game.Picture("model_runner_play_heal");
    street.motor().TurnLeft();
    street.RunTo(57);
    game.Picture("model_runner_play_turn");

    // A new run begins, so the `player` of the first run is not used from here on. The deaths
    // below ask the street for its current player.
    street.Start({.scene = ks::GeneratedLevel::Scene::Canalization}).SetResurrected();
    game.Wait(0.6);
    game.Picture("model_runner_play_immortal");
    for (const char* death : {"wall", "zombie"}) {
        street.Start();
        game.Wait(0.3);
        street.player().Health().Die(death);
        game.Wait(2);
        game.Picture(std::string("model_runner_play_death_") + death);
    }
}

}  // namespace
