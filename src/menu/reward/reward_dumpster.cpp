/*
 * Places the dumpster on its victim, shows it and plays the fall. An event added to the clip calls
 * back at the hide time, and only then does the victim vanish, the impact appear and the sound
 * play.
 */
#include "menu/reward/reward_dumpster.h"

#include "core/render/animation_event_transmitter.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"
#include "ui/ui.h"

namespace {

constexpr const char* FALL = "fall";

}  // namespace

void RewardDumpster::DropOn(engine::GameObject& victim, float hideTime, engine::AudioClip* sound) {
    m_victim = &victim;
    m_sound = sound;
    transform().setPosition(victim.transform().position());
    gameObject().SetActive(true);

    auto* animation = GetComponent<engine::Animation>();
    // Without a clip the dumpster simply stands there: the landing never comes and the victim
    // stays visible.
    if (!animation || !animation->_Clip) return;
    // The clip's event reaches the components beside the animation; the transmitter hands it to the landing.
    auto* transmitter = GetComponent<AnimationEventTransmitter>();
    if (!transmitter) transmitter = &gameObject().AddComponent<AnimationEventTransmitter>();
    transmitter->m_delegate1 = [this](std::string_view /*event*/) { Land(); };
    // The event has to be in the clip before it plays, since nothing else triggers the landing.
    animation->AddClip(*animation->_Clip, FALL).AddEvent(hideTime, AnimationEventTransmitter::EVENT);
    animation->Play(FALL);
}

void RewardDumpster::Land() {
    if (m_victim) m_victim->SetActive(false);
    if (_Impact) _Impact->SetActive(true);
    ui::UI::PlaySound(m_sound);
}
