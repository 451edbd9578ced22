#pragma once

#include <string>

#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "actors/player/player_inventory.h"
#include "support/shooting_range.h"

namespace test {

/// The real runner at the origin of a `ShootingRange`, facing +z. There is no track: he moves at `speed`, straight on.
class ArmedRunner {
public:
    /// By the catalogue's ids. He always wears the shocker, and has two grenades and two batteries.
    struct Gear {
        std::string weapon = "oldMag";
        std::string suit = "default";
        bool laserSight = false;
        int clips = 3;
    };

    ArmedRunner(ShootingRange& range, const Gear& gear);

    float speed = 0;

    Player& player() const { return *m_player; }
    PlayerAttack& attack() const { return m_player->Attack(); }
    PlayerInventory& inventory() const { return m_player->Inventory(); }

private:
    void Update(float dt);

    engine::Ref<Player> m_player;
};

}  // namespace test
