/*
 * Passes the marks `AddStates` put on the reload and grenade clips to the attack, matched by name;
 * other events are dropped.
 */
#include "actors/combat/player_attack.h"
#include "actors/player/player_animation.h"

void PlayerAnimation_EventReceiver::OnAnimationEvent(std::string_view event) {
    if (!_PlayerAttack) return;
    if (event == DROP_CLIPS) _PlayerAttack->AnimationEvent_DropClips();
    if (event == RELOAD) _PlayerAttack->AnimationEvent_Reload();
    if (event == PULL_PIN) _PlayerAttack->AnimationEvent_PullPin();
    if (event == THROW_GRENADE) _PlayerAttack->AnimationEvent_ThrowGrenade();
}
