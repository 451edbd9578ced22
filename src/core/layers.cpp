/*
 * Looks up the engine's numbers for the game's named layers and derives two masks for the zombies
 * from them. Triggers are then classified by layer first and by tag second. `Init` must run before
 * the numbers are of use.
 */
#include "core/layers.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace ks {

void Layers::Init() {
    m_player = engine::LayerNumber("player");
    m_kicker = engine::LayerNumber("kicker");
    m_kickable = engine::LayerNumber("kickable");
    m_hat = engine::LayerNumber("hat");
    m_playerTrigger = engine::LayerNumber("player_trigger");
    m_enemyTrigger = engine::LayerNumber("enemy_trigger");
    m_enemy = engine::LayerNumber("enemy");
    m_enemyFat = engine::LayerNumber("enemy_fat");
    // The names run from "gui0" to "gui3".
    for (std::size_t i = 0; i < m_gui.size(); ++i) m_gui[i] = engine::LayerNumber("gui" + std::to_string(i));

    m_enemies = ToMask(m_enemy) | ToMask(m_enemyFat);
    for (int layer = 0; layer < engine::LAYER_COUNT; ++layer) {
        // One of the two is enough: a layer that collides with only one zombie layer still enters
        // the mask. Both numbers must be looked up by now.
        if (engine::Physics::LayersCollide(layer, m_enemy) || engine::Physics::LayersCollide(layer, m_enemyFat)) {
            m_enemyCollisions = m_enemyCollisions | ToMask(layer);
        }
    }
}

Layers::PlayerTriggerType Layers::GetPlayerTriggerType(const engine::GameObject* go) {
    // The tag of an object on another layer is not looked at.
    if (!go || go->layer() != m_playerTrigger) return PlayerTriggerType::Invalid;
    const std::string& tag = go->tag();
    if (tag == TAG_TUTORIAL) return PlayerTriggerType::Tutorial;
    if (tag == TAG_FINISH) return PlayerTriggerType::Finish;
    if (tag == TAG_PIT) return PlayerTriggerType::Pit;
    if (tag == TAG_JUMP) return PlayerTriggerType::Jump;
    if (tag == TAG_FIRE) return PlayerTriggerType::Fire;
    if (tag == TAG_GROUND_LEVEL) return PlayerTriggerType::GroundLevel;
    return PlayerTriggerType::Invalid;
}

}  // namespace ks
