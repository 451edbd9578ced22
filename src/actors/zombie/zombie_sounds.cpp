/*
 * Picks a random clip for each kind of zombie sound and plays it through one audio source placed
 * at the mouth. PlaySound registers the source with the sound system, and m_audioSourceAdded
 * remembers this so that FadeOut or Silence removes it once. Init has to find an audio source to
 * copy, otherwise the voice stays mute.
 */
#include "actors/zombie/zombie_sounds.h"

#include <limits>
#include <utility>

#include "core/rand.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/attachment.h"

namespace ks {
namespace {

engine::AudioClip* Draw(const ZombieSounds::Set& set) {
    // The size is tested first because there is no index to draw from an empty set.
    return set.empty() ? nullptr : set[Rand::Random(static_cast<int>(set.size()))].get();
}

}  // namespace

engine::AudioClip* ZombieSounds::GetRandomClip(ZombieSoundType type) const {
    switch (type) {
        case ZombieSoundType::Idle: return Draw(_Idle);
        case ZombieSoundType::Attack: return Draw(_Attack);
        case ZombieSoundType::Death: return Draw(_Death);
        case ZombieSoundType::Headshot: return Draw(_Headshot);
        case ZombieSoundType::FrozenBreak: return Draw(_FrozenBreak);
        case ZombieSoundType::Burst: return Draw(_Burst);
        case ZombieSoundType::None: break;
    }
    return nullptr;
}

int ZombieVoice::GetSoundPriority(ZombieSoundType type, EnemyType enemyType) {
    // Lifts a fat zombie's sounds by two steps: its Idle gets 3, as much as an ordinary Headshot,
    // and its Death gets 4, as much as an ordinary Attack.
    const int bulk = enemyType == EnemyType::Fat ? 2 : 0;
    switch (type) {
        case ZombieSoundType::Idle: return bulk + 1;
        case ZombieSoundType::Death: return bulk + 2;
        case ZombieSoundType::Headshot: return bulk + 3;
        case ZombieSoundType::Attack:
        case ZombieSoundType::FrozenBreak:
        case ZombieSoundType::Burst: return bulk + 4;
        case ZombieSoundType::None: break;
    }
    return std::numeric_limits<int>::min();
}

void ZombieVoice::Init(ZombieSounds& sounds, EnemyType enemyType, engine::Transform& mouth, float range) {
    // m_sounds is left unset, which makes PlaySound return at once.
    if (!sounds._AudioSource) return;
    m_sounds = &sounds;
    m_enemyType = enemyType;
    m_audioSource = &engine::InstantiateAt(*sounds._AudioSource, mouth);
    // PlaySound enables the source before handing over the clip, so enabling alone must not start
    // anything.
    m_audioSource->_PlayOnEnable = false;
    m_audioSource->_MaxDistance = range;
}

void ZombieVoice::PlaySound(ZombieSoundType type) {
    if (!m_sounds || !m_audioSource) return;
    engine::AudioClip* clip = m_sounds->GetRandomClip(type);
    // None and an empty set both end up here and cut off the sound in progress; this is how
    // freezing silences a zombie.
    if (!clip) return Silence();
    m_audioSource->setEnabled(true);
    Sound::PlayGame3DSoundClip(m_audioSource, clip, type == ZombieSoundType::Idle, GetSoundPriority(type, m_enemyType));
    m_audioSourceAdded = true;
}

void ZombieVoice::FadeOut(float time) {
    if (std::exchange(m_audioSourceAdded, false)) Sound::RemoveGame3DSound(m_audioSource, time);
}

void ZombieVoice::Deactivate() {
    // The source is taken out of the sound system before it is disabled; the next PlaySound
    // enables it again.
    Silence();
    if (m_audioSource) m_audioSource->setEnabled(false);
}

void ZombieVoice::Silence() {
    if (std::exchange(m_audioSourceAdded, false)) Sound::RemoveGame3DSound(m_audioSource);
}

}  // namespace ks
