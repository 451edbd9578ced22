#pragma once

#include <vector>

#include "actors/zombie/enemy_type.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ks {

enum class ZombieSoundType { None, Idle, Attack, Death, Headshot, FrozenBreak, Burst };

/// The sets of clips from which a zombie draws each cry.
class ZombieSounds : public engine::Component {
public:
    using Set = std::vector<engine::Ref<engine::AudioClip>>;

    Set _Idle;
    Set _Attack;
    Set _Death;
    Set _Headshot;
    Set _FrozenBreak;
    Set _Burst;
    engine::Ref<engine::AudioSource> _AudioSource;  ///< The template of the source that the zombie carries.
    AUTHORED_FIELDS(_Idle, _Attack, _Death, _Headshot, _FrozenBreak, _Burst, _AudioSource)

    /// Null for None and for an empty set.
    engine::AudioClip* GetRandomClip(ZombieSoundType type) const;
};

/// One zombie's voice, which competes with the others for the few positional sounds. It is mute until `Init`.
class ZombieVoice {
public:
    /// Blows, deaths and fat zombies are heard before the groans of the crowd.
    static int GetSoundPriority(ZombieSoundType type, EnemyType enemyType);

    void Init(ZombieSounds& sounds, EnemyType enemyType, engine::Transform& mouth, float range);
    /// A type without a clip silences the voice.
    void PlaySound(ZombieSoundType type);
    void FadeOut(float time);
    void Deactivate();

private:
    void Silence();

    engine::Ref<ZombieSounds> m_sounds;
    engine::Ref<engine::AudioSource> m_audioSource;
    EnemyType m_enemyType = EnemyType::Ordinary;
    bool m_audioSourceAdded = false;
};

}  // namespace ks

using ZombieSounds = ks::ZombieSounds;
