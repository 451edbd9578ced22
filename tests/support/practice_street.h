#pragma once

#include "actors/player/player.h"
#include "actors/player/player_motor.h"
#include "support/shooting_range.h"

namespace test {

/// The real runner on three lanes 2 m apart, which lead from the origin along +z to a T-junction.
class PracticeStreet : public ShootingRange {
public:
    static constexpr float JUNCTION = 60;

    /// By the catalogue's ids.
    struct Outfit {
        std::string suit = "default";
        std::vector<std::string> funItems = {};
        bool grenade = true;
        bool weapon = true;
        ks::GeneratedLevel::Scene scene = ks::GeneratedLevel::Scene::City_Night;
    };

    explicit PracticeStreet(GameHarness& game);

    /// Replaces the runner by a new one at the start of the middle lane, and revives the run.
    Player& Start(const Outfit& outfit);
    Player& Start() { return Start({}); }
    /// Steps until he has passed that z or is dead.
    void RunTo(float z);

    engine::GameObject& AddTrigger(const std::string& tag, engine::Vec3 center, engine::Vec3 size);
    /// A bottomless gap across the street, with the trigger a metre down.
    void DigPit(float fromZ, float toZ);
    ks::Pickable& AddPickup(const std::string& name, engine::Vec3 position);

    Player& player() const { return *m_player; }
    PlayerMotor& motor() const { return m_player->Motor(); }
    engine::Vec3 position() const;
    engine::Transform& camera() const { return *m_camera; }

private:
    GameHarness& m_game;
    engine::Ref<Player> m_player;
    engine::Ref<engine::Transform> m_camera;
    ks::Pickables m_pickups;
};

}  // namespace test
