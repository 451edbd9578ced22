/*
 * Registers the runner's component types, and a few that go with them, with the engine's component
 * registry, one call for each type. Nothing here finds classes by itself, so a type added to this
 * group needs its own line.
 */
#include "actors/player/components.h"

#include "actors/combat/player_attack.h"
#include "actors/player/hover.h"
#include "actors/player/kicker.h"
#include "actors/player/player.h"
#include "actors/player/player_animation.h"
#include "actors/player/player_behaviour.h"
#include "actors/player/player_camera.h"
#include "actors/player/player_health.h"
#include "actors/player/player_input_keyboard.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_jump_override.h"
#include "actors/player/player_motor.h"
#include "engine/audio/audio_clip.h"
#include "engine/authoring/component_registry.h"

namespace ks {

void RegisterPlayerComponents() {
    using engine::RegisterComponent;

    // Player::OnCreate looks up the animation, behaviour, health, inventory and motor beside it by
    // these types, and SetupCamera tells cameras apart by their PlayerCamera.
    RegisterComponent<Player>();
    RegisterComponent<PlayerAnimation>();
    RegisterComponent<PlayerAnimation_EventReceiver>();
    RegisterComponent<PlayerBehaviour>();
    RegisterComponent<PlayerCamera>();
    RegisterComponent<PlayerHealth>();
    RegisterComponent<PlayerInput_Keyboard>();
    RegisterComponent<PlayerInventory>();
    RegisterComponent<PlayerMotor>();

    RegisterComponent<Hover>();
    RegisterComponent<Kicker>();
    RegisterComponent<Player_JumpOverride>();
}

}  // namespace ks
