#include "menu/reward/reward_dumpster.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"
#include "ui/ui.h"

namespace {

constexpr const char* FALL = "fall";
constexpr const char* HIDE_ZOMBIE = "HideZombie";

}  // namespace

void RewardDumpster::DropOn(engine::GameObject& victim, float hideTime, engine::AudioClip* sound) {
    m_victim = &victim;
    m_sound = sound;
    transform().setPosition(victim.transform().position());
    gameObject().SetActive(true);

    auto* animation = GetComponent<engine::Animation>();
    if (!animation || !animation->_Clip) return;
    animation->AddClip(*animation->_Clip, FALL).AddEvent(hideTime, HIDE_ZOMBIE);
    animation->Play(FALL);
}

void RewardDumpster::OnAnimationEvent(std::string_view name) {
    if (name != HIDE_ZOMBIE) return;
    if (m_victim) m_victim->SetActive(false);
    if (_Impact) _Impact->SetActive(true);
    ui::UI::PlaySound(m_sound);
}
