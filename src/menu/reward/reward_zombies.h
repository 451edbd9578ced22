#pragma once

#include <vector>

#include "actors/zombie/zombie_animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "menu/reward/reward_dumpster.h"

/// The root of the reward screen's scene: a line-up of zombies, of which those picked are crushed by a dumpster and
/// the rest burst. It only stages that; the screen decides what is won. All that it makes goes with it.
class RewardZombies : public engine::Component {
public:
    using Zombie = ks::Zombie_Animated;

    std::vector<engine::Ref<engine::Transform>> _ZombiePoints;
    std::vector<engine::Ref<Zombie>> _Zombies;  ///< Each is used once at most.
    std::vector<engine::Ref<engine::AnimationClip>> _ZombieAnimations;
    engine::Ref<RewardDumpster> _Dumpster;
    engine::Ref<engine::GameObject> _MissingBonus;
    float _ZombieHideTime = 0;       ///< Seconds into the dumpster's clip.
    float _ShowContinueTime = 0;     ///< After a pick.
    float _ZombieBurstShowTime = 0;  ///< After the burst.
    engine::Ref<engine::Camera> _Camera;
    engine::Ref<engine::AudioClip> _DumpsterSound;
    engine::Ref<engine::AudioClip> _ZombieBurstSound;
    engine::Ref<engine::AudioClip> _WinSound;
    AUTHORED_FIELDS(_ZombiePoints, _Zombies, _ZombieAnimations, _Dumpster, _MissingBonus, _ZombieHideTime,
                    _ShowContinueTime, _ZombieBurstShowTime, _Camera, _DumpsterSound, _ZombieBurstSound, _WinSound)

    /// Lines the zombies up and makes the dumpsters ready. False when there is nobody to line up.
    bool SetUp();
    void ManualUpdate(float dt) const;

    /// Those that are neither picked nor burst.
    const std::vector<engine::Ref<Zombie>>& standing() const { return m_standing; }
    /// The standing zombie at a point of the interface; may be null.
    Zombie* ZombieAt(int x, int y) const;
    /// Answers the dumpster that falls on him; null when both have fallen.
    engine::GameObject* Crush(Zombie& zombie);
    /// Bursts all who stand, and answers the signs that they leave.
    std::vector<engine::GameObject*> BurstRest();

    void OnDestroy() override;

private:
    void Place(const Zombie& source, const engine::Transform& point);
    void PlayIdle(const Zombie& zombie) const;
    void ScatterPieces(const Zombie& zombie) const;
    engine::GameObject& Spawn(const engine::GameObject& source, engine::Vec3 position, engine::Vec3 angles = {}) const;

    std::vector<engine::Ref<Zombie>> m_zombies;
    std::vector<engine::Ref<Zombie>> m_standing;
    std::vector<engine::Ref<RewardDumpster>> m_dumpsters;  // hidden until used
};
