#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {
class GameObject;
}

namespace ks {

/// The game's physics and interface layers, and the tags of the triggers that the runner meets.
/// Every number and mask is 0 until `Init`.
class Layers {
public:
    enum class PlayerTriggerType { Tutorial, Finish, Pit, Jump, Fire, GroundLevel, Invalid };

    static constexpr const char* TAG_TUTORIAL = "tutorial";
    static constexpr const char* TAG_FINISH = "finish";
    static constexpr const char* TAG_PIT = "pit";
    static constexpr const char* TAG_JUMP = "jump";
    static constexpr const char* TAG_FIRE = "fire";
    static constexpr const char* TAG_GROUND_LEVEL = "groundLevel";

    static void Init();

    static int environment() { return 0; }
    static int player() { return m_player; }
    static int kicker() { return m_kicker; }
    static int kickable() { return m_kickable; }
    static int hat() { return m_hat; }
    static int playerTrigger() { return m_playerTrigger; }
    static int enemyTrigger() { return m_enemyTrigger; }
    static int enemy() { return m_enemy; }
    static int enemyFat() { return m_enemyFat; }
    /// One of the four interface layers; 0 for any other index.
    static int gui(int index) { return index >= 0 && index < std::ssize(m_gui) ? m_gui[index] : 0; }

    /// Both zombie layers.
    static engine::LayerMask enemies() { return m_enemies; }
    /// Every layer that either zombie layer collides with.
    static engine::LayerMask enemyCollisions() { return m_enemyCollisions; }
    static constexpr engine::LayerMask ToMask(int layer) { return engine::LayerMask::Of(layer); }

    static const char* tutorialTag() { return TAG_TUTORIAL; }

    /// By the object's tag; Invalid unless it is on the runner's trigger layer.
    static PlayerTriggerType GetPlayerTriggerType(const engine::GameObject* go);
    static bool IsTutorial(const engine::GameObject* go) { return Is(go, PlayerTriggerType::Tutorial); }
    static bool IsFinish(const engine::GameObject* go) { return Is(go, PlayerTriggerType::Finish); }
    static bool IsPit(const engine::GameObject* go) { return Is(go, PlayerTriggerType::Pit); }
    static bool IsJump(const engine::GameObject* go) { return Is(go, PlayerTriggerType::Jump); }
    static bool IsFire(const engine::GameObject* go) { return Is(go, PlayerTriggerType::Fire); }
    static bool IsGroundLevel(const engine::GameObject* go) { return Is(go, PlayerTriggerType::GroundLevel); }

private:
    static bool Is(const engine::GameObject* go, PlayerTriggerType type) { return GetPlayerTriggerType(go) == type; }

    static inline int m_player = 0;
    static inline int m_kicker = 0;
    static inline int m_kickable = 0;
    static inline int m_enemy = 0;
    static inline int m_enemyFat = 0;
    static inline int m_hat = 0;
    static inline engine::LayerMask m_enemies;
    static inline engine::LayerMask m_enemyCollisions;
    static inline int m_playerTrigger = 0;
    static inline int m_enemyTrigger = 0;
    static inline std::array<int, 4> m_gui{};
};

}  // namespace ks
